#include "files/page_watcher.h"

#include <QFileInfo>

namespace {

// A writer's burst of small writes is reported as one change.
constexpr int kSettleMs = 100;

} // namespace

PageWatcher::PageWatcher(QObject* parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &PageWatcher::touched);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &PageWatcher::somethingChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &PageWatcher::somethingChanged);
}

void PageWatcher::watch(const QString& path)
{
    m_settle.stop();
    if (const QStringList watched = m_watcher.files() + m_watcher.directories();
        !watched.isEmpty()) {
        m_watcher.removePaths(watched);
    }
    m_path = path;
    if (m_path.isEmpty()) {
        return;
    }
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    m_watcher.addPath(m_path);
}

void PageWatcher::somethingChanged()
{
    // A file renamed over the watched one ends the watch on the old one.
    if (!m_path.isEmpty() && !m_watcher.files().contains(m_path) && QFileInfo::exists(m_path)) {
        m_watcher.addPath(m_path);
    }
    m_settle.start();
}
