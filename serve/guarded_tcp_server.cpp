#include "serve/guarded_tcp_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace serve {
namespace {

// The request line and the header block with room for their line breaks; a request that has
// brought more without ending is refused before it is parsed.
constexpr qint64 kMaxRequestBytes = kMaxUrlBytes + kMaxHeaderBytes + 1024;
// The socket reads no more than this from the system before the request is handled, so
// that what a connection costs stays bounded even before it is refused.
constexpr qint64 kReadBufferBytes = kMaxRequestBytes + 4096;
constexpr int kBacklog = 256;

// Watches one connection. Its slot for new bytes is connected before the HTTP server's, so
// it counts them before they are parsed: the HTTP server reads all it is given each time,
// and the count starts again when a request has been read whole (requestRead).
class ConnectionGuard : public QObject {
    Q_OBJECT

public:
    ConnectionGuard(QTcpSocket& socket, std::chrono::milliseconds timeout)
        : QObject(&socket), m_socket(socket)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer); // a coarse one may end it 5 % early
        m_timer.setInterval(timeout);
        connect(&m_timer, &QTimer::timeout, &m_socket, &QAbstractSocket::abort);
        connect(&m_socket, &QIODevice::readyRead, this, &ConnectionGuard::bytesArrived);
        m_timer.start();
    }

    void requestRead()
    {
        m_received = 0;
        m_timer.start();
    }

private:
    void bytesArrived()
    {
        m_received += m_socket.bytesAvailable();
        if (m_received <= kMaxRequestBytes) {
            return;
        }
        // Nothing more is read: the HTTP server's slot, next in line, is not called either.
        disconnect(&m_socket, &QIODevice::readyRead, nullptr, nullptr);
        m_socket.write("HTTP/1.1 431 Request Header Fields Too Large\r\n"
                       "Content-Length: 0\r\nConnection: close\r\n\r\n");
        m_socket.disconnectFromHost();
    }

    QTcpSocket& m_socket;
    QTimer m_timer;
    qint64 m_received = 0;
};

} // namespace

GuardedTcpServer::GuardedTcpServer(std::chrono::milliseconds requestTimeout, QObject* parent)
    : QTcpServer(parent), m_requestTimeout(requestTimeout)
{
    // Connections the system accepts before they are taken: past them a client's attempt is
    // dropped and repeated a second later. A hundred at once must all get through.
    setListenBacklogSize(kBacklog);
}

void GuardedTcpServer::requestRead(QTcpSocket* socket)
{
    if (auto* guard = socket->findChild<ConnectionGuard*>(QString(), Qt::FindDirectChildrenOnly)) {
        guard->requestRead();
    }
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setReadBufferSize(kReadBufferBytes);
    new ConnectionGuard(*socket, m_requestTimeout);
    addPendingConnection(socket);
}

} // namespace serve

#include "guarded_tcp_server.moc"
