// The versions of the page through the real window: every save keeps the page as it was on
// disk, the page menu's «Версии страницы…» and the map's list them, and «Восстановить» puts one
// back into the text area as one undo step.
#include "tests/window/page_test_base.h"
#include "window/design_scale.h"
#include "window/map/map_view.h"
#include "window/map/map_window.h"
#include "window/open_save/page_actions.h"
#include "window/versions/page_versions_dialog.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace page_test;

namespace {

// A page of the game as it is usually kept: Windows-1251, CR LF, a level of width × height.
QByteArray sizedPage(int width, int height, const QByteArray& story = "")
{
    // The story goes straight after the title word inside the paragraph. saveThreeTimes inserts
    // before "</p>", so three saves give sizedPage(w, h, "122333").
    return "<html>\r\n<p>" + kKrimby1251 + story +
           "</p>\r\n<script>\r\nvar poleLen=" + QByteArray::number(width) +
           "; var poleVs=" + QByteArray::number(height) + ";\r\n" +
           arrayForm(levelCodes(width, height)) + ";\r\n</script>\r\n</html>\r\n";
}

// The page of sizedPage(80, 40) with the level's cells at each of cells (row, column) set to 11.
QByteArray pageWithStones(const QList<QPoint>& cells)
{
    // Cells are indexed as row × 80 + column, with the point's y as row and x as column. For
    // example, QPoint{5, 3} sets codes[3 * 80 + 5] = codes[245].
    std::vector<int> codes = levelCodes(80, 40);
    for (const QPoint& cell : cells) {
        codes[static_cast<std::size_t>(cell.y() * 80 + cell.x())] = 11;
    }
    return "<html>\r\n<p>" + kKrimby1251 +
           "</p>\r\n<script>\r\nvar poleLen=80; var poleVs=40;\r\n" + arrayForm(codes) +
           ";\r\n</script>\r\n</html>\r\n";
}

// The page as the text area shows it.
QString shownText(QByteArray page)
{
    // Turns page bytes into the text the area shows: the title word back into Unicode and CR LF
    // into LF. The rest of the page is taken to be ASCII.
    return QString::fromUtf8(page.replace(kKrimby1251, "Кримбы").replace("\r\n", "\n"));
}

} // namespace

class PageVersionsTest : public PageTestBase {
    Q_OBJECT

private slots:
    void init()
    {
        setUp();
        // Versions are kept under the test's temporary folder, set before each test so that none
        // of them shares a store.
        m_versions = path(QStringLiteral("data/krimby-editor/versions"));
        m_window->form().pageActions().keepVersionsIn(m_versions);
    }
    void cleanup() { tearDown(); }

    void everySaveKeepsThePageAsItWasOnDisk();
    void savingOverAnotherFileKeepsThatFile();
    void aStoreThatFailsIsToldOnceAndTheSaveGoesOn();
    void pageMenuStandsInTheFreeSpace();
    void pageMenuHoldsThePageCommands();
    void restoreFromTheEditorIsOneUndoStep();
    void restoreFromTheMap();
    void eachVersionShowsItsChangesAndPicture();
    void noVersionsYet();
    void sizeText_data();
    void sizeText();

private:
    // The page saved three times, each time with another story: its four states on disk.
    QList<QByteArray> saveThreeTimes(const QString& filePath);
    // The open page's versions dialog, opened by action and found under owner.
    PageVersionsDialog* openDialog(QAction& action, QWidget& owner);
    QAction& action(const QString& name);

    QString m_versions;
};

QList<QByteArray> PageVersionsTest::saveThreeTimes(const QString& filePath)
{
    // states[0] is the page before any save, and one state follows each save, so four in all.
    QList<QByteArray> states{contents(filePath)};
    for (const QByteArray story : {"1", "22", "333"}) {
        // The position is looked up in the shown text, because insertText counts positions in the
        // text area. Each story lands after the last one, giving "1", "122", then "122333".
        const auto at = static_cast<int>(m_window->text().indexOf(QStringLiteral("</p>")));
        insertText(at, QString::fromLatin1(story));
        save();
        states.append(contents(filePath));
    }
    return states;
}

PageVersionsDialog* PageVersionsTest::openDialog(QAction& versionsAction, QWidget& owner)
{
    versionsAction.trigger();
    auto* dialog = owner.findChild<PageVersionsDialog*>(QStringLiteral("PageVersionsDialog"));
    // No dialog means the action made none. A disabled action, for instance, does nothing when
    // triggered, and nullptr is returned.
    if (dialog != nullptr && !QTest::qWaitForWindowExposed(dialog)) {
        qWarning("The dialog was not exposed");
    }
    return dialog;
}

QAction& PageVersionsTest::action(const QString& name)
{
    // Looks the action up by object name under the main form. A missing name ends the run with
    // qFatal.
    auto* found = m_window->form().findChild<QAction*>(name);
    if (found == nullptr) {
        qFatal("No action %s", qPrintable(name));
    }
    return *found;
}

void PageVersionsTest::everySaveKeepsThePageAsItWasOnDisk()
{
    const QByteArray original = sizedPage(80, 40);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), original);
    const QList<QByteArray> states = saveThreeTimes(filePath);
    QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
    QCOMPARE(states.front(), original);
    QCOMPARE(states.back(), sizedPage(80, 40, "122333"));

    // Each save kept what was on disk just before it, so three saves give three versions.
    const std::vector<PageVersions::Version> versions = m_window->form().pageActions().versions();
    QCOMPARE(versions.size(), 3U);
    for (std::size_t i = 0; i < versions.size(); ++i) {
        // The newest first: the page as the last save found it, back to the page as opened.
        QCOMPARE(contents(versions[i].file), states[2 - static_cast<int>(i)]);
        QCOMPARE(versions[i].size, states[2 - static_cast<int>(i)].size());
        // Every version file lies in the folder PageVersions gives for this page inside the store.
        QCOMPARE(QFileInfo(versions[i].file).path(), PageVersions(m_versions).folderOf(filePath));
    }
    // Besides NAME.bak, which holds the page as opened.
    QCOMPARE(contents(filePath + QStringLiteral(".bak")), original);

    // Saved again unchanged, the page on disk stays, and so does the list.
    save();
    // With the page on disk already equal to the text, this save keeps no fourth version.
    QCOMPARE(m_window->form().pageActions().versions().size(), 3U);
}

// «Сохранить как…» onto an existing other.htm keeps other.htm's old bytes as the one version, not
// the game page.
void PageVersionsTest::savingOverAnotherFileKeepsThatFile()
{
    const QString other = writePage(QStringLiteral("other.htm"), "<p>other</p>\r\n");
    std::ignore = openedPage(QStringLiteral("game1.htm"), sizedPage(80, 40));
    m_fileName = other;
    action(QStringLiteral("SaveAsAction")).trigger();
    QCOMPARE(contents(other), sizedPage(80, 40));
    const std::vector<PageVersions::Version> versions = m_window->form().pageActions().versions();
    QCOMPARE(versions.size(), 1U);
    QCOMPARE(contents(versions.front().file), QByteArray("<p>other</p>\r\n"));
}

void PageVersionsTest::aStoreThatFailsIsToldOnceAndTheSaveGoesOn()
{
    // Makes the versions folder's parent and then writes a file at the versions path itself, so
    // the store cannot make its folder.
    QVERIFY(QDir().mkpath(QFileInfo(m_versions).path()));
    std::ignore = writePage(QStringLiteral("data/krimby-editor/versions"), "a file, no folder");
    const QString filePath = openedPage(QStringLiteral("game1.htm"), sizedPage(80, 40));
    const QList<QByteArray> states = saveThreeTimes(filePath);
    QCOMPARE(states.back(), sizedPage(80, 40, "122333"));
    // Three saves give one warning, not three, and every save still reaches the page, so the
    // caption ends without '*'.
    QCOMPARE(m_window->messages().size(), 1U);
    QCOMPARE(m_window->messages().front().kind, level::MessageKind::Warning);
    QCOMPARE(messageTexts().front(),
             QStringLiteral("Прежняя версия страницы не сохранена в папке версий:\n%1\nНа месте "
                            "папки лежит файл.\nСама страница сохранена. Пока редактор открыт, "
                            "об этом больше не будет сказано.")
                 .arg(QDir::toNativeSeparators(m_versions)));
    QTRY_VERIFY(!m_window->form().windowTitle().endsWith(QLatin1Char('*')));
}

void PageVersionsTest::pageMenuStandsInTheFreeSpace()
{
    auto& button = *m_window->form().findChild<QToolButton*>(QStringLiteral("PageMenuButton"));
    // design::rect gives the button's place in the window's scaled coordinates.
    QCOMPARE(button.geometry(), design::rect(1048, 556, 236, 28));
    // Clear of every control of the window, and of the bars' places.
    QList<QRect> taken{design::rect(1048, 344, 236, 88), design::rect(1048, 484, 236, 64)};
    for (const QString& name :
         {QStringLiteral("Label2"), QStringLiteral("UpDown1"), QStringLiteral("Label1"),
          QStringLiteral("UpDown2"), QStringLiteral("PageSizesLabel"), QStringLiteral("Panel1")}) {
        taken.append(m_window->control(name).geometry());
    }
    for (int number = 1; number <= 10; ++number) {
        taken.append(m_window->control(QStringLiteral("Button%1").arg(number)).geometry());
    }
    for (const QRect& control : taken) {
        QVERIFY2(!control.intersects(button.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(control.x())
                                                                        .arg(control.y())
                                                                        .arg(control.width())
                                                                        .arg(control.height())));
    }
    // It keeps its distance from the right and bottom edges, as «Очистить» does.
    const QPoint gap = m_window->form().rect().bottomRight() - button.geometry().bottomRight();
    m_window->form().resize(m_window->form().size() + QSize(100, 50));
    QCOMPARE(m_window->form().rect().bottomRight() - button.geometry().bottomRight(), gap);
}

void PageVersionsTest::pageMenuHoldsThePageCommands()
{
    auto& button = *m_window->form().findChild<QToolButton*>(QStringLiteral("PageMenuButton"));
    QCOMPARE(button.text(), QStringLiteral("Страница ▾"));
    QCOMPARE(button.accessibleName(), QStringLiteral("Страница"));
    QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
    // Out of the described tab order.
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QStringList captions;
    for (const QAction* command : button.menu()->actions()) {
        // Each entry is "caption|shortcut". The separators show as "|", with neither a caption nor
        // a shortcut.
        captions.append(command->text() + QLatin1Char('|') +
                        command->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(captions,
             (QStringList{QStringLiteral("Сохранить как…|Ctrl+Shift+S"),
                          QStringLiteral("Версии страницы…|"), QStringLiteral("Играть|F5"),
                          QStringLiteral("Обновлять игру при сохранении|"), QStringLiteral("|"),
                          QStringLiteral("Параметры уровня…|Ctrl+Shift+P"), QStringLiteral("|"),
                          QStringLiteral("Уровни игры|Ctrl+L")}));
    QVERIFY(button.menu()->toolTipsVisible());

    QAction& versions = action(QStringLiteral("VersionsAction"));
    // Before a page is open the action is disabled and says why in its tool tip, and triggering it
    // opens no dialog.
    QVERIFY(!versions.isEnabled());
    QCOMPARE(versions.toolTip(), QStringLiteral("Сначала откройте страницу игры (Ctrl+O)"));
    QVERIFY(openDialog(versions, m_window->form()) == nullptr);
    std::ignore = openedPage(QStringLiteral("game1.htm"), sizedPage(80, 40));
    QVERIFY(versions.isEnabled());
    QCOMPARE(versions.toolTip(), QStringLiteral("Какой была страница перед каждым сохранением"));
}

void PageVersionsTest::restoreFromTheEditorIsOneUndoStep()
{
    const QString filePath = openedPage(QStringLiteral("game1.htm"), sizedPage(80, 40));
    // The inserted comment and the save make the page on disk differ from the only version, the
    // page as opened. setSizes then changes both up-downs to 100 and 50.
    insertText(0, QStringLiteral("<!-- 100 x 50 -->"));
    save();
    const QByteArray onDisk = contents(filePath);
    m_window->setSizes(100, 50);
    const QString before = m_window->text();

    QPointer<PageVersionsDialog> dialog =
        openDialog(action(QStringLiteral("VersionsAction")), m_window->form());
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Версии страницы"));
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("VersionsLabel"))
                ->text()
                .contains(QStringLiteral("«game1.htm»")));
    auto& list = *dialog->findChild<QTreeWidget*>(QStringLiteral("VersionsList"));
    QCOMPARE(list.topLevelItemCount(), 1);
    const PageVersions::Version version = m_window->form().pageActions().versions().front();
    QCOMPARE(list.topLevelItem(0)->text(0), PageVersionsDialog::timeText(version.keptAt));
    QCOMPARE(list.topLevelItem(0)->text(1), PageVersionsDialog::sizeText(sizedPage(80, 40).size()));
    QCOMPARE(list.currentItem(), list.topLevelItem(0));

    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("VersionsRestore")),
                      Qt::LeftButton);
    // The dialog closes and is deleted after «Восстановить», which the QPointer shows by becoming
    // null.
    QTRY_VERIFY(dialog == nullptr);
    // The restored text is the opened page as shown, and the up-downs follow it back to 80 × 40.
    QCOMPARE(m_window->text(), shownText(sizedPage(80, 40)));
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown1")).value(), 80);
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown2")).value(), 40);
    QVERIFY(m_window->messages().empty());
    // The page on disk changes only at the next save.
    QCOMPARE(contents(filePath), onDisk);
    QTRY_VERIFY(m_window->form().windowTitle().endsWith(QLatin1Char('*')));

    // Undo puts back the text and the settings it had; redo the version with its sizes.
    m_window->memo().undo();
    QCOMPARE(m_window->text(), before);
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown1")).value(), 100);
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown2")).value(), 50);
    m_window->memo().redo();
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown1")).value(), 80);
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown2")).value(), 40);
    m_window->memo().undo();
    // After undoing the restore, the text gives the same bytes as the page already on disk, so
    // this save leaves the file as it was.
    save();
    QCOMPARE(contents(filePath), onDisk);
}

void PageVersionsTest::restoreFromTheMap()
{
    const QString filePath = openedPage(QStringLiteral("game1.htm"), sizedPage(80, 40));
    const QList<QByteArray> states = saveThreeTimes(filePath);
    // Button8 brings up the map window, which is then found under the form.
    m_window->click(QStringLiteral("Button8"));
    auto* map = m_window->form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
    QVERIFY(QTest::qWaitForWindowExposed(map));
    // The map offers the session's own «Версии страницы…», and its dialog opens over the
    // window the user works in.
    QAction* mapVersions = nullptr;
    // The map's actions are searched by object name. The one found is checked for its caption and
    // enabled state.
    for (QAction* action : map->actions()) {
        if (action->objectName() == QStringLiteral("VersionsAction")) {
            mapVersions = action;
        }
    }
    QVERIFY(mapVersions != nullptr);
    map->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(map));
    QVERIFY(mapVersions->isEnabled());
    QCOMPARE(mapVersions->text(), QStringLiteral("Версии страницы…"));

    QPointer<PageVersionsDialog> dialog = openDialog(*mapVersions, *map);
    QVERIFY(dialog != nullptr);
    auto& list = *dialog->findChild<QTreeWidget*>(QStringLiteral("VersionsList"));
    QCOMPARE(list.topLevelItemCount(), 3);
    // The rows are newest first, like the versions: row 0 holds states[2] and row 2 holds
    // states[0].
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(list.topLevelItem(row)->text(1),
                 PageVersionsDialog::sizeText(states[2 - row].size()));
    }
    // The oldest, by a double click.
    list.setCurrentItem(list.topLevelItem(2));
    // The item is activated by emitting the signal directly, as a double click would.
    emit list.itemActivated(list.topLevelItem(2), 0);
    QTRY_VERIFY(dialog == nullptr);
    // The oldest version is the page as opened, with nothing after the title word. One undo brings
    // back the text with all three stories.
    QVERIFY(m_window->text().contains(QStringLiteral("<p>Кримбы</p>\n")));
    m_window->memo().undo();
    QVERIFY(m_window->text().contains(QStringLiteral("<p>Кримбы122333</p>\n")));

    // Closing the page disables the map's action too, with the same tool tip as the page menu's.
    m_window->form().pageActions().closePage();
    QVERIFY(!mapVersions->isEnabled());
    QCOMPARE(mapVersions->toolTip(), QStringLiteral("Сначала откройте страницу игры (Ctrl+O)"));
}

// Three saves, each with more stones: every version says how many cells of its level differ
// from the text now and shows its level; «Сравнить» marks them on the map, and F8 walks them.
void PageVersionsTest::eachVersionShowsItsChangesAndPicture()
{
    // The stones grow from 3 to 8 to 10, and each save keeps the stones of the page before it.
    const QList<QPoint> first{{5, 3}, {6, 3}, {7, 3}};
    const QList<QPoint> second =
        first + QList<QPoint>{{10, 20}, {11, 20}, {12, 20}, {1, 30}, {2, 30}};
    const QList<QPoint> third = second + QList<QPoint>{{40, 1}, {41, 1}};
    std::ignore = openedPage(QStringLiteral("game1.htm"), pageWithStones({}));
    for (const QList<QPoint>& stones : {first, second, third}) {
        // setText replaces the whole text with the next page, so each save changes only its
        // stones.
        m_window->setText(shownText(pageWithStones(stones)));
        save();
    }
    QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
    m_window->click(QStringLiteral("Button2")); // the map marks the cells of a grid

    QPointer<PageVersionsDialog> dialog =
        openDialog(action(QStringLiteral("VersionsAction")), m_window->form());
    QVERIFY(dialog != nullptr);
    auto& list = *dialog->findChild<QTreeWidget*>(QStringLiteral("VersionsList"));
    QCOMPARE(list.topLevelItemCount(), 3);
    // Newest first: the page as the second save left it, the first, the page as opened.
    const QStringList counts{QStringLiteral("2 клетки"), QStringLiteral("7 клеток"),
                             QStringLiteral("10 клеток")};
    for (int row = 0; row < 3; ++row) {
        QTRY_COMPARE(list.topLevelItem(row)->text(2), counts[row]);
        // A picture of the level: walls grey at its centre, not the blank it started with.
        const QImage picture =
            list.topLevelItem(row)->icon(0).pixmap(PageVersionsDialog::kPictureBox).toImage();
        const QPoint centre(PageVersionsDialog::kPictureBox.width() / 2,
                            PageVersionsDialog::kPictureBox.height() / 2);
        // A fully opaque pixel at the centre shows the picture was drawn there.
        QVERIFY(qAlpha(picture.pixel(centre)) == 255);
    }

    // The oldest: the ten stones are its changes.
    list.setCurrentItem(list.topLevelItem(2));
    auto* compare = dialog->findChild<QPushButton*>(QStringLiteral("VersionsCompare"));
    QVERIFY(compare->isEnabled());
    QTest::mouseClick(compare, Qt::LeftButton);
    QTRY_VERIFY(dialog == nullptr);
    auto* map = m_window->form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
    QVERIFY(map != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(map));
    // «Сравнить» opens the map with the changes shown against the oldest version, all 10 cells.
    QVERIFY(map->findChild<QAction*>(QStringLiteral("ShowChanges"))->isChecked());
    auto* changes = map->findChild<QLabel*>(QStringLiteral("ChangesStatus"));
    QCOMPARE(changes->text(), QStringLiteral("Изменено клеток: 10"));
    QVERIFY(changes->toolTip().contains(QStringLiteral("с версией от ")));
    // From cell {0, 0}, NextChange walks row by row. The stones {40, 1} and {41, 1} lie in row 1,
    // before the others in rows 3, 20 and 30, so they come first as {1, 40} and {1, 41}.
    map->view().setCellCursor({0, 0});
    map->findChild<QAction*>(QStringLiteral("NextChange"))->trigger();
    QCOMPARE(map->view().cellCursor(), (level::CellPosition{1, 40}));
    map->findChild<QAction*>(QStringLiteral("NextChange"))->trigger();
    QCOMPARE(map->view().cellCursor(), (level::CellPosition{1, 41}));

    // A save makes the page on disk the base again, as it always was.
    save();
    // The save makes the page on disk match the text, so no cell counts as changed any more.
    QCOMPARE(changes->text(), QStringLiteral("Изменено клеток: 0"));
}

void PageVersionsTest::noVersionsYet()
{
    std::ignore = openedPage(QStringLiteral("game1.htm"), sizedPage(80, 40));
    QPointer<PageVersionsDialog> dialog =
        openDialog(action(QStringLiteral("VersionsAction")), m_window->form());
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("VersionsLabel"))
                ->text()
                .endsWith(QStringLiteral("Версий пока нет: они появятся после сохранения.")));
    // With no versions, «Восстановить» stays disabled and only the close button is left to use.
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("VersionsRestore"))->isEnabled());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("VersionsClose")),
                      Qt::LeftButton);
    QTRY_VERIFY(dialog == nullptr);
}

void PageVersionsTest::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("shown");
    // The word follows the Russian plural rule of the last digits: 1 gives «байт», 4 and 41 234
    // give «байта», while 11 and 5 123 456 give «байт».
    QTest::newRow("1") << qint64{1} << QStringLiteral("1 байт");
    QTest::newRow("4") << qint64{4} << QStringLiteral("4 байта");
    QTest::newRow("11") << qint64{11} << QStringLiteral("11 байт");
    // Groups of three digits are split by a no-break space, U+00A0.
    QTest::newRow("41 234") << qint64{41234} << QStringLiteral("41\u00A0234 байта");
    QTest::newRow("5 123 456") << qint64{5123456} << QStringLiteral("5\u00A0123\u00A0456 байт");
}

void PageVersionsTest::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, shown);
    QCOMPARE(PageVersionsDialog::sizeText(bytes), shown);
}

QTEST_MAIN(PageVersionsTest)
#include "page_versions_test.moc"
