#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches one file, also across the atomic replace that editors do (a new file renamed over
// the old one): its folder is watched too, and the file again whenever it reappears.
// Reports a burst of changes once, shortly after it settles.
class PageWatcher : public QObject {
    Q_OBJECT

public:
    explicit PageWatcher(QObject* parent = nullptr);

    // Watches path from now on instead of what was watched; an empty path watches nothing.
    void watch(const QString& path);

signals:
    // The file, or something beside it, changed: whether its bytes did is for the listener.
    void touched();

private:
    void somethingChanged();

    QFileSystemWatcher m_watcher;
    QString m_path;
    QTimer m_settle;
};
