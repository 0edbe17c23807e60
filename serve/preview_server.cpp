#include "serve/preview_server.h"

#include "serve/guarded_tcp_server.h"
#include "serve/reload_script.h"
#include "serve/request_path.h"
#include "serve/served_file.h"

#include <QAbstractHttpServer>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <array>

namespace serve {
namespace {

using Status = QHttpServerResponder::StatusCode;

constexpr int kTokenWords = 4; // 128 bits
// The version's path after the token. A file of the game's of that name is not served.
const QStringList kVersionNames{QStringLiteral("__krimby"), QStringLiteral("version")};

struct Answer {
    Status status = Status::Ok;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    bool close = false; // the connection is closed once it is written
};

Answer refusal(Status status, bool close = false)
{
    return {.status = status,
            .body = QByteArray::number(static_cast<int>(status)) + '\n',
            .close = close};
}

void write(QHttpServerResponder& responder, const Answer& answer, bool head)
{
    responder.writeStatusLine(answer.status);
    responder.writeHeader("Content-Type", answer.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    // A reload must get the new level, never a copy the browser kept.
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    // A link of the game's to another site does not carry the token there.
    responder.writeHeader("Referrer-Policy", "no-referrer");
    if (answer.status == Status::MethodNotAllowed) {
        responder.writeHeader("Allow", "GET, HEAD");
    }
    if (answer.close) {
        responder.writeHeader("Connection", "close");
    }
    responder.writeBody(head ? QByteArray() : answer.body);
}

qsizetype headerBlockBytes(const QHttpServerRequest& request)
{
    qsizetype bytes = 0;
    for (const auto& [name, value] : request.headers()) {
        bytes += name.size() + value.size() + 4; // ": " and the line break
    }
    return bytes;
}

bool asksToClose(const QHttpServerRequest& request)
{
    return request.value("connection").toLower().contains("close");
}

} // namespace

// Qt's HTTP server, handing every request it has read whole to the PreviewServer.
class PreviewServer::Http final : public QAbstractHttpServer {
public:
    explicit Http(PreviewServer& owner) : QAbstractHttpServer(&owner), m_owner(owner) {}

    using QAbstractHttpServer::makeResponder;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        m_owner.answer(request, socket);
        return true;
    }
    void missingHandler(const QHttpServerRequest& /*request*/, QTcpSocket* /*socket*/) override {}

private:
    PreviewServer& m_owner;
};

PreviewServer::PreviewServer(QObject* parent) : PreviewServer(Timeouts{}, parent) {}

PreviewServer::PreviewServer(Timeouts timeouts, QObject* parent)
    : QObject(parent), m_timeouts(timeouts)
{
}

PreviewServer::~PreviewServer()
{
    delete m_http;
}

bool PreviewServer::start()
{
    if (isRunning()) {
        return true;
    }
    auto listener = std::make_unique<GuardedTcpServer>(m_timeouts.request);
    // The loopback address alone: nothing on the network can reach the server.
    if (!listener->listen(QHostAddress::LocalHost, 0)) {
        m_error = listener->errorString();
        return false;
    }
    m_error.clear();
    m_http = new Http(*this);
    m_listener = listener.release();
    m_http->bind(m_listener); // the HTTP server owns it from now on
    renewToken();
    return true;
}

bool PreviewServer::isRunning() const
{
    return m_http != nullptr;
}

QString PreviewServer::errorString() const
{
    return m_error;
}

void PreviewServer::stop()
{
    if (m_http != nullptr) {
        m_listener->close();
        for (QTcpSocket* connection : m_listener->findChildren<QTcpSocket*>()) {
            connection->abort();
        }
        // Later: stop() may be called from a slot of pageServed, inside a request.
        m_http->deleteLater();
        m_http = nullptr;
        m_listener = nullptr;
    }
    m_token.clear();
    m_pagePath.clear();
    m_fileName.clear();
    m_folder.clear();
    m_bytes.clear();
    m_served.clear();
    m_lastAsked.invalidate();
}

void PreviewServer::setPage(const QString& pagePath, const QByteArray& bytes,
                            page::Encoding encoding)
{
    const QFileInfo file(pagePath);
    m_bytes = bytes;
    m_contentType = encoding == page::Encoding::Windows1251 ? "text/html; charset=windows-1251"
                                                            : "text/html; charset=utf-8";
    m_fileName = file.fileName();
    m_folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (file.absoluteFilePath() != m_pagePath) {
        m_pagePath = file.absoluteFilePath();
        renewToken();
    } else {
        composeServedPage();
    }
}

void PreviewServer::markChanged()
{
    ++m_version;
    composeServedPage();
}

QUrl PreviewServer::url() const
{
    if (!isRunning() || m_fileName.isEmpty()) {
        return {};
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_listener->serverPort());
    url.setPath(QLatin1Char('/') + QString::fromLatin1(m_token) + QLatin1Char('/') + m_fileName);
    return url;
}

bool PreviewServer::isTabOpen() const
{
    return m_lastAsked.isValid() && m_lastAsked.elapsed() < m_timeouts.tab.count();
}

void PreviewServer::renewToken()
{
    std::array<quint32, kTokenWords> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    m_token = QByteArray(reinterpret_cast<const char*>(words.data()),
                         static_cast<qsizetype>(sizeof(words)))
                  .toHex();
    m_lastAsked.invalidate();
    composeServedPage();
}

void PreviewServer::composeServedPage()
{
    const QByteArray versionPath =
        '/' + m_token + '/' + kVersionNames.join(QLatin1Char('/')).toLatin1();
    m_served = m_bytes + reloadScript(versionPath, m_version);
}

void PreviewServer::answer(const QHttpServerRequest& request, QTcpSocket* socket)
{
    GuardedTcpServer::requestRead(socket);
    const bool head = request.method() == QHttpServerRequest::Method::Head;
    const QUrl url = request.url();
    Answer reply;
    bool served = false;
    const auto path = requestedPath(url.path(QUrl::FullyEncoded).toLatin1(), m_token);
    if (url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).size() > kMaxUrlBytes) {
        reply = refusal(Status::UriTooLong, true);
    } else if (headerBlockBytes(request) > kMaxHeaderBytes) {
        reply = refusal(Status::RequestHeaderFieldsTooLarge, true);
    } else if (const auto* refused = std::get_if<PathRefusal>(&path)) {
        reply = refusal(*refused == PathRefusal::Malformed ? Status::BadRequest : Status::NotFound);
    } else if (request.value("host") !=
               "127.0.0.1:" + QByteArray::number(m_listener->serverPort())) {
        // A page of another site that reached the port through a name of its own (DNS
        // rebinding) names that site here.
        reply = refusal(Status::MisdirectedRequest);
    } else if (!head && request.method() != QHttpServerRequest::Method::Get) {
        reply = refusal(Status::MethodNotAllowed);
    } else if (const QStringList& names = std::get<QStringList>(path); names == kVersionNames) {
        m_lastAsked.start();
        reply.body = QByteArray::number(m_version);
    } else if (names.size() == 1 && names.front() == m_fileName) {
        reply.contentType = m_contentType;
        reply.body = m_served;
        served = !head;
    } else {
        auto file = readServedFile(m_folder, names);
        if (auto* found = std::get_if<ServedFile>(&file)) {
            reply.contentType = found->contentType;
            reply.body = std::move(found->bytes);
        } else {
            reply =
                refusal(std::get<FileRefusal>(file) == FileRefusal::TooLarge ? Status::Forbidden
                                                                             : Status::NotFound);
        }
    }
    QHttpServerResponder responder = Http::makeResponder(request, socket);
    write(responder, reply, head);
    if (reply.close || asksToClose(request)) {
        socket->disconnectFromHost();
    }
    if (served) {
        emit pageServed();
    }
}

} // namespace serve
