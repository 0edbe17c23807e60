#pragma once

#include <QTcpServer>
#include <chrono>

class QTcpSocket;

// The listening side of the preview server. Qt's HTTP server reads whatever a client sends,
// for as long as it sends it: each connection made here is watched before the HTTP server
// reads it, and dropped where its request grows past the limits or does not arrive in time.
namespace serve {

// A request line with its URL, and the header block after it, may be this long.
inline constexpr qint64 kMaxUrlBytes = 8 * 1024;
inline constexpr qint64 kMaxHeaderBytes = 64 * 1024;

class GuardedTcpServer : public QTcpServer {
    Q_OBJECT

public:
    // A connection must bring a whole request within requestTimeout of opening, and the next
    // one within requestTimeout of the last.
    GuardedTcpServer(std::chrono::milliseconds requestTimeout, QObject* parent = nullptr);

    // The request that socket (one of this server's) sent has been read whole: the limits
    // start again for the next.
    static void requestRead(QTcpSocket* socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    std::chrono::milliseconds m_requestTimeout;
};

} // namespace serve
