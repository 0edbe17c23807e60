#pragma once

#include "window/recovery/recovery_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

// Recovery files as earlier editors, no longer running, left them in a folder.
namespace left_files {

// Writes bytes as the recovery file name in folder (made where missing); returns its path.
QString leaveBytes(const QString& folder, const QString& name, const QByteArray& bytes);

QString leaveText(const QString& folder, const QString& name, const std::string& text,
                  const QDateTime& keptAt, const QString& pagePath = {});

// What the recovery file at path holds; nothing when it is missing or damaged.
[[nodiscard]] std::optional<RecoveryText> read(const QString& path);

// The recovery files in folder, by name.
[[nodiscard]] QStringList names(const QString& folder);

} // namespace left_files
