#pragma once

#include "strutil/strutil.h"

#include <optional>
#include <string_view>

// The code a grid cell's digits stand for.
namespace level {

namespace detail {

template <typename Char>
[[nodiscard]] constexpr std::optional<int>
codeOfDigits(std::basic_string_view<Char> digits) noexcept;

// text without its leading '0' characters, keeping at least one character.
template <typename Char>
[[nodiscard]] constexpr std::basic_string_view<Char>
withoutLeadingZeros(std::basic_string_view<Char> text) noexcept
{
    const std::size_t firstKept = text.find_first_not_of(Char('0'));
    if (firstKept == std::basic_string_view<Char>::npos) {
        return text.empty() ? text : text.substr(text.size() - 1);
    }
    return text.substr(firstKept);
}

template <typename Char>
[[nodiscard]] constexpr std::optional<int> joinedCode(std::basic_string_view<Char> digits) noexcept
{
    return codeOfDigits(withoutLeadingZeros(digits));
}

template <typename Char>
[[nodiscard]] constexpr std::optional<int>
codeOfDigits(std::basic_string_view<Char> digits) noexcept
{
    // A grid writes every code in two digits; three or more, even with leading zeros,
    // make no code of the game. Each length is read on its own, for the join reads every
    // cell of a level so.
    const auto value = [](Char digit) { return static_cast<int>(digit - Char('0')); };
    if (digits.size() == 1 && strutil::isDigit(digits[0])) {
        return value(digits[0]);
    }
    if (digits.size() == 2 && strutil::isDigit(digits[0]) && strutil::isDigit(digits[1])) {
        return value(digits[0]) * 10 + value(digits[1]);
    }
    return std::nullopt;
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

// The code the join writes for a cell: leading zeros do not count, so "007" is 7.
[[nodiscard]] constexpr std::optional<int> joinedCode(std::u16string_view digits) noexcept
{
    return detail::joinedCode(digits);
}

} // namespace level
