/*
 * Tells what stops a save before it is written, and why a failed write failed. The checks run in
 * order: the page's folder exists, its disk is not mounted read-only, an existing page may be
 * written by the process, and the folder may be written. failedWriteCause reuses these and then
 * compares the free room with the write's size.
 */
#include "files/write_access.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

using page::messages::WriteCause;

namespace {

// As the process writes: its effective user and capabilities, as open() would check them.
bool mayWrite(const QString& path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

std::optional<struct statvfs> diskOf(const QString& folder)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0) {
        return std::nullopt;
    }
    return disk;
}

} // namespace

std::optional<WriteCause> writeStopper(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        return WriteCause::FolderGone;
    }
    if (const auto disk = diskOf(folder); disk && (disk->f_flag & ST_RDONLY) != 0) {
        return WriteCause::ReadOnlyDisk;
    }
    // A file that is denied yet has some write bit set (say 0644, owned by someone else) is
    // NoPermission; one with no write bits (0444) is ReadOnlyFile.
    if (file.exists() && !mayWrite(path)) {
        const QFile::Permissions writable =
            QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        return (file.permissions() & writable) ? WriteCause::NoPermission
                                               : WriteCause::ReadOnlyFile;
    }
    if (!mayWrite(folder)) {
        return WriteCause::ReadOnlyFolder;
    }
    return std::nullopt;
}

WriteCause failedWriteCause(const QString& path, qint64 bytes)
{
    if (const std::optional<WriteCause> stopper = writeStopper(path)) {
        return *stopper;
    }
    if (const auto disk = diskOf(QFileInfo(path).absolutePath());
        disk && static_cast<qint64>(disk->f_bavail) * static_cast<qint64>(disk->f_frsize) < bytes) {
        return WriteCause::DiskFull;
    }
    return WriteCause::Unknown;
}
