#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// Catches the URLs the window hands to the system's browser, once installed: the served
// page's (http) and the copy's in a file (file). Installed with
// QDesktopServices::setUrlHandler(scheme, catcher, "open") for one scheme alone.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

    // Catches both schemes from now on.
    void install()
    {
        for (const QString& scheme : schemes()) {
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }
    // Leaves both to the system again.
    static void uninstall()
    {
        for (const QString& scheme : schemes()) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

public slots:
    void open(const QUrl& url) { urls.append(url); }

private:
    static QList<QString> schemes() { return {QStringLiteral("http"), QStringLiteral("file")}; }
};
