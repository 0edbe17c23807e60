#pragma once

#include "strutil.h"

#include <optional>
#include <string_view>

// The code a grid cell's digits stand for.
namespace level {

namespace detail {

template <typename Char>
[[nodiscard]] constexpr std::optional<int>
codeOfDigits(std::basic_string_view<Char> digits) noexcept
{
    // A grid writes every code in two digits; three or more, even with leading zeros,
    // make no code of the game.
    if (digits.empty() || digits.size() > 2) {
        return std::nullopt;
    }
    int code = 0;
    for (const Char digit : digits) {
        if (!strutil::isDigit(digit)) {
            return std::nullopt;
        }
        code = code * 10 + static_cast<int>(digit - Char('0'));
    }
    return code;
}

} // namespace detail

// The code 0 to 99 written by one or two digits; nothing for an empty cell, a cell with
// anything but digits, or a cell of three or more digits.
[[nodiscard]] constexpr std::optional<int> codeOfDigits(std::string_view digits) noexcept
{
    return detail::codeOfDigits(digits);
}

[[nodiscard]] constexpr std::optional<int> codeOfDigits(std::u16string_view digits) noexcept
{
    return detail::codeOfDigits(digits);
}

} // namespace level
