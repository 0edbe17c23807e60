#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QSaveFile;

// Writes a file through a temporary file beside it that is renamed over it once complete, so
// that a crash, a full disk or a failure in the middle leaves the old file whole and no
// half-written one. fill writes the contents into the open file and says whether it could.
// Gives the reason where it fails; then nothing was written.
[[nodiscard]] std::optional<QString> writeAtomically(const QString& path,
                                                     const std::function<bool(QSaveFile&)>& fill);

// The same for bytes.
[[nodiscard]] std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes);

// The same for bytes, the file readable and writable by its owner only.
[[nodiscard]] std::optional<QString> writeAtomicallyOwnerOnly(const QString& path,
                                                              const QByteArray& bytes);
