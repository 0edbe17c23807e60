#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches the listed folder and its pages: a page added, removed or renamed shows in the
// folder, one written in place in the page itself. Reports a burst of changes once, shortly
// after it settles, and at least once a second while one goes on.
class FolderWatch : public QObject {
    Q_OBJECT

public:
    // Pages watched one by one at most; beyond them only the folder is (a watch is a kernel
    // resource the user has a few thousand of).
    static constexpr int kMostPagesWatched = 1000;

    explicit FolderWatch(QObject* parent = nullptr);

    // Watches folder from now on (none: nothing).
    void watchFolder(const QString& folder);
    // The pages' paths as the folder was last listed: these are watched from now on.
    void watchPages(const QStringList& paths);

signals:
    void touched();

private:
    void somethingChanged();

    QFileSystemWatcher m_watcher;
    QString m_folder;
    QTimer m_settle;
    QElapsedTimer m_burst; // since the first change not yet reported
};
