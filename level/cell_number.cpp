/*
 * Reads cell numbers from text. It trims blanks and controls, drops leading zeros, and parses a
 * signed 32-bit integer, either in decimal or in hexadecimal after a $, x or 0x prefix. The digit
 * helpers check for overflow after each digit, and every function works on string views.
 */
#include "cell_number.h"

namespace level {
namespace {

bool isControlOrBlank(char c) noexcept
{
    // Read as unsigned, so bytes from 128 up are not counted as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

int hexDigitValue(char c) noexcept
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::uint32_t> parseHexDigits(std::string_view digits) noexcept
{
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // The check runs after every digit, so the 64-bit value never grows far past 32 bits.
        // Leading zeros are not limited, so "000000001" is accepted.
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// Magnitude of a decimal number, refused above limit.
std::optional<std::uint64_t> parseDecimalDigits(std::string_view digits,
                                                std::uint64_t limit) noexcept
{
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // limit is at most 2147483648, so value times ten plus nine stays well inside 64 bits.
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::string_view trimControls(std::string_view s) noexcept
{
    while (!s.empty() && isControlOrBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isControlOrBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view stripLeadingZeros(std::string_view s) noexcept
{
    const std::size_t firstKept = s.find_first_not_of('0');
    if (firstKept == std::string_view::npos) {
        // An all-zero string keeps one zero, so "000" gives "0"; the empty string stays empty.
        return s.empty() ? s : s.substr(s.size() - 1);
    }
    return s.substr(firstKept);
}

std::optional<std::int32_t> parseInt32(std::string_view s) noexcept
{
    // Only spaces are skipped, and nothing after the digits, so "5 " and a leading tab both fail.
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }

    std::string_view hexDigits;
    bool hex = true;
    // "0x10" does not start with x, so it reaches the two-character prefix check below.
    if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) {
        hexDigits = s.substr(1);
    } else if (s.starts_with("0x") || s.starts_with("0X")) {
        hexDigits = s.substr(2);
    } else {
        hex = false;
    }

    if (hex) {
        const auto bits = parseHexDigits(hexDigits);
        if (!bits) {
            return std::nullopt;
        }
        // Two's complement, negation wrapping like the 32-bit register it models.
        const std::uint32_t value = negative ? 0u - *bits : *bits;
        // For "-$1", 0u - 1 is 0xFFFFFFFF, and the C++20 conversion gives -1. "$80000000" gives
        // the lowest int32.
        return static_cast<std::int32_t>(value);
    }

    // The limit is one higher for negatives, so "-2147483648" is accepted and "2147483648" is
    // refused.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto magnitude = parseDecimalDigits(s, limit);
    if (!magnitude) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(*magnitude);
    // Negating in 64 bits lets the magnitude 2147483648 become the lowest int32 without overflow.
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace level
