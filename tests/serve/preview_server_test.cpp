// The preview server over real connections: what it serves, every request it refuses (one
// table), its token, the tab's questions, and the limits on slow and on many clients.
#include "serve/preview_server.h"
#include "serve/served_file.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using serve::PreviewServer;

constexpr int kWaitMs = 10'000;
constexpr auto kShortRequestTimeout = 300ms;

// The page as the editor gives it to the server, Windows-1251 («Кримбы»): the served bytes,
// not the file of that name on disk, which holds something else.
const QByteArray kPage("<html>\r\n<p>\xCA\xF0\xE8\xEC\xE1\xFB</p>\r\nurr=array (2,4,999);\r\n");
const QByteArray kPageOnDisk("<html>the page as it was last saved</html>");

struct Reply {
    int status = 0; // 0: no answer (the connection was refused or broke)
    QByteArray contentType;
    qint64 contentLength = -1;
    QByteArray body;
};

// A GET or HEAD of url by Qt's own HTTP client, waited for on the event loop (the server
// answers on the same loop).
Reply fetch(QNetworkAccessManager& network, const QUrl& url, bool head = false)
{
    const QNetworkRequest request(url);
    std::unique_ptr<QNetworkReply> reply(head ? network.head(request) : network.get(request));
    if (!reply->isFinished()) {
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!finished.wait(kWaitMs)) {
            return {};
        }
    }
    return {.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            .contentType = reply->rawHeader("Content-Type"),
            .contentLength = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(),
            .body = reply->readAll()};
}

// Runs the event loop until done() or kWaitMs have passed.
template <typename Done> bool waitUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < kWaitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return done();
}

// A raw connection: bytes are sent exactly as written, with no client to tidy them first.
class RawClient {
public:
    explicit RawClient(quint16 port)
    {
        QObject::connect(&m_socket, &QIODevice::readyRead,
                         [this] { m_received += m_socket.readAll(); });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }

    bool connected()
    {
        return waitUntil([this] { return m_socket.state() != QAbstractSocket::ConnectingState; }) &&
               m_socket.state() == QAbstractSocket::ConnectedState;
    }
    void send(const QByteArray& bytes) { m_socket.write(bytes); }
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Waits for the server to close the connection; false where it keeps it open.
    bool waitForClose()
    {
        return waitUntil([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; });
    }
    const QByteArray& received() const { return m_received; }
    // The status of the first answer; 0 where none came.
    int status() const
    {
        return m_received.startsWith("HTTP/1.1 ") ? m_received.mid(9, 3).toInt() : 0;
    }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

QByteArray request(const QByteArray& method, const QByteArray& target,
                   const QByteArray& headers = "Host: {host}\r\n")
{
    return method + ' ' + target + " HTTP/1.1\r\n" + headers + "Connection: close\r\n\r\n";
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString tokenOf(const QUrl& url)
{
    return url.path().section(QLatin1Char('/'), 1, 1);
}

QUrl besidePage(const QUrl& page, const QString& path)
{
    return page.resolved(QUrl(path));
}

} // namespace

class PreviewServerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_folder; // the game's folder
    QString m_pagePath;
    std::unique_ptr<PreviewServer> m_server;
    QNetworkAccessManager m_network;

    QString file(const QString& name) const { return QDir(m_folder).filePath(name); }

    void startServer(PreviewServer::Timeouts timeouts = {})
    {
        m_server = std::make_unique<PreviewServer>(timeouts);
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        m_server->setPage(m_pagePath, kPage, page::Encoding::Windows1251);
        QVERIFY(m_server->url().isValid());
    }
    quint16 port() const { return static_cast<quint16>(m_server->url().port()); }
    QByteArray filledIn(QByteArray bytes) const
    {
        return bytes.replace("{token}", tokenOf(m_server->url()).toLatin1())
            .replace("{host}", "127.0.0.1:" + QByteArray::number(port()));
    }
    Reply get(const QString& path, bool head = false)
    {
        return fetch(m_network, besidePage(m_server->url(), path), head);
    }

private slots:
    // The game's folder, with a picture of each kind, a script, a style sheet, another page,
    // a sub-folder, a Cyrillic name, and what must not be served: a hidden file, links out of
    // the folder, a pipe, a file over the size cap, and a secret beside the folder.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("Кримбы игра"));
        QVERIFY(QDir().mkpath(QDir(m_folder).filePath(QStringLiteral("sub"))));
        m_pagePath = file(QStringLiteral("game1.htm"));
        const std::vector<std::pair<QString, QByteArray>> files{
            {QStringLiteral("game1.htm"), kPageOnDisk},
            {QStringLiteral("1.gif"), QByteArray("GIF89a one")},
            {QStringLiteral("2.png"), QByteArray("\x89PNG two")},
            {QStringLiteral("3.jpg"), QByteArray("\xFF\xD8\xFF three")},
            {QStringLiteral("game.js"), QByteArray("var game = 1;")},
            {QStringLiteral("style.css"), QByteArray("body { margin: 0 }")},
            {QStringLiteral("other.htm"), QByteArray("<html>another page</html>")},
            {QStringLiteral("sub/4.gif"), QByteArray("GIF89a four")},
            {QStringLiteral("Жук.gif"), QByteArray("GIF89a bug")},
            {QStringLiteral("Sound.WAV"), QByteArray("RIFF")},
            {QStringLiteral(".hidden"), QByteArray("hidden")},
        };
        for (const auto& [name, bytes] : files) {
            QVERIFY(writeFile(file(name), bytes));
        }
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("secret.txt")), "secret"));
        QVERIFY(QFile::link(file(QStringLiteral("1.gif")), file(QStringLiteral("inside.gif"))));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("secret.txt")),
                            file(QStringLiteral("out.txt"))));
        QVERIFY(QFile::link(m_dir.path(), file(QStringLiteral("up"))));
        QVERIFY(::mkfifo(QFile::encodeName(file(QStringLiteral("pipe.gif"))).constData(), 0600) ==
                0);
        QFile huge(file(QStringLiteral("huge.gif")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(serve::kMaxServedFileBytes + 1)); // sparse: nothing is written
    }

    void init() { startServer(); }
    void cleanup() { m_server.reset(); }

    void servesThePageAndItsFolder_data()
    {
        QTest::addColumn<QString>("path"); // after the token, as a browser writes it
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("file"); // the file it must be, byte for byte
        const auto row = [](const char* path, const char* type, const QString& file) {
            QTest::newRow(path) << QString::fromUtf8(path) << QByteArray(type) << file;
        };
        row("1.gif", "image/gif", QStringLiteral("1.gif"));
        row("2.png", "image/png", QStringLiteral("2.png"));
        row("3.jpg", "image/jpeg", QStringLiteral("3.jpg"));
        row("game.js", "text/javascript", QStringLiteral("game.js"));
        row("style.css", "text/css", QStringLiteral("style.css"));
        row("other.htm", "text/html", QStringLiteral("other.htm"));
        row("sub/4.gif", "image/gif", QStringLiteral("sub/4.gif"));
        row("%D0%96%D1%83%D0%BA.gif", "image/gif", QStringLiteral("Жук.gif"));
        row("Sound.WAV", "audio/wav", QStringLiteral("Sound.WAV"));
        row("inside.gif", "image/gif", QStringLiteral("1.gif")); // a link within the folder
    }
    void servesThePageAndItsFolder()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, file);
        const Reply reply = get(path);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.contentType, contentType);
        QCOMPARE(reply.body, contents(this->file(file)));
    }

    // The page is the bytes the editor gave, in their own encoding, with the reload script
    // at their end; HEAD gives the same head without the body.
    void servesTheGivenPage()
    {
        const Reply page = fetch(m_network, m_server->url());
        QCOMPARE(page.status, 200);
        QCOMPARE(page.contentType, QByteArray("text/html; charset=windows-1251"));
        QVERIFY(page.body.startsWith(kPage));
        const QByteArray script = page.body.sliced(kPage.size());
        QVERIFY(script.trimmed().startsWith("<script>"));
        QVERIFY(script.contains('/' + tokenOf(m_server->url()).toLatin1() + "/__krimby/version"));

        const Reply head = fetch(m_network, m_server->url(), true);
        QCOMPARE(head.status, 200);
        QCOMPARE(head.contentLength, page.body.size());
        QVERIFY(head.body.isEmpty());
        const Reply picture = get(QStringLiteral("2.png"), true);
        QCOMPARE(picture.contentLength, contents(file(QStringLiteral("2.png"))).size());
        QVERIFY(picture.body.isEmpty());

        m_server->setPage(m_pagePath, "<html>UTF-8</html>", page::Encoding::Utf8);
        QCOMPARE(fetch(m_network, m_server->url()).contentType,
                 QByteArray("text/html; charset=utf-8"));
    }

    void refusesRequests_data()
    {
        QTest::addColumn<QByteArray>("request"); // {token} and {host} are filled in
        QTest::addColumn<QList<int>>("answers"); // any of them; 0: closed without an answer
        const QList<int> notFound{404};
        const QList<int> malformed{400};
        const QList<int> methodNotAllowed{405};
        const QList<int> tooLarge{431, 0};
        const auto get = [](const QByteArray& target) { return request("GET", target); };
        const auto row = [](const char* name, const QByteArray& request,
                            const QList<int>& answers) {
            QTest::newRow(name) << request << answers;
        };

        row("no token", get("/game1.htm"), notFound);
        row("no token, the version", get("/__krimby/version"), notFound);
        row("a wrong token", get("/0123456789abcdef0123456789abcdef/game1.htm"), notFound);
        row("the token and more", get("/{token}0/game1.htm"), notFound);
        row("the token alone", get("/{token}"), notFound);
        row("../ without the token", get("/../game1.htm"), notFound);
        row("no token, POST", request("POST", "/game1.htm"), notFound);

        for (const char* method : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH", "TRACE", "BREW"}) {
            row(method, request(method, "/{token}/game1.htm"), methodNotAllowed);
        }

        row("..", get("/{token}/../secret.txt"), malformed);
        row("%2e%2e", get("/{token}/%2e%2e/secret.txt"), malformed);
        row("%2E%2e", get("/{token}/%2E%2e/secret.txt"), malformed);
        row(".%2E", get("/{token}/.%2E/secret.txt"), malformed);
        row(".. from a sub-folder", get("/{token}/sub/../../secret.txt"), malformed);
        row(".. staying inside", get("/{token}/sub/%2e%2e/1.gif"), malformed);
        row(".", get("/{token}/./1.gif"), malformed);
        // Decoded once: the name "%2e%2e", which no file has.
        row("%252e%252e", get("/{token}/%252e%252e/secret.txt"), notFound);
        row("an absolute path", get("/{token}//etc/passwd"), malformed);
        row("an absolute path, encoded", get("/{token}/%2Fetc%2Fpasswd"), malformed);
        row("an encoded slash", get("/{token}/sub/%2E%2E%2Fgame.js"), malformed);
        row("a drive", get("/{token}/C:/Windows/win.ini"), malformed);
        row("a drive, encoded", get("/{token}/C%3A%5CWindows%5Cwin.ini"), malformed);
        row("backslashes", get("/{token}/..\\secret.txt"), malformed);
        row("backslashes, encoded", get("/{token}/sub%5C..%5C..%5Csecret.txt"), malformed);
        row("NUL", get("/{token}/1.gif%00.htm"), malformed);
        row("not UTF-8", get("/{token}/%FF.gif"), malformed);
        row("a folder", get("/{token}/sub"), notFound);
        row("a folder, its listing", get("/{token}/sub/"), malformed);
        row("a link out of the folder", get("/{token}/out.txt"), notFound);
        row("through a linked folder", get("/{token}/up/secret.txt"), notFound);
        row("a hidden file", get("/{token}/.hidden"), notFound);
        row("a pipe", get("/{token}/pipe.gif"), notFound);
        row("no such file", get("/{token}/5.gif"), notFound);
        row("a file over the cap", get("/{token}/huge.gif"), QList<int>{403});

        // The token is in the path, but the request came for another host.
        row("another Host", request("GET", "/{token}/game1.htm", "Host: evil.example\r\n"),
            QList<int>{421});
        row("localhost", request("GET", "/{token}/game1.htm", "Host: localhost\r\n"),
            QList<int>{421});
        row("no Host", request("GET", "/{token}/game1.htm", ""), QList<int>{421});

        // "/", 32 digits of the token, "/": a name of 8 KB - 34 bytes makes a URL of 8 KB.
        row("a URL of 8 KB: not too long", get("/{token}/" + QByteArray(8 * 1024 - 34, 'a')),
            notFound);
        row("a URL over 8 KB", get("/{token}/" + QByteArray(8 * 1024 - 33, 'a')), QList<int>{414});
        row("a URL of 1 MB", get("/{token}/" + QByteArray(1024 * 1024, 'a')), tooLarge);
        row("a header block over 64 KB",
            request("GET", "/{token}/1.gif",
                    "Host: {host}\r\nX-Filler: " + QByteArray(64 * 1024, 'a') + "\r\n"),
            QList<int>{431});
        row("a header block of 1 MB",
            request("GET", "/{token}/1.gif",
                    "Host: {host}\r\n" + QByteArray("X-Filler: aaaaaaaa\r\n").repeated(50'000)),
            tooLarge);
        row("a body of 1 MB",
            request("POST", "/{token}/game1.htm", "Host: {host}\r\nContent-Length: 1048576\r\n") +
                QByteArray(1024 * 1024, 'a'),
            tooLarge);
    }
    void refusesRequests()
    {
        QFETCH(QByteArray, request);
        QFETCH(QList<int>, answers);
        RawClient client(port());
        QVERIFY(client.connected());
        client.send(filledIn(request));
        QVERIFY(client.waitForClose());
        QVERIFY2(answers.contains(client.status()),
                 qPrintable(QStringLiteral("answered: ") +
                            QString::fromLatin1(client.received().left(80))));
    }

    // 128 random bits, new at every start and for another page; the same page keeps it.
    void tokenIsNewForEveryStartAndPage()
    {
        const QUrl first = m_server->url();
        QVERIFY(
            QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(tokenOf(first)).hasMatch());
        m_server->setPage(m_pagePath, "<html>saved again</html>", page::Encoding::Windows1251);
        QCOMPARE(m_server->url(), first);

        const QString other = file(QStringLiteral("other.htm"));
        m_server->setPage(other, "<html>the other page</html>", page::Encoding::Utf8);
        const QUrl second = m_server->url();
        QCOMPARE(second.fileName(), QStringLiteral("other.htm"));
        QVERIFY(tokenOf(second) != tokenOf(first));
        QCOMPARE(fetch(m_network, first).status, 404);
        QCOMPARE(fetch(m_network, besidePage(first, QStringLiteral("__krimby/version"))).status,
                 404);
        QCOMPARE(fetch(m_network, besidePage(first, QStringLiteral("1.gif"))).status, 404);
        QCOMPARE(fetch(m_network, second).status, 200);

        m_server->stop();
        QVERIFY(m_server->url().isEmpty());
        QCOMPARE(fetch(m_network, second).status, 0); // nothing listens
        QVERIFY(m_server->start());
        m_server->setPage(other, "<html>the other page</html>", page::Encoding::Utf8);
        QVERIFY(tokenOf(m_server->url()) != tokenOf(second));
        QCOMPARE(fetch(m_network, m_server->url()).status, 200);
    }

    void listensOnLoopbackOnly()
    {
        QCOMPARE(m_server->url().host(), QStringLiteral("127.0.0.1"));
        QList<QHostAddress> others{QHostAddress(QHostAddress::LocalHostIPv6)};
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (!address.isLoopback() && !address.isLinkLocal()) {
                others.append(address);
            }
        }
        for (const QHostAddress& address : others) {
            QTcpSocket socket;
            socket.connectToHost(address, port());
            QVERIFY(waitUntil([&] { return socket.state() != QAbstractSocket::ConnectingState; }));
            QVERIFY2(socket.state() != QAbstractSocket::ConnectedState,
                     qPrintable(address.toString()));
        }
    }

    // Only markChanged() changes the version the tab asks for; new bytes of the same page are
    // served at once, at the same address.
    void versionChangesWithMarkChanged()
    {
        const QUrl version = besidePage(m_server->url(), QStringLiteral("__krimby/version"));
        const Reply before = fetch(m_network, version);
        QCOMPARE(before.status, 200);
        m_server->setPage(m_pagePath, "<html>one cell changed</html>", page::Encoding::Utf8);
        QCOMPARE(fetch(m_network, version).body, before.body);
        QVERIFY(fetch(m_network, m_server->url()).body.startsWith("<html>one cell changed</html>"));
        m_server->markChanged();
        const Reply after = fetch(m_network, version);
        QCOMPARE(after.status, 200);
        QVERIFY(after.body != before.body);
        QCOMPARE(besidePage(m_server->url(), QStringLiteral("__krimby/version")), version);
    }

    void tabIsOpenWhileItAsks()
    {
        startServer({.tab = 200ms});
        QVERIFY(!m_server->isTabOpen());
        QCOMPARE(get(QStringLiteral("1.gif")).status, 200); // a picture is no question
        QCOMPARE(fetch(m_network, m_server->url()).status, 200);
        QVERIFY(!m_server->isTabOpen());
        QCOMPARE(get(QStringLiteral("__krimby/version")).status, 200);
        QVERIFY(m_server->isTabOpen());
        QTRY_VERIFY_WITH_TIMEOUT(!m_server->isTabOpen(), kWaitMs);
    }

    // Signalled on this thread, once for each GET of the page, for nothing else.
    void pageServedIsSignalledForThePageOnly()
    {
        QSignalSpy served(m_server.get(), &PreviewServer::pageServed);
        QCOMPARE(get(QStringLiteral("1.gif")).status, 200);
        QCOMPARE(get(QStringLiteral("__krimby/version")).status, 200);
        QCOMPARE(fetch(m_network, m_server->url(), true).status, 200);
        QCOMPARE(fetch(m_network, m_server->url()).status, 200);
        QTRY_COMPARE(served.count(), 1);
        QTest::qWait(100); // and no other is on its way
        QCOMPARE(served.count(), 1);
    }

    void dropsSlowClients_data()
    {
        QTest::addColumn<QByteArray>("start"); // sent at once
        QTest::addColumn<bool>("trickle");     // then a byte of a header every 50 ms
        QTest::newRow("nothing sent") << QByteArray() << false;
        QTest::newRow("half a request line") << QByteArray("GET /{token}/1.g") << false;
        QTest::newRow("a header block without its end")
            << QByteArray("GET /{token}/1.gif HTTP/1.1\r\nHost: {host}\r\n") << false;
        QTest::newRow("a header sent a byte at a time")
            << QByteArray("GET /{token}/1.gif HTTP/1.1\r\nHost: {host}\r\nX-Slow: ") << true;
    }
    void dropsSlowClients()
    {
        QFETCH(QByteArray, start);
        QFETCH(bool, trickle);
        startServer({.request = kShortRequestTimeout});
        RawClient client(port());
        QVERIFY(client.connected());
        QElapsedTimer clock;
        clock.start();
        client.send(filledIn(start));
        QTimer drip;
        QObject::connect(&drip, &QTimer::timeout, [&client] { client.send("a"); });
        if (trickle) {
            drip.start(50);
        }
        QVERIFY(client.waitForClose());
        // Not before its time, which the server counts from a moment before this clock starts.
        QVERIFY(clock.elapsed() >= kShortRequestTimeout.count() * 9 / 10);
        QCOMPARE(client.received(), QByteArray());
    }

    // The time allowed runs from the last request: a tab that asks more often than that keeps
    // its connection however long it stays.
    void keepsAClientThatAsksInTime()
    {
        startServer({.request = kShortRequestTimeout});
        RawClient client(port());
        QVERIFY(client.connected());
        const QByteArray question =
            filledIn("HEAD /{token}/__krimby/version HTTP/1.1\r\nHost: {host}\r\n\r\n");
        constexpr int kQuestions = 6; // over 1 s in all, three times the time allowed
        for (int asked = 1; asked <= kQuestions; ++asked) {
            client.send(question);
            QVERIFY(waitUntil([&] { return client.received().count("\r\n\r\n") == asked; }));
            QTest::qWait(static_cast<int>(kShortRequestTimeout.count() * 2 / 3));
            QVERIFY(client.isOpen());
        }
        QCOMPARE(client.received().count("HTTP/1.1 200"), kQuestions);
    }

    // A hundred connections that never finish their request hold up no one else.
    void slowConnectionsDoNotHoldUpOthers()
    {
        std::vector<std::unique_ptr<RawClient>> slow;
        for (int i = 0; i < 100; ++i) {
            slow.push_back(std::make_unique<RawClient>(port()));
            QVERIFY(slow.back()->connected());
            slow.back()->send(filledIn("GET /{token}/1.g"));
        }
        QCOMPARE(fetch(m_network, m_server->url()).status, 200);
        QCOMPARE(get(QStringLiteral("2.png")).status, 200);
        for (const auto& client : slow) {
            QVERIFY(client->isOpen());
        }
    }

    void answersAHundredRequestsAtOnce()
    {
        const QByteArray picture = contents(file(QStringLiteral("3.jpg")));
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < 100; ++i) {
            clients.push_back(std::make_unique<RawClient>(port()));
        }
        for (const auto& client : clients) {
            QVERIFY(client->connected());
            client->send(filledIn(request("GET", "/{token}/3.jpg")));
        }
        for (const auto& client : clients) {
            QVERIFY(client->waitForClose());
            QCOMPARE(client->status(), 200);
            QVERIFY(client->received().endsWith(picture));
        }
    }
};

QTEST_MAIN(PreviewServerTest)
#include "preview_server_test.moc"
