/*
 * Fetches pages from the editor's server with a local QNetworkAccessManager and waits on a signal
 * spy, and derives the version-check URL and the body without the server's script.
 */
#include "tests/window/served_page.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <memory>

namespace served_page {

Answer fetch(const QUrl& url)
{
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // A reply already finished needs no wait; after 5 s without an answer the status is 0 with an
    // empty body.
    if (!reply->isFinished() && !finished.wait(5'000)) {
        return {};
    }
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

QUrl versionUrl(const QUrl& pageUrl)
{
    QUrl url = pageUrl;
    const QString path = pageUrl.path();
    // Replaces the last path segment: /games/game1.htm gives /games/__krimby/version.
    url.setPath(path.left(path.lastIndexOf(QLatin1Char('/'))) +
                QStringLiteral("/__krimby/version"));
    return url;
}

QByteArray withoutReloadScript(const QByteArray& page)
{
    // The last such block is the one the server appended; the page is cut at the newline before
    // it.
    const qsizetype script = page.lastIndexOf("\n<script>/* krimby-editor");
    return script < 0 ? page : page.left(script);
}

} // namespace served_page
