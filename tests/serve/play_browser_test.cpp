// «Играть» as a user meets it, in headless Chromium: F5 from the real window opens one tab on
// the served page; five cells painted on the map and Ctrl+S, and the same tab shows them,
// still the only one; the tab closed, F5 opens one again. The page's script writes its
// second row into the tab's title, which Chromium's DevTools list of tabs gives.
#include "testkit/level_texts.h"
#include "tests/files/headless_chromium.h"
#include "tests/map/map_fixture.h"
#include "tests/serve/browser_tabs.h"
#include "tests/window/sized_pages.h"
#include "window/document/grid_document.h"
#include "window/open_save/page_actions.h"
#include "window/play/game_in_browser.h"
#include "window/session/session.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using browser_tabs::Browser;
using browser_tabs::Tab;
using browser_tabs::tabsOf;

namespace {

constexpr int kStartMs = 60'000; // the browser's start on a busy machine
constexpr int kReloadMs = 2'000; // what the user is promised
constexpr int kWidth = 60;
constexpr int kHeight = 34;

// The game's page (Windows-1251, CR LF) cut down to its sizes, its level and a Russian word:
// once loaded, its script writes the word and the level's second row into the title. `array`
// comes from the folder's game.js, which the server must serve beside the page.
QByteArray gamePage(const std::vector<int>& codes)
{
    return "<html>\r\n<head>\r\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
           "<title>game</title>\r\n<script src=\"game.js\"></script>\r\n<script>\r\n"
           "var poleLen=60; var poleVs=34;\r\nvar word = \"\xCA\xF0\xE8\xEC\xE1\xFB\";\r\n" +
           sized_pages::levelLine(codes) +
           "\r\nwindow.onload = function () { document.title = word + \":\" + "
           "urr.slice(60, 120).join(\",\"); };\r\n</script>\r\n</head>\r\n<body>\r\n</body>\r\n"
           "</html>\r\n";
}

// The title the page shows for the level in the text area now.
QString titleNow(GridDocument& document)
{
    QStringList cells;
    for (std::size_t column = 0; column < kWidth; ++column) {
        cells.append(QString::number(document.codeAt({1, column}).value_or(-1)));
    }
    return QStringLiteral("Кримбы:") + cells.join(QLatin1Char(','));
}

// The system's browser as the window meets it: the first URL starts headless Chromium on it,
// a later one opens a new tab in that browser, as a running browser does.
class ChromiumOpener : public QObject {
    Q_OBJECT

public:
    explicit ChromiumOpener(QString profile) : m_profile(std::move(profile)) {}

    QList<QUrl> urls;
    [[nodiscard]] Browser* browser() const { return m_browser.get(); }

public slots:
    void open(const QUrl& url)
    {
        urls.append(url);
        if (!m_browser) {
            m_browser = std::make_unique<Browser>(url, m_profile);
            return;
        }
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(
            QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/new?%2")
                                     .arg(m_browser->devToolsPort())
                                     .arg(url.toString(QUrl::FullyEncoded)))),
            "PUT"));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished() && !finished.wait(5'000)) {
            qWarning("The browser opened no new tab");
        }
    }

private:
    QString m_profile;
    std::unique_ptr<Browser> m_browser;
};

} // namespace

class PlayBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void oneTabFollowsTheSavedLevel()
    {
        KRIMBY_REQUIRE_CHROMIUM();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = browser_tabs::gameFolder(dir.path());
        QVERIFY(!folder.isEmpty());
        QFile page(QDir(folder).filePath(QStringLiteral("game1.htm")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(gamePage(testkit::fieldCodes(kWidth, kHeight)));
        page.close();
        QTemporaryDir profile;
        QVERIFY(profile.isValid());
        ChromiumOpener opener(profile.path());
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &opener, "open");
        const auto release =
            qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); });

        MapFixture map;
        WindowFixture& editor = map.editor();
        GridDocument& document = editor.form().session().document();
        QVERIFY(editor.form().pageActions().open(page.fileName()));
        editor.click(QStringLiteral("Button2"));
        QVERIFY(editor.activate());
        QTest::keyClick(&editor.form(), Qt::Key_F5);
        QCOMPARE(opener.urls.size(), 1);
        Browser& browser = *opener.browser();
        QTRY_VERIFY_WITH_TIMEOUT(browser.devToolsPort() != 0 || browser.hasEnded(), kStartMs);
        QVERIFY2(!browser.hasEnded(), "chromium ended before it opened the page");
        QNetworkAccessManager network;
        QList<Tab> tabs;
        const QString before = titleNow(document);
        QTRY_VERIFY_WITH_TIMEOUT((tabs = tabsOf(network, browser.devToolsPort())).size() == 1 &&
                                     tabs.front().title == before,
                                 kStartMs);
        const QString tab = tabs.front().id;

        // Five cells of the second row painted on the map, each a click, then Ctrl+S.
        map.view().zoomTo(12, QPoint(0, 0));
        map.choosePaletteEntry(QStringLiteral("17"));
        for (int column = 3; column < 8; ++column) {
            map.click(1, column);
        }
        const QString painted = titleNow(document);
        QVERIFY(painted != before);
        QVERIFY(editor.activate());
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&editor.form(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT((tabs = tabsOf(network, browser.devToolsPort())).size() == 1 &&
                                     tabs.front().title == painted,
                                 kReloadMs);
        qInfo("the tab showed the saved level %lld ms after Ctrl+S", clock.elapsed());
        QCOMPARE(tabs.front().id, tab);
        QCOMPARE(opener.urls.size(), 1);
        QVERIFY(!editor.form().session().game().statusText().isEmpty());

        // The tab closed: once it has stopped asking, F5 opens one again.
        std::unique_ptr<QNetworkReply> closed(
            network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/close/%2")
                                                 .arg(browser.devToolsPort())
                                                 .arg(tab)))));
        QTRY_VERIFY_WITH_TIMEOUT(tabsOf(network, browser.devToolsPort()).isEmpty(), 5'000);
        QTRY_VERIFY_WITH_TIMEOUT(editor.form().session().game().statusText().isEmpty(), 10'000);
        QTest::keyClick(&editor.form(), Qt::Key_F5);
        QCOMPARE(opener.urls.size(), 2);
        QCOMPARE(opener.urls.back(), opener.urls.front());
        QTRY_VERIFY_WITH_TIMEOUT((tabs = tabsOf(network, browser.devToolsPort())).size() == 1 &&
                                     tabs.front().title == painted,
                                 kStartMs);
    }
};

QTEST_MAIN(PlayBrowserTest)
#include "play_browser_test.moc"
