// What reaches the disk and the browser from the real window: a save joins a level in grid
// form (the text area keeps the grid), a grid the join refuses is saved only when the user
// says so, and F5, where the editor's server cannot start, hands the browser a copy of the
// page with the level joined and a <base> for the page's folder, leaving the page file as it
// was (the served page: play_live_test).
#include "files/page_preview.h"
#include "tests/window/url_catcher.h"
#include "tests/window/window_fixture.h"
#include "window/dialogs/dialogs.h"
#include "window/play/game_in_browser.h"
#include "window/session/session.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUrl>
#include <QtTest>
#include <memory>

namespace {

// "Кримбы" in Windows-1251.
const QByteArray kKrimby1251("\xCA\xF0\xE8\xEC\xE1\xFB");

// The game's page in Windows-1251 with CR LF: a 60 x 34 level of free space between its
// markers, in array form as the join writes it.
QByteArray gamePage()
{
    // The array holds 2, then 60 × 34 − 2 = 2038 ones, then 4, which makes 2040 cells, one for
    // each cell of 60 x 34. A 999 follows the last cell.
    QByteArray array("urr=array (2,");
    for (int i = 0; i < 60 * 34 - 2; ++i) {
        array += "1,";
    }
    array += "4,999)";
    return "<html>\r\n<head><title>" + kKrimby1251 + "</title></head>\r\n<script>\r\n" +
           "var poleLen=60; var poleVs = 34;\r\n" + array + ";\r\n" + "</script>\r\n<p>" +
           kKrimby1251 + "</p>\r\n</html>\r\n";
}

// An unreadable or missing file gives "<missing>", so comparing it with any expected page fails
// instead of stopping in open.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test gets a new temporary folder, window and answer rule from init. The UrlCatcher is
// installed once for the whole run and records every URL handed to the browser, cleared per test.
class PagePlayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WindowFixture> m_window;
    // Every question the window asks is recorded here. m_answer is the index the rule returns,
    // reset to 1 before each test.
    QList<Question> m_questions;
    int m_answer = 1;
    QString m_page;
    UrlCatcher m_browser;

    void openPage()
    {
        QFile file(m_page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gamePage());
        file.close();
        // The open goes through pageActions, so the window treats the page as its open file with a
        // path.
        QVERIFY(m_window->form().pageActions().open(m_page));
    }
    // Opens the page and splits its level into a grid.
    void openAndSplit()
    {
        openPage();
        m_window->click(QStringLiteral("Button2"));
        // A newline before "02,01,01," shows that the split wrote the first row as two-digit codes
        // on a line of its own.
        QVERIFY(m_window->text().contains(QStringLiteral("\n02,01,01,")));
    }
    // Gives the cell of the first grid line new digits, as typing would; with none, the
    // cell and its comma go, and the join refuses the row.
    void retypeFirstRowCell(int column, const QString& digits)
    {
        QTextDocument* document = m_window->memo().document();
        const QTextCursor start = document->find(QStringLiteral("02,01,01,"));
        QTextCursor cursor(document);
        // Each cell takes three characters, "NN,", so column c starts at 3c. For column 5,
        // characters 15 to 16 are replaced by "11", or characters 15 to 17 are removed when digits
        // is empty.
        cursor.setPosition(start.selectionStart() + 3 * column);
        cursor.setPosition(start.selectionStart() + 3 * column + (digits.isEmpty() ? 3 : 2),
                           QTextCursor::KeepAnchor);
        cursor.insertText(digits);
    }

private slots:
    void initTestCase() { m_browser.install(); }
    void cleanupTestCase() { UrlCatcher::uninstall(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_page = m_dir->filePath(QStringLiteral("game1.htm"));
        m_window = std::make_unique<WindowFixture>();
        m_questions.clear();
        m_answer = 1;
        m_browser.urls.clear();
        // The rule records each question and answers it with the current m_answer, which a test
        // may change before the question comes.
        m_window->answers().setAnswerRule([this](const Question& question) {
            m_questions.append(question);
            return m_answer;
        });
    }
    void cleanup()
    {
        // Answer rule goes back to each question's escape answer before the window is destroyed,
        // so questions raised while it closes do not come through this test's rule.
        m_window->answers().setAnswerRule(
            [](const Question& question) { return question.escapeAnswer; });
        // The window is destroyed before the folder that holds its page.
        m_window.reset();
        m_dir.reset();
    }

    void savedGridReachesTheDiskJoined_data()
    {
        QTest::addColumn<bool>("underAName"); // Ctrl+Shift+S onto the same file
        QTest::addColumn<bool>("inTheMap");   // the keys pressed in the map window
        QTest::newRow("Ctrl+S") << false << false;
        QTest::newRow("Ctrl+Shift+S") << true << false;
        QTest::newRow("Ctrl+S in the map") << false << true;
        QTest::newRow("Ctrl+Shift+S in the map") << true << true;
    }
    void savedGridReachesTheDiskJoined()
    {
        QFETCH(bool, underAName);
        QFETCH(bool, inTheMap);
        openAndSplit();
        retypeFirstRowCell(5, QStringLiteral("11"));
        const QString grid = m_window->text();
        // The file-name rule returns the page's own path, so Ctrl+Shift+S writes over the same
        // file.
        m_window->answers().setFileNameRule([this](FileDialogKind) { return m_page; });
        QWidget* keysTo = &m_window->form();
        if (inTheMap) {
            m_window->click(QStringLiteral("Button8"));
            // Button8 brings up the window named "MapWindow". It must be exposed and active before
            // the keys sent to it reach its shortcuts.
            keysTo = m_window->form().findChild<QWidget*>(QStringLiteral("MapWindow"));
            QVERIFY(keysTo != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(keysTo));
            keysTo->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), keysTo);
        } else {
            QVERIFY(m_window->activate());
        }
        QTest::keyClick(keysTo, Qt::Key_S,
                        underAName ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        // The sixth cell, "1," at first, is the one whose bytes differ.
        QByteArray expected = gamePage();
        // 11 is the length of "urr=array (", and 2 skips "2,". The four cells of "1," take 8 more
        // bytes, which lands on the sixth cell, index 5, the column retyped above.
        const qsizetype sixth = expected.indexOf("urr=array (") + 11 + 2 + 4 * 2;
        QCOMPARE(expected.mid(sixth, 2), QByteArray("1,"));
        // "1," becomes "11,", one byte longer, and everything after it is unchanged.
        expected.replace(sixth, 2, "11,");
        QCOMPARE(contents(m_page), expected);
        QVERIFY(m_questions.isEmpty());
        // The text area still holds the grid, not the joined array, and the caption has no star.
        QCOMPARE(m_window->text(), grid);
        QVERIFY(!m_window->form().windowTitle().endsWith(QLatin1Char('*')));
        // The joined file is the editor's own writing, not a change made by someone else.
        QTest::qWait(300);
        QVERIFY(!m_window->control(QStringLiteral("PageChangedBar")).isVisible());
    }

    void refusedGridAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        // The answer index follows the order of the question's answers: 1 is «Отмена», 0 is
        // «Сохранить как есть».
        QTest::newRow("Отмена") << 1 << false;
        QTest::newRow("Сохранить как есть") << 0 << true;
    }
    void refusedGridAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        openAndSplit();
        // With the sixth cell and its comma gone, the first row is one cell short, and the join
        // refuses it.
        retypeFirstRowCell(5, QString());
        // The join's outcome is read without saving. Its message must be the question's text, word
        // for word.
        const level::Outcome join = m_window->coreOutcome(QStringLiteral("Button3"));
        QVERIFY(!join.isChanged());
        m_answer = answer;
        m_window->click(QStringLiteral("Button10"));
        QCOMPARE(m_questions.size(), 1);
        const Question& question = m_questions.front();
        QCOMPARE(question.text, QString::fromStdString(join.message().text));
        QCOMPARE(question.answers,
                 (QStringList{QStringLiteral("Сохранить как есть"), QStringLiteral("Отмена")}));
        QCOMPARE(question.escapeAnswer, 1);
        QCOMPARE(question.defaultAnswer, 1);
        // The file differs from the original page only when the user chose to save as it stands.
        // Otherwise the star stays.
        QCOMPARE(contents(m_page) != gamePage(), written);
        QTRY_COMPARE(m_window->form().windowTitle().endsWith(QLatin1Char('*')), !written);
    }

    void textWithoutGridSavesAsItStands()
    {
        openPage();
        QTextCursor cursor(m_window->memo().document());
        // The comment is inserted at position 0. The page has no grid, so the save writes it in
        // Windows-1251 in front of the unchanged page, without a question.
        cursor.insertText(QStringLiteral("<!-- Кримбы -->"));
        m_window->click(QStringLiteral("Button10"));
        QCOMPARE(contents(m_page), "<!-- " + kKrimby1251 + " -->" + gamePage());
    }

    void serverThatCannotStartGivesACopy()
    {
        // The start hook always fails with a fixed reason, which the warning below must quote.
        m_window->form().session().game().setServerSetup(
            {.start = [](serve::PreviewServer&, QString& why) {
                why = QStringLiteral("Address already in use");
                return false;
            }});
        openAndSplit();
        retypeFirstRowCell(5, QStringLiteral("11"));
        const QString text = m_window->text();
        // The undo step count is kept to show that F5 adds no step and leaves the text as it was.
        const int undoSteps = m_window->memo().document()->availableUndoSteps();
        QVERIFY(m_window->activate());
        QTest::keyClick(&m_window->form(), Qt::Key_F5);
        QCOMPARE(m_browser.urls.size(), 1);
        const QString preview = m_browser.urls.front().toLocalFile();
        QVERIFY(QFileInfo(preview).isFile());
        // The copy lives outside the page's folder. Its folder gives neither group nor others read
        // or write access.
        QVERIFY(QFileInfo(preview).absolutePath() != QFileInfo(m_page).absolutePath());
        QCOMPARE(QFileInfo(QFileInfo(preview).absolutePath()).permissions() &
                     (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());

        QByteArray expected = gamePage();
        const qsizetype sixth = expected.indexOf("urr=array (") + 11 + 2 + 4 * 2;
        expected.replace(sixth, 2, "11,");
        const QByteArray base = "<base href=\"" +
                                QUrl::fromLocalFile(m_dir->path() + QLatin1Char('/')).toEncoded() +
                                "\">";
        // The <base> points at the page's folder as a file URL with a trailing slash. It goes
        // right after the 6 characters of "<head>", so relative links still reach the page's
        // files.
        expected.insert(expected.indexOf("<head>") + 6, base);
        QCOMPARE(contents(preview), expected);
        QCOMPARE(contents(m_page), gamePage());
        // Why it is a copy, said once.
        QCOMPARE(m_window->messages().size(), std::size_t{1});
        QCOMPARE(m_window->messages().front().kind, level::MessageKind::Warning);
        QCOMPARE(QString::fromStdString(m_window->messages().front().text),
                 QStringLiteral("Не удалось запустить сервер для игры: Address already in use. "
                                "Игра откроется из копии страницы, и вкладка не будет "
                                "обновляться сама: после изменений нажимайте F5."));
        QCOMPARE(m_window->text(), text);
        QCOMPARE(m_window->memo().document()->availableUndoSteps(), undoSteps);
        // Each copy is removed here, so none is left behind in the preview folder.
        QFile::remove(preview);

        // Each press writes a copy of its own.
        QTest::keyClick(&m_window->form(), Qt::Key_F5);
        QCOMPARE(m_browser.urls.size(), 2);
        QCOMPARE(m_window->messages().size(), std::size_t{1});
        // The second press gives a new URL but no second warning.
        QVERIFY(m_browser.urls.back() != m_browser.urls.front());
        QFile::remove(m_browser.urls.back().toLocalFile());
    }

    void f5WithARefusedGridOpensNothing()
    {
        openAndSplit();
        retypeFirstRowCell(5, QString());
        QTest::keyClick(&m_window->form(), Qt::Key_F5);
        QVERIFY(m_browser.urls.isEmpty());
        // The single message is the join's own refusal, the same text Button3's outcome gives.
        QCOMPARE(m_window->messages().size(), std::size_t{1});
        QCOMPARE(m_window->messages().front().text,
                 m_window->coreOutcome(QStringLiteral("Button3")).message().text);
    }

    void copiesOlderThanADayGo()
    {
        const QString folder = page_preview::folder();
        QVERIFY(!folder.isEmpty());
        // QVERIFY cannot be used in a lambda that returns a QString, so a failed setup stops the
        // run with qFatal.
        const auto copyAged = [&folder](const QString& name, qint64 seconds) {
            QFile copy(QDir(folder).filePath(name));
            if (!copy.open(QIODevice::WriteOnly) ||
                !copy.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                  QFileDevice::FileModificationTime)) {
                qFatal("Cannot make the copy %s", qPrintable(name));
            }
            return copy.fileName();
        };
        // At 25 hours the first copy is older than a day and goes. At 23 hours the second stays.
        // The .txt file stays despite its age, so removal depends on the name as well as the age.
        const QString old = copyAged(QStringLiteral("preview-test-old.htm"), 25 * 60 * 60);
        const QString fresh = copyAged(QStringLiteral("preview-test-new.htm"), 23 * 60 * 60);
        const QString other = copyAged(QStringLiteral("test-notes.txt"), 25 * 60 * 60);
        page_preview::removeOld();
        QVERIFY(!QFileInfo::exists(old));
        QVERIFY(QFileInfo::exists(fresh));
        QVERIFY(QFileInfo::exists(other));
        QFile::remove(fresh);
        QFile::remove(other);
    }

    void playWaitsForAPage()
    {
        m_window->click(QStringLiteral("Button8"));
        auto* map = m_window->form().findChild<QWidget*>(QStringLiteral("MapWindow"));
        QVERIFY(map != nullptr);
        // The map offers the session's own «Играть».
        QAction* play = nullptr;
        for (QAction* action : map->actions()) {
            if (action->objectName() == QStringLiteral("PlayAction")) {
                play = action;
            }
        }
        QVERIFY(play != nullptr);
        QCOMPARE(play->text(), QStringLiteral("Играть"));
        // With no page open the action is disabled and says why, and F5 hands nothing to the
        // browser.
        QVERIFY(!play->isEnabled());
        QCOMPARE(play->toolTip(), QStringLiteral("Сначала откройте страницу игры (Ctrl+O)"));
        QTest::keyClick(&m_window->form(), Qt::Key_F5);
        QVERIFY(m_browser.urls.isEmpty());
        openAndSplit();
        QVERIFY(play->isEnabled());
        play->trigger();
        QCOMPARE(m_browser.urls.size(), 1);
        // The server setup is not replaced here, so «Играть» hands the browser an http URL rather
        // than a file copy.
        QCOMPARE(m_browser.urls.front().scheme(), QStringLiteral("http"));
    }
};

QTEST_MAIN(PagePlayTest)
#include "page_play_test.moc"
