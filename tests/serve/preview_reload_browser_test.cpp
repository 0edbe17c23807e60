// The preview server with a real browser: headless Chromium opens the page once; one cell
// of the level is changed and the page given to the server again, as F5 and Ctrl+S do; the
// same tab, and no other, shows the new array within 2 s. The page's own script writes its
// array into the tab's title, which Chromium's DevTools list of tabs gives.
#include "files/page_preview.h"
#include "level/commands/split.h"
#include "serve/preview_server.h"
#include "testkit/level_texts.h"
#include "tests/files/headless_chromium.h"
#include "tests/serve/browser_tabs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QtTest>

using browser_tabs::Browser;
using browser_tabs::tabsOf;

namespace {

constexpr int kStartMs = 60'000; // the browser's start on a busy machine
constexpr int kReloadMs = 2'000; // what the user is promised
constexpr int kWidth = 12;
constexpr int kHeight = 8;
const page::PageFormat kFormat{page::Encoding::Windows1251, false, page::LineBreak::CrLf};

// The game's page cut down to its level and a Russian word: once loaded, its script writes
// both into the title. `array` comes from the folder's game.js, which the server must serve
// beside the page.
std::string gamePage(const std::vector<int>& codes)
{
    return "<html>\n<head>\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\n"
           "<title>Кримбы</title>\n<script src=\"game.js\"></script>\n<script>\n"
           "var word = \"Кримбы\";\n" +
           testkit::arrayForm(codes) +
           ";\nwindow.onload = function () { document.title = word + \":\" + urr.join(\",\"); "
           "};\n</script>\n</head>\n<body>\n</body>\n</html>\n";
}

QString titleOf(const std::vector<int>& codes)
{
    QStringList cells;
    for (const int code : codes) {
        cells.append(QString::number(code));
    }
    cells.append(QStringLiteral("999"));
    return QStringLiteral("Кримбы:") + cells.join(QLatin1Char(','));
}

// The page as F5 gives it to the server: the text area holding the level split into a grid,
// joined on the way.
QByteArray servedPage(const QString& pagePath, const std::vector<int>& codes)
{
    level::Outcome grid = level::splitLevel(gamePage(codes), kWidth, kHeight);
    if (!grid.isChanged()) {
        return {};
    }
    const QString rawText =
        QString::fromStdString(grid.text()).replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    const auto bytes = page_preview::servedBytes({.rawText = rawText,
                                                  .pagePath = pagePath,
                                                  .format = kFormat,
                                                  .width = kWidth,
                                                  .height = kHeight});
    const auto* served = std::get_if<std::optional<QByteArray>>(&bytes);
    return served != nullptr && *served ? **served : QByteArray();
}

} // namespace

class PreviewReloadBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void sameTabShowsTheChangedLevel()
    {
        KRIMBY_REQUIRE_CHROMIUM();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = browser_tabs::gameFolder(dir.path());
        QVERIFY(!folder.isEmpty());
        const QString pagePath = QDir(folder).filePath(QStringLiteral("game1.htm"));

        std::vector<int> codes = testkit::fieldCodes(kWidth, kHeight);
        serve::PreviewServer server;
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        const QByteArray first = servedPage(pagePath, codes);
        QVERIFY(!first.isEmpty());
        server.setPage(pagePath, first, kFormat.encoding);

        QTemporaryDir profile;
        QVERIFY(profile.isValid());
        Browser browser(server.url(), profile.path());
        QTRY_VERIFY_WITH_TIMEOUT(browser.devToolsPort() != 0 || browser.hasEnded(), kStartMs);
        QVERIFY2(!browser.hasEnded(), "chromium ended before it opened the page");
        QNetworkAccessManager network;
        QList<browser_tabs::Tab> tabs;
        QTRY_VERIFY_WITH_TIMEOUT((tabs = tabsOf(network, browser.devToolsPort())).size() == 1 &&
                                     tabs.front().title == titleOf(codes),
                                 kStartMs);
        const QString tab = tabs.front().id;
        QTRY_VERIFY_WITH_TIMEOUT(server.isTabOpen(), kStartMs);

        // One cell painted over (a burrow in the second row) and the page given again.
        codes[kWidth + 3] = 17;
        const QByteArray second = servedPage(pagePath, codes);
        QVERIFY(!second.isEmpty() && second != first);
        const QUrl opened = server.url();
        server.setPage(pagePath, second, kFormat.encoding);
        server.markChanged();
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT((tabs = tabsOf(network, browser.devToolsPort())).size() == 1 &&
                                     tabs.front().title == titleOf(codes),
                                 kReloadMs);
        qInfo("the tab showed the changed level %lld ms after it was given", clock.elapsed());
        QCOMPARE(tabs.front().id, tab);
        QCOMPARE(server.url(), opened);
    }
};

QTEST_MAIN(PreviewReloadBrowserTest)
#include "preview_reload_browser_test.moc"
