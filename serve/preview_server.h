#pragma once

#include "page/page_format.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>

class QHttpServerRequest;
class QTcpSocket;

namespace serve {

class GuardedTcpServer;

// The game's page served to the browser by the editor itself, so that one tab shows it and
// reloads itself whenever the level changes:
//   http://127.0.0.1:PORT/TOKEN/game1.htm   the page, with a script at its end that asks
//   http://127.0.0.1:PORT/TOKEN/__krimby/version   twice a second, and reloads on a change
//   http://127.0.0.1:PORT/TOKEN/1.gif       the files of the page's folder, read-only.
// It listens on 127.0.0.1 alone, on a port the system picks; TOKEN is 128 random bits from
// the system's source, new at every start and for every other page, and without it every
// answer is 404. GET and HEAD only. Everything runs on the event loop of the thread it
// lives in: no answer waits for a slow client.
class PreviewServer : public QObject {
    Q_OBJECT

public:
    struct Timeouts {
        // A connection must bring a whole request this soon after it opens, and the next one
        // this soon after the last; else it is dropped.
        std::chrono::milliseconds request{10'000};
        // A tab that has not asked for the version for this long is taken for closed.
        std::chrono::milliseconds tab{3'000};
    };

    explicit PreviewServer(QObject* parent = nullptr);
    explicit PreviewServer(Timeouts timeouts, QObject* parent = nullptr);
    ~PreviewServer() override;

    // Listens with a new token (true at once where it already does). False where it cannot,
    // errorString() then saying why.
    [[nodiscard]] bool start();
    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] QString errorString() const;
    // Closes every connection and forgets the page; start() begins anew.
    void stop();

    // The page to serve: its file (whose folder is served beside it, and whose name is the
    // page's in the URL) and its bytes as the browser is to get them, in encoding (named in
    // the Content-Type). Another page than the last gets a new token, so a tab of the last
    // is refused from then on; the same page only gets the new bytes, and the tab is told of
    // them by markChanged().
    void setPage(const QString& pagePath, const QByteArray& bytes, page::Encoding encoding);
    // The level changed: the open tab reloads the page at its next question.
    void markChanged();

    // Where the browser is to open the page; empty until the server runs with a page.
    [[nodiscard]] QUrl url() const;
    // Whether a tab has asked for the version within Timeouts::tab: a tab is open.
    [[nodiscard]] bool isTabOpen() const;

signals:
    // The page itself was given to a browser (opened or reloaded), after a GET.
    void pageServed();

private:
    class Http;

    void answer(const QHttpServerRequest& request, QTcpSocket* socket);
    void renewToken();
    void composeServedPage();

    Timeouts m_timeouts;
    Http* m_http = nullptr;                 // a child of this while it runs
    GuardedTcpServer* m_listener = nullptr; // a child of m_http
    QString m_error;
    QByteArray m_token;
    QString m_pagePath;
    QString m_fileName;
    QString m_folder; // canonical; empty where the folder is gone
    QByteArray m_bytes;
    QByteArray m_contentType;
    QByteArray m_served; // m_bytes with the reload script
    quint64 m_version = 1;
    QElapsedTimer m_lastAsked;
};

} // namespace serve
