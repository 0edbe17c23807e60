/*
 * Merges QFileSystemWatcher's folder and file signals into one touched() signal for each burst of
 * changes. Every change restarts a single-shot settle timer. A QElapsedTimer running from the
 * first change not yet reported shortens that wait, so a report comes no later than kLongestWaitMs
 * after the burst began. watchFolder() drops every watched path and any pending report, while
 * watchPages() adjusts only the watched files.
 */
#include "window/levels/folder_watch.h"

#include <QFileInfo>
#include <QSet>

namespace {

constexpr int kSettleMs = 250;
constexpr int kLongestWaitMs = 1000;

} // namespace

FolderWatch::FolderWatch(QObject* parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    // Invalidating the burst means the next change starts a new one, with its full settle time.
    connect(&m_settle, &QTimer::timeout, this, [this] {
        m_burst.invalidate();
        emit touched();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &FolderWatch::somethingChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FolderWatch::somethingChanged);
}

void FolderWatch::watchFolder(const QString& folder)
{
    // Files are removed as well as directories: the previous folder's pages stop being watched
    // until watchPages() lists the new ones.
    if (const QStringList watched = m_watcher.files() + m_watcher.directories();
        !watched.isEmpty()) {
        m_watcher.removePaths(watched);
    }
    m_settle.stop();
    m_burst.invalidate();
    m_folder = folder;
    if (!folder.isEmpty()) {
        m_watcher.addPath(folder);
    }
}

void FolderWatch::watchPages(const QStringList& paths)
{
    const QStringList watchedNow = m_watcher.files();
    // Only the first kMostPagesWatched paths are watched one by one; later pages are seen only
    // through the folder.
    const QSet<QString> wanted(
        paths.begin(), paths.begin() + std::min<qsizetype>(paths.size(), kMostPagesWatched));
    QStringList gone;
    for (const QString& path : watchedNow) {
        if (!wanted.contains(path)) {
            gone << path;
        }
    }
    if (!gone.isEmpty()) {
        m_watcher.removePaths(gone);
    }
    const QSet<QString> watched(watchedNow.begin(), watchedNow.end());
    QStringList added;
    for (const QString& path : wanted) {
        // One the user may not read cannot be watched either, and the watcher would say so.
        if (!watched.contains(path) && QFileInfo(path).isReadable()) {
            added << path;
        }
    }
    if (!added.isEmpty()) {
        // A page that cannot be watched (a FIFO, one gone meanwhile) is only not watched.
        (void)m_watcher.addPaths(added);
    }
}

void FolderWatch::somethingChanged()
{
    if (!m_burst.isValid()) {
        m_burst.start();
    }
    // Example: the first change at 0 ms waits min(250, 1000) = 250 ms. If changes keep coming, one
    // at 900 ms waits min(250, 100) = 100 ms, so the report fires at 1000 ms. If more than 1000 ms
    // have passed, the wait is clamped to 0.
    const qint64 waited = m_burst.elapsed();
    m_settle.start(static_cast<int>(
        std::max<qint64>(0, std::min<qint64>(kSettleMs, kLongestWaitMs - waited))));
}
