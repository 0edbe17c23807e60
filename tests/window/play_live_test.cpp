// F5 from the real window serves the page from the editor's own server and opens the browser
// once; later F5s, and saves while «Обновлять игру при сохранении» is on, only give the open
// tab the new page, which it fetches as its script does. The tests play the tab themselves
// over Qt's network classes: they fetch the page and ask for the version.
#include "testkit/level_texts.h"
#include "tests/window/page_test_base.h"
#include "window/play/game_status_label.h"
#include "tests/window/served_page.h"
#include "tests/window/sized_pages.h"
#include "tests/window/url_catcher.h"
#include "window/document/grid_document.h"
#include "window/open_save/page_actions.h"
#include "window/play/game_in_browser.h"
#include "window/session/session.h"
#include "window/session/session_commands.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest>

namespace {

// Every test's level has this size. paint() indexes m_codes as row * kWidth + column, so row 2,
// column 5 is index 125.
constexpr int kWidth = 60;
constexpr int kHeight = 34;
// A tab that has not asked for this long is taken for closed here (3 s in the program).
constexpr std::chrono::milliseconds kShortTabTimeout{300};

// Anchored at both ends, so the whole label must be this text with a time of three two-digit
// fields. Any extra words after the time fail the match.
const QRegularExpression kStatus(QStringLiteral("^Игра открыта в браузере: обновлена "
                                                "\\d\\d:\\d\\d:\\d\\d$"));

} // namespace

// Each test starts from cleared settings, an empty URL list and a fresh field of codes. m_codes
// always mirrors the level the editor should now hold.
class PlayLiveTest : public PageTestBase {
    Q_OBJECT

private:
    // Installed once for the whole case and removed in cleanupTestCase. Its urls list is emptied
    // in init, so each test's count of opened tabs starts at zero.
    UrlCatcher m_browser;
    // Changed only through paint(), so that expectedPage() stays equal to the page the editor's
    // text would give.
    std::vector<int> m_codes;

    GameInBrowser& game() { return m_window->form().session().game(); }
    QAction& reloadOnSave()
    {
        return m_window->form().session().commands().action(SessionCommand::ReloadOnSave);
    }
    // Searches every child of the given widget, so the same lookup serves the main form and the
    // map window. qFatal stops the whole run instead of returning null.
    QLabel& statusIn(QWidget& window)
    {
        auto* label = window.findChild<QLabel*>(QStringLiteral("GameStatus"));
        if (label == nullptr) {
            qFatal("No GameStatus label");
        }
        return *label;
    }

    // The page as the game is to get it, with the level m_codes.
    QByteArray expectedPage() const { return sized_pages::gamePage(kWidth, kHeight, m_codes); }

    // Returns the path openedPage gave for the written file, so callers can read the disk bytes
    // back.
    QString openAndSplit(const QString& name = QStringLiteral("game1.htm"))
    {
        const QString page = openedPage(name, expectedPage());
        m_window->click(QStringLiteral("Button2"));
        return page;
    }
    // Paints one cell in the grid, as the map does.
    void paint(std::size_t row, std::size_t column, int code)
    {
        // The painted cell is also passed as the third argument. If the document refuses, QVERIFY
        // returns here and m_codes is left untouched.
        QVERIFY(m_window->form().session().document().paint({{row, column}}, {.code = code},
                                                            {row, column}));
        // Reached only after a successful paint, so m_codes never runs ahead of the document.
        m_codes[row * kWidth + column] = code;
    }
    void press(QKeyCombination key)
    {
        // The key goes to the form only once the window is active. A failed activation returns
        // through QVERIFY and sends no key.
        QVERIFY(m_window->activate());
        QTest::keyClick(&m_window->form(), key.key(), key.keyboardModifiers());
    }
    // What the tab would show now: the page the server gives, without its script.
    QByteArray servedNow(const QUrl& url)
    {
        const served_page::Answer answer = served_page::fetch(url);
        // Only warned about, not failed, so the caller's comparison shows what the server actually
        // returned.
        if (answer.status != 200) {
            qWarning("The server answered %d", answer.status);
        }
        // Without the injected script the body can be compared byte for byte with expectedPage().
        return served_page::withoutReloadScript(answer.body);
    }
    QByteArray version(const QUrl& url)
    {
        // Only the body is kept. Tests compare it before and after a change to tell whether the
        // tab was told to fetch again.
        return served_page::fetch(served_page::versionUrl(url)).body;
    }
    // F5 and the tab it opens: the page taken and the version asked once.
    QUrl playAndTakeTheTab()
    {
        press(Qt::Key_F5);
        // Any count other than one yields an empty URL. The warning carries the count, and later
        // fetches on the empty URL then fail visibly.
        if (m_browser.urls.size() != 1) {
            qWarning("F5 opened %lld URLs", static_cast<long long>(m_browser.urls.size()));
            return {};
        }
        const QUrl url = m_browser.urls.front();
        // The page and the version are each fetched once and thrown away, as the tab's script
        // would on load. closedTabIsOpenedAgain waits for the status to hide after this ask.
        static_cast<void>(servedNow(url));
        static_cast<void>(version(url));
        return url;
    }

private slots:
    void initTestCase() { m_browser.install(); }
    void cleanupTestCase() { UrlCatcher::uninstall(); }

    void init()
    {
        // clear() runs after keepSettingsApart(), so it empties the store that call set up.
        // ReloadOnSave then starts from its default.
        keepSettingsApart();
        QSettings().clear();
        setUp();
        m_browser.urls.clear();
        m_codes = testkit::fieldCodes(kWidth, kHeight);
    }
    void cleanup() { tearDown(); }

    void firstF5OpensOneTabOnTheServedPage()
    {
        const QString page = openAndSplit();
        paint(1, 3, 17);
        // No F5 yet, so no game status is shown.
        QVERIFY(statusIn(m_window->form()).isHidden());
        press(Qt::Key_F5);
        QCOMPARE(m_browser.urls.size(), 1);
        const QUrl url = m_browser.urls.front();
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        QVERIFY(url.port() > 0);
        // The path is a 32-character lowercase hex token followed by the page's own file name.
        QVERIFY2(QRegularExpression(QStringLiteral("^/[0-9a-f]{32}/game1\\.htm$"))
                     .match(url.path())
                     .hasMatch(),
                 qPrintable(url.path()));
        // The level joined, no <base>: the folder is served beside the page.
        QCOMPARE(servedNow(url), expectedPage());
        // Nothing was saved, yet the served page has the painted cell: it is served from the
        // editor's text, not from the file.
        QVERIFY(contents(page) != expectedPage());

        // A second F5 while the browser starts opens no second tab.
        press(Qt::Key_F5);
        // The catcher still holds one URL, so the second press opened no new tab.
        QCOMPARE(m_browser.urls.size(), 1);

        QVERIFY(kStatus.match(statusIn(m_window->form()).text()).hasMatch());
        QVERIFY(statusIn(m_window->form()).isVisible());
        // The tooltip carries the full served address.
        QCOMPARE(statusIn(m_window->form()).toolTip(), url.toString());
        m_window->click(QStringLiteral("Button8"));
        // After Button8 the form has a MapWindow child, whose own GameStatus label is checked
        // next.
        auto* map = m_window->form().findChild<QWidget*>(QStringLiteral("MapWindow"));
        QVERIFY(map != nullptr);
        // The map's line says it short, the whole text in its tooltip.
        QCOMPARE(statusIn(*map).text(), gameStatusBrief(statusIn(m_window->form()).text()));
        QVERIFY(statusIn(*map).toolTip().startsWith(statusIn(m_window->form()).text()));
        QVERIFY(statusIn(*map).isVisible());
        QVERIFY(m_window->messages().empty());
    }

    void laterF5ReloadsTheOpenTab()
    {
        openAndSplit();
        const QUrl url = playAndTakeTheTab();
        const QByteArray shown = version(url);
        paint(2, 5, 30);
        press(Qt::Key_F5);
        QCOMPARE(m_browser.urls.size(), 1);
        // A new F5 on an open tab changes the version the tab polls, and no new URL is opened.
        QVERIFY(version(url) != shown);
        QCOMPARE(servedNow(url), expectedPage());
    }

    void saveReloadsTheTabWhileTheSettingIsOn_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void saveReloadsTheTabWhileTheSettingIsOn()
    {
        QFETCH(bool, on);
        // A setting in «Страница ▾», on by default.
        const QMenu* menu =
            m_window->form().findChild<QToolButton*>(QStringLiteral("PageMenuButton"))->menu();
        // The action sits in the PageMenuButton menu and is checked with cleared settings.
        // Triggering it once turns it off.
        QVERIFY(menu->actions().contains(&reloadOnSave()));
        QCOMPARE(reloadOnSave().text(), QStringLiteral("Обновлять игру при сохранении"));
        QVERIFY(reloadOnSave().isCheckable());
        QVERIFY(reloadOnSave().isChecked());
        if (!on) {
            reloadOnSave().trigger();
        }
        // The setting's stored value follows the action. A missing key reads as true.
        QCOMPARE(QSettings().value(QStringLiteral("play/reloadOnSave"), true).toBool(), on);

        openAndSplit();
        // Before F5 a save opens no browser.
        paint(1, 3, 17);
        // Saving before any F5 must not start the browser.
        press(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
        QVERIFY(m_browser.urls.isEmpty());

        const QUrl url = playAndTakeTheTab();
        const QByteArray before = servedNow(url);
        const QByteArray shown = version(url);
        paint(2, 5, 30);
        press(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
        QCOMPARE(contents(path(QStringLiteral("game1.htm"))), expectedPage());
        QCOMPARE(version(url) != shown, on);
        QCOMPARE(servedNow(url), on ? expectedPage() : before);
        QCOMPARE(m_browser.urls.size(), 1);
    }

    void closedTabIsOpenedAgain()
    {
        // The tab timeout is shortened to 300 ms, so the QTRY_VERIFY below waits well within its
        // polling time.
        game().setServerSetup({.timeouts = {.tab = kShortTabTimeout}});
        openAndSplit();
        const QUrl url = playAndTakeTheTab();
        QVERIFY(statusIn(m_window->form()).isVisible());
        // Nothing asks any more: the tab was closed.
        QTRY_VERIFY(statusIn(m_window->form()).isHidden());
        press(Qt::Key_F5);
        QCOMPARE(m_browser.urls.size(), 2);
        // The reopened tab gets the same URL: token, port and page name are unchanged.
        QCOMPARE(m_browser.urls.back(), url);
        QVERIFY(statusIn(m_window->form()).isVisible());
    }

    void anotherPageStopsTheServerAndGetsANewToken()
    {
        openAndSplit();
        const QUrl first = playAndTakeTheTab();
        openAndSplit(QStringLiteral("game2.htm"));
        // Status 0 means no HTTP answer at all: opening another page stopped the server.
        QCOMPARE(served_page::fetch(first).status, 0); // nothing listens
        QVERIFY(statusIn(m_window->form()).isHidden());

        press(Qt::Key_F5);
        QCOMPARE(m_browser.urls.size(), 2);
        const QUrl second = m_browser.urls.back();
        QVERIFY(second.path().endsWith(QStringLiteral("/game2.htm")));
        QCOMPARE(served_page::fetch(second).status, 200);
        QUrl oldToken = first;
        // The first token is tried on the new server's port. The 404s show the token was renewed
        // for the new page, for the version URL as well.
        oldToken.setPort(second.port());
        QCOMPARE(served_page::fetch(oldToken).status, 404);
        QCOMPARE(served_page::fetch(served_page::versionUrl(oldToken)).status, 404);

        m_window->form().pageActions().closePage();
        // Closing the page stops this server too.
        QCOMPARE(served_page::fetch(second).status, 0);
    }

    void closingTheEditorStopsTheServer()
    {
        openAndSplit();
        const QUrl url = playAndTakeTheTab();
        // Answers the unsaved-changes question that closing asks, so close() goes through.
        m_answers = {1}; // «Не сохранять»
        QVERIFY(m_window->form().close());
        QCOMPARE(served_page::fetch(url).status, 0);
    }

    void saveGuardAsksBeforeAnythingIsServed_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Отмена") << 1;
        QTest::newRow("Сохранить как есть") << 0;
    }
    void saveGuardAsksBeforeAnythingIsServed()
    {
        QFETCH(int, answer);
        static_cast<void>(openedPage(QStringLiteral("game1.htm"), expectedPage()));
        const QByteArray level = sized_pages::levelLine(m_codes);
        // The level line is cut out of the text, which makes F5 ask its save-guard question before
        // serving.
        QTextCursor cursor = m_window->memo().document()->find(QString::fromLatin1(level));
        QVERIFY(!cursor.isNull());
        cursor.removeSelectedText();
        m_answers = {answer};
        press(Qt::Key_F5);
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(m_questions.front().endsWith(QStringLiteral("[Сохранить как есть/Отмена]")));
        // Answer 1 cancels: no tab is opened and the game keeps no URL.
        if (answer == 1) {
            QVERIFY(m_browser.urls.isEmpty());
            QVERIFY(game().url().isEmpty());
            return;
        }
        QCOMPARE(m_browser.urls.size(), 1);
        // With «Сохранить как есть» the served page is the text as it stands, with the level line
        // still missing.
        QCOMPARE(servedNow(m_browser.urls.front()),
                 QByteArray(expectedPage()).replace(level, QByteArray()));
    }

    void browserThatCannotStartIsNamed_data()
    {
        QTest::addColumn<bool>("served"); // else the server cannot start: a copy in a file
        QTest::newRow("served page") << true;
        QTest::newRow("copy") << false;
    }
    void browserThatCannotStartIsNamed()
    {
        QFETCH(bool, served);
        if (!served) {
            // The server's start reports failure with a reason. F5 then falls back to writing a
            // copy to a file.
            game().setServerSetup({.start = [](serve::PreviewServer&, QString& why) {
                why = QStringLiteral("нет сети");
                return false;
            }});
        }
        openAndSplit();
        // A handler without that slot: QDesktopServices::openUrl() fails, as without a browser.
        for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("file")}) {
            // m_browser has no slot named refuse, so Qt warns and openUrl() fails for both http
            // and file URLs.
            QDesktopServices::setUrlHandler(scheme, &m_browser, "refuse");
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
        press(Qt::Key_F5);
        // The catcher is installed again at once, so the handlers used by the rest of the run are
        // the test's own again.
        m_browser.install();
        const QStringList told = messageTexts();
        // A served page gives one message, the browser failure. A failed server adds a first
        // message with its reason.
        QCOMPARE(told.size(), served ? 1 : 2);
        const QString prefix = QStringLiteral("Не удалось открыть браузер. ");
        if (served) {
            QCOMPARE(told.back(),
                     prefix + QStringLiteral("Откройте в нём адрес ") + game().url().toString());
            QCOMPARE(served_page::fetch(game().url()).status, 200);
            return;
        }
        QVERIFY2(told.front().contains(QStringLiteral("Не удалось запустить сервер для игры: нет "
                                                      "сети.")),
                 qPrintable(told.front()));
        QVERIFY2(
            told.back().startsWith(prefix + QStringLiteral("Страница для просмотра записана в ")),
            qPrintable(told.back()));
        // The copy's path is whatever follows « записана в ». The file must exist and is removed
        // afterwards.
        const QString copy = told.back().section(QStringLiteral(" записана в "), 1);
        QVERIFY(QFileInfo(copy).isFile());
        QFile::remove(copy);
    }
};

QTEST_MAIN(PlayLiveTest)
#include "play_live_test.moc"
