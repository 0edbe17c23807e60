#pragma once

#include "level/check/level_in_text.h"
#include "page/field_sizes.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What --check and --export-png share: their arguments, reading a level from a file, and
// their exit statuses and error lines.

inline constexpr int kExitSound = 0;
inline constexpr int kExitErrors = 1;   // a level has an error
inline constexpr int kExitUnusable = 2; // a file cannot be read or holds no level; a bad option

struct TaskArguments {
    QStringList files;
    QString size; // --size WxH as given; empty where not
};

// Writes "krimby-editor: TEXT" to standard error; gives kExitUnusable.
int usageError(const QString& text);

// Writes line and a line break to standard output or error, as UTF-8.
void printLine(std::FILE* stream, std::string_view line);

// --size read; none where not given, a usage error where it is not "WxH".
struct SizeOption {
    std::optional<page::FieldSizes> size;
    bool valid = true;
};
[[nodiscard]] SizeOption sizeOption(const QString& given);
// The usage error of a --size that is not "WxH".
[[nodiscard]] QString badSizeOption();

// Writes "FILE: error: REASON" to standard error, the reason on one line.
void printUnusable(const QString& file, std::string_view reason);
// Writes "FILE: note: REASON" to standard error, the reason on one line: a file passed over.
void printPassedOver(const QString& file, std::string_view reason);

// The level in the file at path, read as the editor opens a page; why not (UTF-8) where the
// file cannot be read or holds no level.
[[nodiscard]] std::variant<level::LevelInText, level::NoLevel>
readLevelFile(const QString& path, std::optional<page::FieldSizes> size);
