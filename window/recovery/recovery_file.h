#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

// What a recovery file keeps: the text area's text (UTF-8, CR LF), the page file it
// belonged to (empty when none was open) and when it was kept.
struct RecoveryText {
    std::string text;
    QString pagePath;
    QDateTime keptAt;
};

// A recovery file's bytes: a short header that names the length and a SHA-256 of
// everything else, then the text as it stands.
[[nodiscard]] QByteArray encodeRecoveryFile(const RecoveryText& recovery);

// The recovery a file holds; nothing when the file is cut short, has bytes added, or any
// byte differs from what was written.
[[nodiscard]] std::optional<RecoveryText> decodeRecoveryFile(QByteArrayView bytes);

// How many lines the text area shows for text: one more than its line breaks.
[[nodiscard]] qsizetype lineCount(const std::string& text) noexcept;
