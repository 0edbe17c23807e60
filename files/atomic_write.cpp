/*
 * Wraps QSaveFile so a file is written whole or not at all. The byte overloads both go through the
 * fill version, with a fill that must write every byte. The owner-only one sets the permissions
 * before writing.
 */
#include "files/atomic_write.h"

#include <QFile>
#include <QSaveFile>

std::optional<QString> writeAtomically(const QString& path,
                                       const std::function<bool(QSaveFile&)>& fill)
{
    QSaveFile file(path);
    // The && chain stops at the first failure. commit renames the temporary file over path only
    // once open and fill have succeeded.
    if (file.open(QIODevice::WriteOnly) && fill(file) && file.commit()) {
        return std::nullopt;
    }
    // errorString is taken before cancelWriting, which discards the temporary file.
    QString reason = file.errorString();
    file.cancelWriting();
    return reason;
}

std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes)
{
    return writeAtomically(path,
                           [&bytes](QSaveFile& file) { return file.write(bytes) == bytes.size(); });
}

std::optional<QString> writeAtomicallyOwnerOnly(const QString& path, const QByteArray& bytes)
{
    return writeAtomically(path, [&bytes](QSaveFile& file) {
        return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
               file.write(bytes) == bytes.size();
    });
}
