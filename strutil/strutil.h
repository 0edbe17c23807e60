#pragma once

#include <cstdint>
#include <string_view>

// Byte-string helpers on which the level commands find their markers and cells.
// Positions are 1-based; 0 means "not found".
namespace strutil {

// Position of the first occurrence of subStr in s that begins at or after the
// start position (1 for offset 0 or 1, else offset itself); 0 when there is none,
// when either string is empty or when offset is negative. Exact byte comparison.
// Positions are 64-bit so that a text of any size can be searched.
[[nodiscard]] std::int64_t PosFrom(std::string_view subStr, std::string_view s,
                                   std::int64_t offset) noexcept;

// Whether c is an ASCII digit '0'..'9', for bytes and for UTF-16 code units alike.
template <typename Char> [[nodiscard]] constexpr bool isDigit(Char c) noexcept
{
    return c >= Char('0') && c <= Char('9');
}

// True when s is not empty and every byte is an ASCII digit '0'..'9'.
[[nodiscard]] constexpr bool IsAllDigits(std::string_view s) noexcept
{
    for (const char c : s) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return !s.empty();
}

} // namespace strutil
