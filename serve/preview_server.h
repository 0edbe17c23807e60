#pragma once

#include "page/page_format.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <memory>

namespace serve {

// The game's page served to the browser by the editor itself, so that one tab shows it and
// reloads itself whenever the level changes:
//   http://127.0.0.1:PORT/TOKEN/game1.htm          the page, with a script at its end that
//   http://127.0.0.1:PORT/TOKEN/__krimby/version   asks for this twice a second and reloads
//                                                  the tab when it changes;
//   http://127.0.0.1:PORT/TOKEN/1.gif              the files of the page's folder, read-only.
// It listens on 127.0.0.1 alone, on a port the system picks; TOKEN is 128 random bits from
// the system's source, new at every start and for every other page, and without it every
// answer is 404. GET and HEAD only.
//
// The connections are served on a thread of the server's own, every read and write on its
// event loop, so that no client, however many or slow, holds up the thread that calls it.
// Every function here is for that calling thread alone, and pageServed() arrives there.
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
    struct Shared;
    class Connections;

    void renewToken();
    void publish();

    Timeouts m_timeouts;
    std::shared_ptr<Shared> m_shared; // what the server's thread answers from
    QThread m_thread;
    QObject* m_home = nullptr; // lives in m_thread while it runs, holding its connections
    quint16 m_port = 0;
    QString m_error;
    QByteArray m_token;
    QString m_pagePath;
    QByteArray m_bytes;
    page::Encoding m_encoding = page::Encoding::Utf8;
    quint64 m_version = 1;
};

} // namespace serve
