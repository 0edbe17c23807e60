#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

// A QString's characters as the level core reads a line: a view of its UTF-16 code units,
// valid as long as the string is neither changed nor destroyed.
[[nodiscard]] inline std::u16string_view textView(const QString& text) noexcept
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
