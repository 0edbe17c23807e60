#include "serve/preview_server.h"

#include "serve/guarded_tcp_server.h"
#include "serve/reload_script.h"
#include "serve/request_path.h"
#include "serve/served_file.h"

#include <QAbstractHttpServer>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMutex>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <array>
#include <atomic>

namespace serve {
namespace {

using Status = QHttpServerResponder::StatusCode;

constexpr int kTokenWords = 4; // 128 bits
// The version's path after the token. A file of the game's of that name is not served.
const QStringList kVersionNames{QStringLiteral("__krimby"), QStringLiteral("version")};
constexpr qint64 kNeverAsked = -1;

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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

// The page as the server's thread answers with it, replaced whole by the calling thread.
struct PreviewServer::Shared {
    struct Page {
        QByteArray token;
        QString fileName; // empty while no page is set
        QString folder;   // canonical; empty where the folder is gone
        QByteArray served;
        QByteArray contentType;
        quint64 version = 0;
    };

    std::shared_ptr<const Page> page() const
    {
        const QMutexLocker lock(&mutex);
        return current;
    }
    void setPage(std::shared_ptr<const Page> page)
    {
        const QMutexLocker lock(&mutex);
        current = std::move(page);
    }

    mutable QMutex mutex;
    std::shared_ptr<const Page> current = std::make_shared<const Page>();
    std::atomic<qint64> lastAskedMs{kNeverAsked};
};

// Qt's HTTP server and its listener, on the server's thread: every request it has read whole
// is answered from the Shared page.
class PreviewServer::Connections final : public QAbstractHttpServer {
public:
    Connections(std::shared_ptr<Shared> shared, std::chrono::milliseconds requestTimeout,
                PreviewServer& owner, QObject* parent)
        : QAbstractHttpServer(parent), m_shared(std::move(shared)),
          m_requestTimeout(requestTimeout), m_owner(&owner)
    {
    }

    // The port, or 0 with why in error.
    quint16 listen(QString& error)
    {
        auto* listener = new GuardedTcpServer(m_requestTimeout, this);
        // The loopback address alone: nothing on the network can reach the server.
        if (!listener->listen(QHostAddress::LocalHost, 0)) {
            error = listener->errorString();
            delete listener;
            return 0;
        }
        bind(listener);
        m_host = "127.0.0.1:" + QByteArray::number(listener->serverPort());
        return listener->serverPort();
    }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        GuardedTcpServer::requestRead(socket);
        const bool head = request.method() == QHttpServerRequest::Method::Head;
        bool served = false;
        const Answer reply = answer(request, head, served);
        QHttpServerResponder responder = makeResponder(request, socket);
        write(responder, reply, head);
        if (reply.close || asksToClose(request)) {
            socket->disconnectFromHost();
        }
        if (served) {
            // Queued to the owner's thread; dropped there where the owner is gone.
            QMetaObject::invokeMethod(m_owner, &PreviewServer::pageServed, Qt::QueuedConnection);
        }
        return true;
    }
    void missingHandler(const QHttpServerRequest& /*request*/, QTcpSocket* /*socket*/) override {}

private:
    Answer answer(const QHttpServerRequest& request, bool head, bool& served)
    {
        const std::shared_ptr<const Shared::Page> page = m_shared->page();
        const QUrl url = request.url();
        if (url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).size() > kMaxUrlBytes) {
            return refusal(Status::UriTooLong, true);
        }
        if (headerBlockBytes(request) > kMaxHeaderBytes) {
            return refusal(Status::RequestHeaderFieldsTooLarge, true);
        }
        const auto path = requestedPath(url.path(QUrl::FullyEncoded).toLatin1(), page->token);
        if (const auto* refused = std::get_if<PathRefusal>(&path)) {
            return refusal(*refused == PathRefusal::Malformed ? Status::BadRequest
                                                              : Status::NotFound);
        }
        // A page of another site that reached the port through a name of its own (DNS
        // rebinding) names that site here.
        if (request.value("host") != m_host) {
            return refusal(Status::MisdirectedRequest);
        }
        if (!head && request.method() != QHttpServerRequest::Method::Get) {
            return refusal(Status::MethodNotAllowed);
        }
        const QStringList& names = std::get<QStringList>(path);
        if (names == kVersionNames) {
            m_shared->lastAskedMs = nowMs();
            return {.body = QByteArray::number(page->version)};
        }
        if (names.size() == 1 && names.front() == page->fileName) {
            served = !head;
            return {.contentType = page->contentType, .body = page->served};
        }
        auto file = readServedFile(page->folder, names);
        if (auto* found = std::get_if<ServedFile>(&file)) {
            return {.contentType = found->contentType, .body = std::move(found->bytes)};
        }
        return refusal(std::get<FileRefusal>(file) == FileRefusal::TooLarge ? Status::Forbidden
                                                                            : Status::NotFound);
    }

    std::shared_ptr<Shared> m_shared;
    std::chrono::milliseconds m_requestTimeout;
    PreviewServer* m_owner; // on another thread: only for queued calls
    QByteArray m_host; // the Host header every request must carry
};

PreviewServer::PreviewServer(QObject* parent) : PreviewServer(Timeouts{}, parent) {}

PreviewServer::PreviewServer(Timeouts timeouts, QObject* parent)
    : QObject(parent), m_timeouts(timeouts), m_shared(std::make_shared<Shared>())
{
    m_thread.setObjectName(QStringLiteral("krimby preview server"));
}

PreviewServer::~PreviewServer()
{
    stop();
}

bool PreviewServer::start()
{
    if (isRunning()) {
        return true;
    }
    // Everything of the server's is made on its thread, under one object that lives there and
    // goes as the thread ends.
    m_home = new QObject;
    m_home->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_home, &QObject::deleteLater);
    m_thread.start();
    QString error;
    quint16 port = 0;
    QMetaObject::invokeMethod(
        m_home,
        [home = m_home, shared = m_shared, timeout = m_timeouts.request, this, &port, &error] {
            port = (new Connections(shared, timeout, *this, home))->listen(error);
        },
        Qt::BlockingQueuedConnection);
    if (port == 0) {
        stop();
        m_error = error;
        return false;
    }
    m_error.clear();
    m_port = port;
    renewToken();
    return true;
}

bool PreviewServer::isRunning() const
{
    return m_home != nullptr;
}

QString PreviewServer::errorString() const
{
    return m_error;
}

void PreviewServer::stop()
{
    if (m_home != nullptr) {
        m_thread.quit();
        m_thread.wait(); // m_home, with the listener and every connection, is gone
        m_home = nullptr;
    }
    m_port = 0;
    m_token.clear();
    m_pagePath.clear();
    m_bytes.clear();
    publish();
}

void PreviewServer::setPage(const QString& pagePath, const QByteArray& bytes,
                            page::Encoding encoding)
{
    const QString path = QFileInfo(pagePath).absoluteFilePath();
    m_bytes = bytes;
    m_encoding = encoding;
    if (path != m_pagePath) {
        m_pagePath = path;
        renewToken();
    } else {
        publish();
    }
}

void PreviewServer::markChanged()
{
    ++m_version;
    publish();
}

QUrl PreviewServer::url() const
{
    if (!isRunning() || m_pagePath.isEmpty()) {
        return {};
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    url.setPath(QLatin1Char('/') + QString::fromLatin1(m_token) + QLatin1Char('/') +
                QFileInfo(m_pagePath).fileName());
    return url;
}

bool PreviewServer::isTabOpen() const
{
    const qint64 asked = m_shared->lastAskedMs;
    return asked != kNeverAsked && nowMs() - asked < m_timeouts.tab.count();
}

void PreviewServer::renewToken()
{
    std::array<quint32, kTokenWords> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    m_token = QByteArray(reinterpret_cast<const char*>(words.data()),
                         static_cast<qsizetype>(sizeof(words)))
                  .toHex();
    m_shared->lastAskedMs = kNeverAsked;
    publish();
}

void PreviewServer::publish()
{
    auto next = std::make_shared<Shared::Page>();
    next->token = m_token;
    next->version = m_version;
    if (!m_token.isEmpty() && !m_pagePath.isEmpty()) {
        const QFileInfo file(m_pagePath);
        next->fileName = file.fileName();
        next->folder = QFileInfo(file.absolutePath()).canonicalFilePath();
        next->contentType = m_encoding == page::Encoding::Windows1251
                                ? "text/html; charset=windows-1251"
                                : "text/html; charset=utf-8";
        next->served = m_bytes + reloadScript('/' + m_token + '/' +
                                                  kVersionNames.join(QLatin1Char('/')).toLatin1(),
                                              m_version);
    }
    m_shared->setPage(std::move(next));
}

} // namespace serve
