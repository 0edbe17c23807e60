// «Уровни игры» through the real window: a folder's pages listed in natural order with their
// pictures, the open page marked and following the edits, Enter opening a page, «Новый
// уровень…» and «Копия уровня» writing a page beside one and opening it, the list following
// the folder on disk, and a folder's bad entries listed or skipped without a hang.
#include "level/check/check_messages.h"
#include "page/page_messages.h"
#include "testkit/level_texts.h"
#include "tests/files/bad_entries.h"
#include "tests/files/permission_kit.h"
#include "tests/picture/picture_kit.h"
#include "tests/window/page_test_base.h"
#include "tests/window/sized_pages.h"
#include "window/levels/level_list_model.h"
#include "window/levels/levels_window.h"
#include "window/levels/new_level_dialog.h"
#include "window/map/map_window.h"
#include "window/open_save/page_actions.h"
#include "window/session/session.h"
#include "window/session/session_commands.h"

#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace page_test;

namespace {

// The pages' sizes vary, so that each row shows its own.
page::FieldSizes sizeOf(int number)
{
    return {60 + 10 * (number % 4), 34 + 4 * (number % 3)};
}

QByteArray numberedPage(int number)
{
    const page::FieldSizes size = sizeOf(number);
    return sized_pages::gamePage(size.width, size.height);
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The colour 1.gif gives a free cell.
const QColor kFreeCellColour(0x20, 0xA0, 0x60);

} // namespace

class LevelsWindowTest : public PageTestBase {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup()
    {
        bad_entries::givePermissionsBack(QDir(m_dir->path()));
        tearDown();
    }

    // Ctrl+L in the editor opens the one window; twelve pages in natural order, each with
    // its level's picture, proportions kept, its sizes and bug settings; the game's pictures
    // where the folder holds them.
    void listsTwelvePagesInNaturalOrderWithPictures()
    {
        for (const int number : {10, 2, 12, 1, 11, 3, 9, 4, 8, 5, 7, 6}) {
            put(QStringLiteral("game%1.htm").arg(number), numberedPage(number));
        }
        QVERIFY(picture_kit::writeSolid(path(QStringLiteral("1.gif")), kFreeCellColour));
        (void)openedPage(QStringLiteral("game12.htm"),
                         sized_pages::gamePage(60, 34, testkit::blankCodes(60, 34)));
        QVERIFY(m_window->activate());
        QTest::keyClick(&m_window->memo(), Qt::Key_L, Qt::ControlModifier);
        LevelsWindow* levels = levelsWindow();
        QVERIFY(levels != nullptr);
        QVERIFY(levels->isVisible());
        QCOMPARE(QDir(levels->folder()), QDir(m_dir->path()));
        QVERIFY(allRead(*levels));

        QStringList expected;
        for (int number = 1; number <= 12; ++number) {
            expected << QStringLiteral("game%1.htm").arg(number);
        }
        QCOMPARE(names(*levels), expected);
        const LevelListModel& model = levels->model();
        for (int row = 0; row < 11; ++row) {
            const LevelListModel::Shown shown = model.shown(row);
            const page::FieldSizes size = sizeOf(row + 1);
            QVERIFY(shown.summary != nullptr);
            QCOMPARE(shown.summary->size, std::optional(size));
            QCOMPARE(shown.summary->mostBugs, std::optional(20));
            QCOMPARE(shown.summary->bugsAtStart, std::optional(5));
            QCOMPARE(text(shown.summary->title), QStringLiteral("Кримбы"));
            QVERIFY(!shown.greyed());
            QVERIFY2(!shown.picture->isNull(), qPrintable(shown.row->page.fileName));
            const double proportion = double(size.width) / size.height;
            QVERIFY(std::abs(double(shown.picture->width()) / shown.picture->height() -
                             proportion) < 0.05);
        }
        // game12.htm is blank: its free cells are 1.gif's colour.
        const QImage& blank = *model.shown(11).picture;
        QCOMPARE(blank.pixelColor(blank.width() / 2, blank.height() / 2), kFreeCellColour);

        // The command again brings the same window up.
        triggerLevels();
        QCOMPARE(m_window->form().findChildren<LevelsWindow*>().size(), 1);
    }

    // The command stands in the editor's «Страница ▾» and the map's «Уровень» menu, and no
    // other command of either window takes its key.
    void commandIsInBothMenusWithAKeyOfItsOwn()
    {
        QAction& levels = m_window->form().session().commands().action(SessionCommand::Levels);
        QCOMPARE(levels.text(), QStringLiteral("Уровни игры"));
        QCOMPARE(levels.shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        auto* pageMenu = m_window->form().findChild<QMenu*>(QStringLiteral("PageMenu"));
        QVERIFY(pageMenu != nullptr);
        QVERIFY(pageMenu->actions().contains(&levels));

        m_window->click(QStringLiteral("Button8"));
        auto* map = m_window->form().findChild<MapWindow*>();
        QVERIFY(map != nullptr);
        QMenu* levelMenu = nullptr;
        for (QAction* entry : map->menuBar()->actions()) {
            if (entry->text() == QStringLiteral("&Уровень")) {
                levelMenu = entry->menu();
            }
        }
        QVERIFY(levelMenu != nullptr);
        QStringList captions;
        for (const QAction* entry : levelMenu->actions()) {
            captions << entry->text();
        }
        QVERIFY2(captions.join(QLatin1Char('|')).contains(QStringLiteral("Уровни игры")),
                 qPrintable(captions.join(QLatin1Char('|'))));

        for (QWidget* window :
             {static_cast<QWidget*>(&m_window->form()), static_cast<QWidget*>(map)}) {
            for (const QAction* action : window->findChildren<QAction*>()) {
                if (action != &levels && action->shortcuts().contains(levels.shortcut())) {
                    QFAIL(qPrintable(action->objectName() + QStringLiteral(" takes Ctrl+L")));
                }
            }
        }
    }

    // The open page is marked; «*» while it has unsaved changes; its row shows the text as
    // edited a moment after it rests, and the mark goes with the save.
    void openPageIsMarkedAndFollowsTheEdits()
    {
        for (int number = 1; number <= 3; ++number) {
            put(QStringLiteral("game%1.htm").arg(number), numberedPage(number));
        }
        const QString opened = openedPage(QStringLiteral("game2.htm"), numberedPage(2));
        LevelsWindow* levels = openLevels();
        QVERIFY(allRead(*levels));
        const LevelListModel& model = levels->model();
        QCOMPARE(model.openPage(), QStringLiteral("game2.htm"));
        QVERIFY(model.shown(1).open);
        QVERIFY(!model.shown(0).open);
        QCOMPARE(rowText(*levels, 1), QStringLiteral("game2.htm"));
        const QImage before = *model.shown(1).picture;

        // maxbugs=20 becomes 7, and the level a blank one.
        QString edited = m_window->memo().toPlainText();
        edited.replace(QStringLiteral("maxbugs=20"), QStringLiteral("maxbugs=7"));
        const page::FieldSizes size = sizeOf(2);
        edited.replace(QString::fromLatin1(
                           sized_pages::levelLine(testkit::fieldCodes(size.width, size.height))),
                       QString::fromLatin1(
                           sized_pages::levelLine(testkit::blankCodes(size.width, size.height))));
        QTextCursor cursor(m_window->memo().document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(edited);
        QTRY_COMPARE(rowText(*levels, 1), QStringLiteral("game2.htm*"));
        QTRY_COMPARE(model.shown(1).summary->mostBugs, std::optional(7));
        QVERIFY(*model.shown(1).picture != before);
        QCOMPARE(model.rowAt(1)->summary->mostBugs, std::optional(20)); // the file's

        save();
        QCOMPARE(m_questions, QStringList());
        QCOMPARE(messageTexts(), QStringList());
        QTRY_COMPARE(rowText(*levels, 1), QStringLiteral("game2.htm"));
        // The editor's own save changed the page on disk: its row reads it again.
        QTRY_COMPARE(model.rowAt(1)->page.size, QFileInfo(opened).size());
        QTRY_COMPARE(model.rowAt(1)->summary->mostBugs, std::optional(7));
    }

    // A page without a level the list can show is greyed with its reason.
    void pageWithoutLevelIsGreyedWithItsReason()
    {
        (void)openedPage(QStringLiteral("game1.htm"), numberedPage(1));
        put(QStringLiteral("menu.htm"), "<html><title>Меню</title><p>Кримбы</p></html>");
        LevelsWindow* levels = openLevels();
        QVERIFY(allRead(*levels));
        QCOMPARE(names(*levels),
                 QStringList({QStringLiteral("game1.htm"), QStringLiteral("menu.htm")}));
        const LevelListModel::Shown menu = levels->model().shown(1);
        QVERIFY(menu.greyed());
        QCOMPARE(menu.reason(), text(level::check_messages::pageWithoutLevel()));
        QVERIFY(menu.picture->isNull());
        QVERIFY(levels->model()
                    .data(levels->model().index(1), Qt::ToolTipRole)
                    .toString()
                    .contains(menu.reason()));
        QVERIFY(!levels->model().shown(0).greyed());
    }

    // Enter opens the selected page, asking about unsaved changes as «Открыть…» does.
    void enterOpensThePage_data()
    {
        QTest::addColumn<int>("answer"); // -1: no edits, nothing asked
        QTest::addColumn<QString>("openAfter");
        QTest::addColumn<bool>("savedFirst");
        QTest::newRow("no edits") << -1 << QStringLiteral("game3.htm") << false;
        QTest::newRow("Сохранить") << 0 << QStringLiteral("game3.htm") << true;
        QTest::newRow("Не сохранять") << 1 << QStringLiteral("game3.htm") << false;
        QTest::newRow("Отмена") << 2 << QStringLiteral("game1.htm") << false;
    }
    void enterOpensThePage()
    {
        QFETCH(int, answer);
        QFETCH(QString, openAfter);
        QFETCH(bool, savedFirst);
        for (int number = 2; number <= 3; ++number) {
            put(QStringLiteral("game%1.htm").arg(number), numberedPage(number));
        }
        const QString first = openedPage(QStringLiteral("game1.htm"), numberedPage(1));
        if (answer >= 0) {
            insertText(0, QStringLiteral("<!-- edited -->"));
            m_answers << answer;
        }
        LevelsWindow* levels = openLevels();
        QVERIFY(listed(*levels, 3));
        levels->list().setCurrentIndex(levels->model().index(2));
        QTest::keyClick(&levels->list(), Qt::Key_Return);

        QCOMPARE(QFileInfo(m_window->form().session().page().path()).fileName(), openAfter);
        const QStringList asked =
            answer < 0 ? QStringList()
                       : QStringList(text(page::messages::unsavedChanges("game1.htm")) +
                                     QStringLiteral(" [Сохранить/Не сохранять/Отмена]"));
        QCOMPARE(m_questions, asked);
        QCOMPARE(contents(first).startsWith("<!-- edited -->"), savedFirst);
        QTRY_COMPARE(levels->model().openPage(), openAfter);
    }

    void doubleClickOpensThePage()
    {
        put(QStringLiteral("game2.htm"), numberedPage(2));
        (void)openedPage(QStringLiteral("game1.htm"), numberedPage(1));
        LevelsWindow* levels = openLevels();
        QVERIFY(listed(*levels, 2));
        QListView& list = levels->list();
        const QPoint second = list.visualRect(levels->model().index(1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(QFileInfo(m_window->form().session().page().path()).fileName(),
                 QStringLiteral("game2.htm"));
    }

    // «Новый уровень…» 80 × 40 writes game13.htm beside game1.htm: a blank level of that size,
    // poleLen=80, poleVs=40 and an ins1() for 80, every other byte as in game1.htm; «Копия
    // уровня» writes game1.htm's level as it is. Either opens the new page.
    void newLevelWritesThePageAndOpensIt_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Новый уровень… 80 × 40")
            << true << sized_pages::gamePage(80, 40, testkit::blankCodes(80, 40));
        QTest::newRow("Копия уровня") << false << sized_pages::gamePage(60, 34);
    }
    void newLevelWritesThePageAndOpensIt()
    {
        QFETCH(bool, blank);
        QFETCH(QByteArray, expected);
        for (int number = 2; number <= 12; ++number) {
            put(QStringLiteral("game%1.htm").arg(number), numberedPage(number));
        }
        (void)openedPage(QStringLiteral("game1.htm"), sized_pages::gamePage(60, 34));
        LevelsWindow* levels = openLevels();
        QVERIFY(allRead(*levels));
        levels->list().setCurrentIndex(levels->model().index(0));

        QString proposed;
        answerNewLevel(80, 40, QString(), &proposed);
        levels->newLevel(blank);
        QCOMPARE(proposed, QStringLiteral("game13.htm"));
        const QString made = path(QStringLiteral("game13.htm"));
        QCOMPARE(contents(made), expected);
        QCOMPARE(QFileInfo(m_window->form().session().page().path()), QFileInfo(made));
        QCOMPARE(m_questions, QStringList());
        QTRY_COMPARE(names(*levels).size(), 13);
        QTRY_COMPARE(levels->list().currentIndex().row(), 12);
        QCOMPARE(levels->model().openPage(), QStringLiteral("game13.htm"));
    }

    // Unsaved edits are asked about before anything is written: «Отмена» writes nothing,
    // «Сохранить» saves them first, so that a copy of the open page holds them.
    void newLevelAsksAboutUnsavedEditsFirst()
    {
        const QString first =
            openedPage(QStringLiteral("game1.htm"), sized_pages::gamePage(60, 34));
        insertText(0, QStringLiteral("<!-- edited -->"));
        LevelsWindow* levels = openLevels();
        QVERIFY(listed(*levels, 1));
        const QStringList before = file_kit::entries(m_dir->path());

        m_answers << 2;
        answerNewLevel(0, 0, QString(), nullptr);
        levels->newLevel(false);
        QCOMPARE(file_kit::entries(m_dir->path()), before);
        QCOMPARE(m_questions.size(), 1);

        m_answers << 0;
        answerNewLevel(0, 0, QString(), nullptr);
        levels->newLevel(false);
        QCOMPARE(m_questions.size(), 2);
        QVERIFY(contents(first).startsWith("<!-- edited -->"));
        QVERIFY(contents(path(QStringLiteral("game2.htm"))).startsWith("<!-- edited -->"));
        QCOMPARE(QFileInfo(m_window->form().session().page().path()).fileName(),
                 QStringLiteral("game2.htm"));
    }

    // A name taken by a file, or a link to nothing, keeps «Создать» disabled: nothing is
    // written over.
    void newLevelNeverWritesOverAFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a page") << QStringLiteral("game2.htm");
        QTest::newRow("a link to nothing") << QStringLiteral("gone.htm");
        QTest::newRow("no page's name") << QStringLiteral("game2.txt");
        QTest::newRow("a folder in the name") << QStringLiteral("../game9.htm");
    }
    void newLevelNeverWritesOverAFile()
    {
        QFETCH(QString, name);
        put(QStringLiteral("game2.htm"), numberedPage(2));
        QVERIFY(QFile::link(path(QStringLiteral("nowhere.htm")), path(QStringLiteral("gone.htm"))));
        (void)openedPage(QStringLiteral("game1.htm"), numberedPage(1));
        LevelsWindow* levels = openLevels();
        QVERIFY(listed(*levels, 3));
        const QStringList before = file_kit::entries(m_dir->path());
        const QByteArray second = contents(path(QStringLiteral("game2.htm")));

        bool createEnabled = true;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<NewLevelDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("NewLevelName"))->setText(name);
            createEnabled =
                dialog->findChild<QPushButton*>(QStringLiteral("NewLevelCreate"))->isEnabled();
            dialog->accept(); // refused
            QVERIFY(dialog->isVisible());
            dialog->reject();
        });
        levels->newLevel(true);
        QVERIFY(!createEnabled);
        QCOMPARE(file_kit::entries(m_dir->path()), before);
        QCOMPARE(contents(path(QStringLiteral("game2.htm"))), second);
        QVERIFY(!QFile::exists(path(QStringLiteral("nowhere.htm"))));
        QCOMPARE(QFileInfo(m_window->form().session().page().path()).fileName(),
                 QStringLiteral("game1.htm"));
    }

    // A folder that cannot be written says so and writes nothing; the open page stays.
    void unwritableFolderSaysSoAndWritesNothing()
    {
        (void)openedPage(QStringLiteral("game1.htm"), numberedPage(1));
        LevelsWindow* levels = openLevels();
        QVERIFY(listed(*levels, 1));
        const QStringList before = file_kit::entries(m_dir->path());
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        const PermissionsChecked checked;
        if (!checked.holds()) {
            QSKIP("root writes into every folder, and its capabilities could not be dropped");
        }
        answerNewLevel(80, 40, QString(), nullptr);
        levels->newLevel(true);
        const QString target = QDir::toNativeSeparators(path(QStringLiteral("game2.htm")));
        QCOMPARE(messageTexts(), QStringList(text(page::messages::newPageNotWritten(
                                     target.toStdString(), "Permission denied"))));
        QCOMPARE(file_kit::entries(m_dir->path()), before);
        QCOMPARE(QFileInfo(m_window->form().session().page().path()).fileName(),
                 QStringLiteral("game1.htm"));
    }

    // Pages added, removed and changed on disk come, go and are read again.
    void listFollowsTheFolder()
    {
        for (int number = 2; number <= 3; ++number) {
            put(QStringLiteral("game%1.htm").arg(number), numberedPage(number));
        }
        (void)openedPage(QStringLiteral("game1.htm"), numberedPage(1));
        LevelsWindow* levels = openLevels();
        QVERIFY(allRead(*levels));
        const quint64 firstStamp = levels->model().rowAt(0)->stamp;

        put(QStringLiteral("game10.htm"), numberedPage(10));
        QVERIFY(QFile::remove(path(QStringLiteral("game3.htm"))));
        // game2.htm written in place: its own watch tells, the folder's does not.
        QFile changed(path(QStringLiteral("game2.htm")));
        QVERIFY(changed.open(QIODevice::ReadWrite));
        const QByteArray bytes = changed.readAll().replace("maxbugs=20", "maxbugs=9");
        QVERIFY(changed.seek(0));
        QCOMPARE(changed.write(bytes), bytes.size());
        changed.close();

        const QStringList expected{QStringLiteral("game1.htm"), QStringLiteral("game2.htm"),
                                   QStringLiteral("game10.htm")};
        QTRY_COMPARE(names(*levels), expected);
        QTRY_COMPARE(levels->model().rowAt(1)->summary->mostBugs, std::optional(9));
        QVERIFY(allRead(*levels));
        QVERIFY(levels->model().rowAt(2)->summary.has_value());
        // An unchanged page is not read again.
        QCOMPARE(levels->model().rowAt(0)->stamp, firstStamp);
    }

    // «Папка…» lists another folder; the open page moving elsewhere moves the list with it.
    void otherFolders()
    {
        (void)openedPage(QStringLiteral("game1.htm"), numberedPage(1));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("other")));
        put(QStringLiteral("other/level 2.htm"), numberedPage(2));
        LevelsWindow* levels = openLevels();
        QVERIFY(listed(*levels, 1));
        m_window->answers().setNextFolder(path(QStringLiteral("other")));
        levels->chooseFolder();
        QTRY_COMPARE(names(*levels), QStringList(QStringLiteral("level 2.htm")));
        QCOMPARE(levels->model().openPage(), QString());

        levels->openRow(0);
        QCOMPARE(levels->model().openPage(), QStringLiteral("level 2.htm"));
        QVERIFY(m_window->form().session().page().open(path(QStringLiteral("game1.htm"))));
        QTRY_COMPARE(names(*levels), QStringList(QStringLiteral("game1.htm")));
        QCOMPARE(levels->model().openPage(), QStringLiteral("game1.htm"));
    }

    // Each bad entry beside a sound page is listed greyed with its reason, listed as a page,
    // or skipped; the window reads the folder to its end, its thread never held up.
    void badFolderEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("entry");      // bad_entries::Entry; -1: 10,000 files
        QTest::addColumn<int>("shown");      // 0 skipped, 1 listed as a page, 2 greyed
        QTest::addColumn<QString>("reason"); // "*": any
        using bad_entries::Entry;
        const auto message = [](const std::string& utf8) { return text(utf8); };
        namespace messages = page::messages;
        QTest::newRow("a page of 50 MB")
            << QStringLiteral("game2.htm") << int(Entry::FiftyMegabytes) << 2
            << message(messages::tooLargeToList("game2.htm", kLargestListedPage));
        QTest::newRow("a binary file named .htm")
            << QStringLiteral("game3.htm") << int(Entry::Binary) << 2 << QStringLiteral("*");
        QTest::newRow("a FIFO named game5.htm")
            << QStringLiteral("game5.htm") << int(Entry::Fifo) << 2
            << message(messages::notARegularFile("game5.htm"));
        QTest::newRow("a link loop") << QStringLiteral("loop.htm") << int(Entry::LinkLoop) << 2
                                     << message(messages::linkLoop("loop.htm"));
        QTest::newRow("a page the user may not read")
            << QStringLiteral("game6.htm") << int(Entry::Unreadable) << 2
            << message(messages::noPermissionToRead("game6.htm"));
        QTest::newRow("Cyrillic letters and spaces")
            << QStringLiteral("Уровень 2 новый.htm") << int(Entry::CyrillicAndSpaces) << 1
            << QString();
        QTest::newRow("a hidden page")
            << QStringLiteral(".game7.htm") << int(Entry::Hidden) << 0 << QString();
        QTest::newRow("a folder of 10,000 files")
            << QStringLiteral("game4.htm") << -1 << 2
            << message(level::check_messages::pageWithoutLevel());
    }
    void badFolderEntries()
    {
        QFETCH(QString, name);
        QFETCH(int, entry);
        QFETCH(int, shown);
        QFETCH(QString, reason);
        int pages = 1 + (shown > 0 ? 1 : 0);
        if (entry < 0) {
            // Half of them pages without a level, half pictures of no picture.
            for (int i = 0; i < 10000; ++i) {
                QFile file(path(i % 2 == 0 ? QStringLiteral("game%1.htm").arg(i + 2)
                                           : QStringLiteral("%1.gif").arg(i)));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            pages = 1 + 5000;
        } else {
            bad_entries::make(QDir(m_dir->path()), name, static_cast<bad_entries::Entry>(entry),
                              numberedPage(2));
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        (void)openedPage(QStringLiteral("game1.htm"), numberedPage(1));
        // Before the window: the threads that read the pages take this thread's permissions.
        const PermissionsChecked checked;
        if (entry == int(bad_entries::Entry::Unreadable) && !checked.holds()) {
            QSKIP("root reads every file, and its capabilities could not be dropped");
        }

        // The window's thread is timed while the folder is listed and read.
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer tick;
        tick.setInterval(10);
        connect(&tick, &QTimer::timeout, this,
                [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        sinceTick.start();
        tick.start();
        LevelsWindow* levels = openLevels();
        QVERIFY(allRead(*levels, 60000));
        tick.stop();
        QVERIFY2(longestGap < 2000, qPrintable(QString::number(longestGap)));

        QCOMPARE(levels->model().rowCount(), pages);
        QCOMPARE(levels->model().rowAt(0)->page.fileName, QStringLiteral("game1.htm"));
        QVERIFY(!levels->model().shown(0).greyed());
        const int row = levels->model().rowOf(name);
        QCOMPARE(row >= 0, shown > 0);
        if (row < 0) {
            return;
        }
        const LevelListModel::Shown bad = levels->model().shown(row);
        QCOMPARE(bad.greyed(), shown == 2);
        if (reason == QStringLiteral("*")) {
            QVERIFY(!bad.reason().isEmpty());
        } else {
            QCOMPARE(bad.reason(), reason);
        }
    }

private:
    void put(const QString& name, const QByteArray& bytes) { (void)writePage(name, bytes); }

    LevelsWindow* levelsWindow() { return m_window->form().findChild<LevelsWindow*>(); }

    void triggerLevels()
    {
        m_window->form().session().commands().action(SessionCommand::Levels).trigger();
    }

    LevelsWindow* openLevels()
    {
        triggerLevels();
        return levelsWindow();
    }

    // Whether the window has listed its folder (that many pages).
    static bool listed(LevelsWindow& levels, int pages)
    {
        return QTest::qWaitFor([&] { return levels.model().rowCount() == pages; }, 10000);
    }

    // Whether every page listed is read and drawn, in time. Waits in the event loop, which
    // hands each page read its next at once.
    static bool allRead(LevelsWindow& levels, int milliseconds = 20000)
    {
        const auto done = [&] {
            return levels.model().rowCount() > 0 && levels.model().unreadCount() == 0;
        };
        QSignalSpy read(&levels, &LevelsWindow::allRead);
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < milliseconds) {
            (void)read.wait(
                static_cast<int>(std::min<qint64>(100, milliseconds - waited.elapsed())));
        }
        return done();
    }

    static QStringList names(const LevelsWindow& levels)
    {
        QStringList names;
        for (const LevelRow& row : levels.model().rows()) {
            names << row.page.fileName;
        }
        return names;
    }

    static QString rowText(const LevelsWindow& levels, int row)
    {
        return levels.model().data(levels.model().index(row), Qt::DisplayRole).toString();
    }

    // Answers the next «Новый уровень» dialog: width x height (0: as proposed), name (empty:
    // as proposed), and keeps the name proposed.
    void answerNewLevel(int width, int height, const QString& name, QString* proposed)
    {
        QTimer::singleShot(0, this, [=] {
            auto* dialog = qobject_cast<NewLevelDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("NewLevelName"));
            if (proposed != nullptr) {
                *proposed = fileName->text();
            }
            if (!name.isEmpty()) {
                fileName->setText(name);
            }
            // A copy asks no size.
            auto* widthBox = dialog->findChild<QSpinBox*>(QStringLiteral("NewLevelWidth"));
            auto* heightBox = dialog->findChild<QSpinBox*>(QStringLiteral("NewLevelHeight"));
            if (width > 0 && widthBox != nullptr && heightBox != nullptr) {
                widthBox->setValue(width);
                heightBox->setValue(height);
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("NewLevelCreate")),
                              Qt::LeftButton);
        });
    }
};

QTEST_MAIN(LevelsWindowTest)
#include "levels_window_test.moc"
