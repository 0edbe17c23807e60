// The preview server with a real browser: headless Chromium opens the page once; one cell
// of the level is changed and the page given to the server again, as F5 and Ctrl+S do; the
// same tab, and no other, shows the new array within 2 s. The page's own script writes its
// array into the tab's title, which Chromium's DevTools list of tabs gives.
#include "files/page_preview.h"
#include "level/commands/split.h"
#include "serve/preview_server.h"
#include "testkit/level_texts.h"
#include "tests/files/headless_chromium.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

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

struct Tab {
    QString id;
    QString title;
};

// The browser's tabs (its targets of type "page"), from its DevTools list.
QList<Tab> tabsOf(QNetworkAccessManager& network, quint16 devToolsPort)
{
    std::unique_ptr<QNetworkReply> reply(network.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(devToolsPort)))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(5'000)) {
        return {};
    }
    QList<Tab> tabs;
    for (const QJsonValue target : QJsonDocument::fromJson(reply->readAll()).array()) {
        if (target[QLatin1String("type")].toString() == QLatin1String("page")) {
            tabs.append({target[QLatin1String("id")].toString(),
                         target[QLatin1String("title")].toString()});
        }
    }
    return tabs;
}

// Headless Chromium showing url, with its DevTools on a port it picks, in profile; killed
// with every helper process it started when the test ends.
class Browser {
public:
    Browser(const QUrl& url, const QString& profile) : m_profile(profile)
    {
        headless_chromium::prepare(
            m_process, profile,
            {QStringLiteral("--remote-debugging-port=0"), url.toString(QUrl::FullyEncoded)});
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(logPath());
        m_process.start();
    }
    ~Browser()
    {
        headless_chromium::killAll(m_process);
        if (QTest::currentTestFailed()) {
            QFile log(logPath());
            if (log.open(QIODevice::ReadOnly)) {
                qWarning().noquote() << "chromium's messages:\n" << log.readAll().right(4'000);
            }
        }
    }
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    bool hasEnded() const { return m_process.state() == QProcess::NotRunning; }
    // The DevTools port, once the browser has written it into its profile; 0 until then.
    quint16 devToolsPort() const
    {
        QFile file(QDir(m_profile).filePath(QStringLiteral("DevToolsActivePort")));
        return file.open(QIODevice::ReadOnly) ? static_cast<quint16>(file.readLine().toUInt()) : 0;
    }

private:
    QString logPath() const { return QDir(m_profile).filePath(QStringLiteral("chromium.log")); }

    QString m_profile;
    QProcess m_process;
};

} // namespace

class PreviewReloadBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void sameTabShowsTheChangedLevel()
    {
        if (headless_chromium::program().isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true")) {
                QFAIL("chromium is not installed: bash scripts/install-deps.sh installs it");
            }
            QSKIP("chromium is not installed (bash scripts/install-deps.sh installs it)");
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("Кримбы игра"));
        QVERIFY(QDir().mkpath(folder));
        QFile script(QDir(folder).filePath(QStringLiteral("game.js")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("function array() { return Array.prototype.slice.call(arguments); }\n");
        script.close();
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
        QList<Tab> tabs;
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
