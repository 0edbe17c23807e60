#pragma once

#include <QDir>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

// The one bridge between QString and the level core's text: UTF-8 bytes, or a view of UTF-16
// code units.

// A QString's characters as the level core reads a line: a view of its UTF-16 code units,
// valid as long as the string is neither changed nor destroyed.
[[nodiscard]] inline std::u16string_view textView(const QString& text) noexcept
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The core's UTF-8 text (a message, a path, a line) as a QString.
[[nodiscard]] inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A QString as the core's UTF-8 text.
[[nodiscard]] inline std::string utf8(const QString& text)
{
    return text.toStdString();
}

// A path as the core's messages name it: the system's separators, UTF-8.
[[nodiscard]] inline std::string shownPath(const QString& path)
{
    return utf8(QDir::toNativeSeparators(path));
}
