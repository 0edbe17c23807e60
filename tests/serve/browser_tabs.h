#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// Headless Chromium as the reload tests drive it: started on a page, its tabs read from its
// DevTools list.
namespace browser_tabs {

struct Tab {
    QString id;
    QString title;
};

// Makes the game's folder, a Cyrillic name with a blank, in parent: it holds game.js, which
// defines the `array` the level's line calls and must be served beside the page. Gives its
// path, empty where it could not be made.
[[nodiscard]] QString gameFolder(const QString& parent);

// The browser's tabs (its targets of type "page"), from its DevTools list.
[[nodiscard]] QList<Tab> tabsOf(QNetworkAccessManager& network, quint16 devToolsPort);

// Headless Chromium showing url, with its DevTools on a port it picks, in profile; killed
// with every helper process it started when it goes, its messages printed where the test
// failed.
class Browser {
public:
    Browser(const QUrl& url, const QString& profile);
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    [[nodiscard]] bool hasEnded() const { return m_process.state() == QProcess::NotRunning; }
    // The DevTools port, once the browser has written it into its profile; 0 until then.
    [[nodiscard]] quint16 devToolsPort() const;

private:
    [[nodiscard]] QString logPath() const;

    QString m_profile;
    QProcess m_process;
};

} // namespace browser_tabs
