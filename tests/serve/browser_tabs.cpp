/*
 * Sets up and inspects headless Chromium for the reload tests: gameFolder writes the script the
 * page needs, Browser starts Chromium on a URL with a throwaway profile, and tabsOf lists its open
 * pages. Browser must be constructed first; devToolsPort stays 0 until Chromium has written its
 * port into the profile, and tabsOf needs that port.
 */
#include "tests/serve/browser_tabs.h"

#include "tests/files/headless_chromium.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace browser_tabs {

QString gameFolder(const QString& parent)
{
    const QString folder = QDir(parent).filePath(QStringLiteral("Кримбы игра"));
    QFile script(QDir(folder).filePath(QStringLiteral("game.js")));
    const QByteArray array("function array() { return Array.prototype.slice.call(arguments); }\n");
    // Any failure (folder, open or short write) gives an empty path, which callers check.
    if (!QDir().mkpath(folder) || !script.open(QIODevice::WriteOnly) ||
        script.write(array) != array.size()) {
        return {};
    }
    return folder;
}

QList<Tab> tabsOf(QNetworkAccessManager& network, quint16 devToolsPort)
{
    std::unique_ptr<QNetworkReply> reply(network.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(devToolsPort)))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // The reply may already have finished; otherwise a wait of over 5 s gives an empty list, which
    // the tests' retrying checks simply poll again.
    if (!reply->isFinished() && !finished.wait(5'000)) {
        return {};
    }
    QList<Tab> tabs;
    for (const QJsonValue target : QJsonDocument::fromJson(reply->readAll()).array()) {
        // Other target types are skipped, so only real tabs are counted.
        if (target[QLatin1String("type")].toString() == QLatin1String("page")) {
            tabs.append({target[QLatin1String("id")].toString(),
                         target[QLatin1String("title")].toString()});
        }
    }
    return tabs;
}

Browser::Browser(const QUrl& url, const QString& profile) : m_profile(profile)
{
    // Port 0 lets Chromium pick a free port, which it reports through DevToolsActivePort in the
    // profile.
    headless_chromium::prepare(
        m_process, profile,
        {QStringLiteral("--remote-debugging-port=0"), url.toString(QUrl::FullyEncoded)});
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(logPath());
    m_process.start();
}

Browser::~Browser()
{
    headless_chromium::killAll(m_process);
    // Only a failed test prints the log, and only its last 4000 bytes.
    if (QTest::currentTestFailed()) {
        QFile log(logPath());
        if (log.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << "chromium's messages:\n" << log.readAll().right(4'000);
        }
    }
}

quint16 Browser::devToolsPort() const
{
    QFile file(QDir(m_profile).filePath(QStringLiteral("DevToolsActivePort")));
    // The port is on the file's first line; a missing file or unparsable line gives 0, read as
    // "not yet".
    return file.open(QIODevice::ReadOnly) ? static_cast<quint16>(file.readLine().toUInt()) : 0;
}

QString Browser::logPath() const
{
    return QDir(m_profile).filePath(QStringLiteral("chromium.log"));
}

} // namespace browser_tabs
