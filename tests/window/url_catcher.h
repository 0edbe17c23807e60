#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Catches the URLs the window hands to the system's browser, once installed with
// QDesktopServices::setUrlHandler(scheme, catcher, "open").
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};
