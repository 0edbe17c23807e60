/*
 * Test helpers that stand in for editors that have since exited. leaveText encodes a RecoveryText
 * and passes the bytes to leaveBytes, which writes them under the recovery suffix. read decodes
 * one such file back, and names lists those files in a folder.
 */
#include "tests/recovery/left_files.h"

#include <QDir>
#include <QFile>

namespace left_files {

QString leaveBytes(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".krimby-recovery"));
    QFile file(path);
    // A failed open or a short write aborts the whole run, so no test goes on against a file that
    // was only partly planted.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("Cannot write %s", qPrintable(path));
    }
    return path;
}

QString leaveText(const QString& folder, const QString& name, const std::string& text,
                  const QDateTime& keptAt, const QString& pagePath)
{
    return leaveBytes(folder, name,
                      encodeRecoveryFile({.text = text, .pagePath = pagePath, .keptAt = keptAt}));
}

std::optional<RecoveryText> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return decodeRecoveryFile(file.readAll());
}

QStringList names(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.krimby-recovery")}, QDir::Files, QDir::Name);
}

} // namespace left_files
