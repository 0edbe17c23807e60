#pragma once

#include "files/page_preview.h"
#include "serve/preview_server.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTime>
#include <QTimer>
#include <functional>
#include <memory>

class FieldSettings;
class PageActions;
class QTextDocument;
class QWidget;

// «Играть» (F5): the open page, its level joined, in the browser's one tab that reloads itself.
// The first F5 serves the page from the editor's own server (serve::PreviewServer) and opens
// the browser on it; a later one only gives the server the page again, which the open tab
// asks for twice a second and reloads, so no second tab opens. Where that tab has been closed
// (nothing has asked for a while), F5 opens it anew. After a save, while «Обновлять игру при
// сохранении» is on, the page served is replaced the same way, where F5 has served this page.
// Where the server cannot start, F5 writes a copy of the page to open instead (page_preview),
// and says why once. The server stops when the page is closed or another one opened.
class GameInBrowser : public QObject {
    Q_OBJECT

public:
    // How the server is made: its timeouts, and how it is started (giving why it could not;
    // the default, serve::PreviewServer::start()).
    struct ServerSetup {
        serve::PreviewServer::Timeouts timeouts = {};
        std::function<bool(serve::PreviewServer& server, QString& why)> start = {};
    };

    // dialogParent gives the window questions and messages go over.
    GameInBrowser(QTextDocument& text, FieldSettings& field, PageActions& page,
                  std::function<QWidget*()> dialogParent, QObject* parent);
    ~GameInBrowser() override;

    // F5.
    void play();
    // The page was saved (Ctrl+S, Ctrl+Shift+S): the tab F5 opened on it gets it, where
    // reloadsOnSave().
    void pageSaved();
    // Stops serving: the tab is refused from then on.
    void stop();

    // «Обновлять игру при сохранении», a setting kept between runs; on by default.
    [[nodiscard]] bool reloadsOnSave() const noexcept { return m_reloadsOnSave; }
    void setReloadsOnSave(bool on);

    // «Игра открыта в браузере: обновлена HH:MM:SS» while a tab shows the page; empty else.
    [[nodiscard]] QString statusText() const { return m_status; }
    // Where the page is served; empty while it is not.
    [[nodiscard]] QUrl url() const;

    // Takes effect from the next start of the server (the tests' seam).
    void setServerSetup(ServerSetup setup);

signals:
    void statusChanged(const QString& text);

private:
    [[nodiscard]] page_preview::Source source(bool guarded) const;
    // Starts the server where it does not run; false where it cannot, said once.
    [[nodiscard]] bool startServer();
    // Gives the server the text area's page, asking the save guard first where guarded;
    // false where it was not given (the join refused the grid, told where tellRefusal, or the
    // user declined the guard's question).
    bool serve(bool guarded, bool tellRefusal);
    // Today's copy of the page in a file, where the server cannot start.
    void playFromFile();
    void openInBrowser();
    [[nodiscard]] bool tabIsOpen() const;
    void showStatus();
    void pageNamed(const QString& path);

    QTextDocument& m_text;
    FieldSettings& m_field;
    PageActions& m_page;
    std::function<QWidget*()> m_dialogParent;
    ServerSetup m_setup;
    std::unique_ptr<serve::PreviewServer> m_server;
    QString m_servedPath; // the page served, empty while none is
    QTime m_updatedAt;
    // A browser sent to the page counts as its open tab until then, while it starts.
    QDeadlineTimer m_browserStarting;
    QTimer m_tabWatch; // the status line follows the tab while a page is served
    QString m_status;
    bool m_reloadsOnSave;
    bool m_fallbackTold = false;
};
