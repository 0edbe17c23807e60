// The preview server: its answer for the page (a game page of 100 KB and the largest, 5 MB),
// the time from markChanged() to the new page in a client that asks as the tab's script does,
// the longest the calling thread's event loop (the window's) stood still while a hundred
// clients fetched pictures at once, and when a client that sends nothing is dropped (10 s).
// Run:
//   QT_QPA_PLATFORM=offscreen build/bin/serve_bench
#include "bench/polling_tab.h"
#include "serve/preview_server.h"
#include "serve/reload_script.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kClients = 100;
constexpr int kWaitMs = 30'000;

// The processor time the calling thread has used, in microseconds.
qint64 threadBusyMicroseconds()
{
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<qint64>(time.tv_sec) * 1'000'000 + time.tv_nsec / 1'000;
}

template <typename Done> bool waitUntil(Done done, int timeoutMs = kWaitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return done();
}

QByteArray pageOf(qsizetype bytes)
{
    QByteArray page("<html><head><title>Krimby</title></head><body><script>\r\n");
    const QByteArray line("urr=array (2,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,4);\r\n");
    page += line.repeated((bytes - page.size()) / line.size());
    return page + "</script></body></html>\r\n";
}

QByteArray getRequest(const QUrl& url, bool close)
{
    return "GET " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
           " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(url.port()) +
           (close ? "\r\nConnection: close\r\n\r\n" : "\r\n\r\n");
}

// A hundred connections from another thread, each asking for one picture and reading it
// whole; done() once every one has been answered and closed.
class PictureClients : public QObject {
    Q_OBJECT

public:
    void fetch(const QList<QUrl>& pictures)
    {
        m_expected = static_cast<int>(pictures.size());
        for (const QUrl& picture : pictures) {
            auto* socket = new QTcpSocket(this);
            connect(socket, &QTcpSocket::connected, socket,
                    [socket, picture] { socket->write(getRequest(picture, true)); });
            connect(socket, &QIODevice::readyRead, socket, [this, socket] {
                m_received.fetchAndAddRelaxed(static_cast<int>(socket->readAll().size()));
            });
            connect(socket, &QAbstractSocket::disconnected, socket, [this, socket] {
                socket->deleteLater();
                if (++m_closed == m_expected) {
                    emit done();
                }
            });
            socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(picture.port()));
        }
    }
    int received() const { return m_received.loadRelaxed(); }

signals:
    void done();

private:
    int m_expected = 0;
    int m_closed = 0;
    QAtomicInt m_received;
};

} // namespace

class ServeBench : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_pagePath;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pagePath = m_dir.filePath(QStringLiteral("game1.htm"));
        // A game's pictures are a few KB each; a hundred different files.
        for (int code = 0; code < kClients; ++code) {
            QFile picture(m_dir.filePath(QStringLiteral("%1.gif").arg(code)));
            QVERIFY(picture.open(QIODevice::WriteOnly));
            picture.write(QByteArray("GIF89a") + QByteArray(4 * 1024, static_cast<char>(code)));
        }
        QFile large(m_dir.filePath(QStringLiteral("large.gif")));
        QVERIFY(large.open(QIODevice::WriteOnly));
        large.write(QByteArray(1024 * 1024, 'g'));
    }

    void pageAnswer_data()
    {
        QTest::addColumn<qsizetype>("bytes");
        QTest::newRow("100 KB") << qsizetype{100 * 1024};
        QTest::newRow("5 MB") << qsizetype{5 * 1024 * 1024};
    }
    // One GET of the page over a kept connection, from the request written to the last byte
    // of the answer read.
    void pageAnswer()
    {
        QFETCH(qsizetype, bytes);
        serve::PreviewServer server;
        QVERIFY(server.start());
        server.setPage(m_pagePath, pageOf(bytes), page::Encoding::Windows1251);
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(server.url().port()));
        QVERIFY(waitUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }));
        const QByteArray request = getRequest(server.url(), false);
        qint64 answerBytes = 0;
        client.write(request);
        QVERIFY(waitUntil([&] {
            answerBytes += client.readAll().size();
            return answerBytes > bytes;
        }));
        QTest::qWait(50);
        answerBytes += client.readAll().size(); // the whole answer: its head and the script
        QBENCHMARK
        {
            client.write(request);
            qint64 read = 0;
            while (read < answerBytes) {
                if (client.bytesAvailable() == 0) {
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                }
                read += client.readAll().size();
            }
        }
    }

    // A client that asks for the version as the tab's script does, every 500 ms, and fetches
    // the page when it has changed: from markChanged() to the page read, over ten changes
    // made at moments that fall anywhere between two questions.
    void changeToNewPage()
    {
        serve::PreviewServer server;
        QVERIFY(server.start());
        server.setPage(m_pagePath, pageOf(100 * 1024), page::Encoding::Windows1251);
        QElapsedTimer sinceChange;
        std::vector<qint64> delays;
        PollingTab tab(server.url(),
                       [&](const QByteArray&) { delays.push_back(sinceChange.elapsed()); });
        tab.start();
        constexpr int kChanges = 10;
        QBENCHMARK_ONCE
        {
            for (int change = 0; change < kChanges; ++change) {
                QTest::qWait(700 + 37 * change); // a moment that wanders across the interval
                sinceChange.start();
                server.markChanged();
                QVERIFY(waitUntil([&] { return delays.size() == std::size_t(change) + 1; }));
            }
        }
        std::sort(delays.begin(), delays.end());
        qint64 sum = 0;
        for (const qint64 delay : delays) {
            sum += delay;
        }
        qInfo("markChanged() to the new page read: mean %lld ms, median %lld ms, worst %lld ms",
              sum / kChanges, delays[kChanges / 2], delays.back());
    }

    void hundredPictures_data()
    {
        QTest::addColumn<int>("connections");
        QTest::addColumn<bool>("large");
        QTest::newRow("no client: the machine's own gaps") << 0 << false;
        QTest::newRow("a hundred pictures of 4 KB") << kClients << false;
        QTest::newRow("the same picture of 1 MB a hundred times") << kClients << true;
    }
    // A hundred connections at once, from a thread of their own, while a timer ticks every
    // millisecond on the thread that owns the server (the window's): the longest time between
    // two ticks is the longest the window would have stood still. On a busy machine that is
    // also time the thread waited for a core; the processor time it spent between two ticks
    // is what the server cost it.
    void hundredPictures()
    {
        QFETCH(int, connections);
        QFETCH(bool, large);
        serve::PreviewServer server;
        QVERIFY(server.start());
        server.setPage(m_pagePath, pageOf(100 * 1024), page::Encoding::Windows1251);
        QList<QUrl> pictures;
        for (int code = 0; code < connections; ++code) {
            pictures.append(server.url().resolved(
                QUrl(large ? QStringLiteral("large.gif") : QStringLiteral("%1.gif").arg(code))));
        }
        QThread thread;
        PictureClients clients;
        clients.moveToThread(&thread);
        thread.start();
        bool finished = false;
        connect(&clients, &PictureClients::done, this, [&finished] { finished = true; });

        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        qint64 lastBusy = 0;
        qint64 longestBusy = 0;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(1);
        connect(&ticks, &QTimer::timeout, this, [&] {
            longestGap = std::max(longestGap, sinceTick.restart());
            const qint64 busy = threadBusyMicroseconds();
            longestBusy = std::max(longestBusy, busy - lastBusy);
            lastBusy = busy;
        });
        QElapsedTimer clock;
        QBENCHMARK_ONCE
        {
            sinceTick.start();
            lastBusy = threadBusyMicroseconds();
            ticks.start();
            clock.start();
            if (pictures.isEmpty()) {
                QTest::qWait(1'000);
            } else {
                QMetaObject::invokeMethod(&clients,
                                          [&clients, pictures] { clients.fetch(pictures); });
                QVERIFY(waitUntil([&] { return finished; }));
            }
            ticks.stop();
        }
        thread.quit();
        thread.wait();
        qInfo("%d answers, %d KB in all, in %lld ms; the event loop's longest gap: %lld ms, "
              "of which the thread was busy at most %.1f ms",
              connections, clients.received() / 1024, clock.elapsed(), longestGap,
              static_cast<double>(longestBusy) / 1000.0);
    }

    // The one real check of the time allowed: a client that connects and sends nothing.
    void silentClientDropped()
    {
        serve::PreviewServer server;
        QVERIFY(server.start());
        server.setPage(m_pagePath, pageOf(1024), page::Encoding::Utf8);
        QTcpSocket client;
        QElapsedTimer clock;
        QBENCHMARK_ONCE
        {
            client.connectToHost(QHostAddress::LocalHost,
                                 static_cast<quint16>(server.url().port()));
            QVERIFY(waitUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }));
            clock.start();
            QVERIFY(waitUntil([&] { return client.state() == QAbstractSocket::UnconnectedState; },
                              20'000));
        }
        qInfo("a silent client was dropped after %lld ms", clock.elapsed());
    }
};

QTEST_MAIN(ServeBench)
#include "serve_bench.moc"
