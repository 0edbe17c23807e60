/*
 * Reads a cell's text as a number. trimControls and stripLeadingZeros narrow the text, and
 * parseInt32 accepts blanks, one optional sign and then decimal or hexadecimal digits, and gives
 * nothing for any other input. Hexadecimal values are taken as 32-bit patterns, while decimal ones
 * are checked against the signed range.
 */
#include "level/commands/cell_number.h"

#include "level/cells/cell_digits.h"

#include <charconv>
#include <system_error>

namespace level {
namespace {

bool isControlOrBlank(char c) noexcept
{
    return static_cast<unsigned char>(c) <= 32;
}

// All of digits as one 32-bit unsigned number in base; nothing when digits is empty, holds
// anything else, or stands for more than 32 bits.
std::optional<std::uint32_t> readUnsigned(std::string_view digits, int base) noexcept
{
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    // from_chars accepts no sign here and stops at the first byte that is not a digit of base; a
    // value over 32 bits reports result_out_of_range, so both cases give nothing.
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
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
    return detail::withoutLeadingZeros(s);
}

std::optional<std::int32_t> parseInt32(std::string_view s) noexcept
{
    // Only blanks are skipped, not tabs. A second sign, as in "+-5", reaches the digit read and
    // fails there.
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
    if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) {
        hexDigits = s.substr(1);
    } else if (s.starts_with("0x") || s.starts_with("0X")) {
        hexDigits = s.substr(2);
    } else {
        hex = false;
    }

    if (hex) {
        // For "-$1", bits is 1 and the negation wraps to 0xFFFFFFFF, which converts to -1.
        // "$FFFFFFFF" gives -1 as well.
        const auto bits = readUnsigned(hexDigits, 16);
        if (!bits) {
            return std::nullopt;
        }
        // Two's complement, negation wrapping like the 32-bit register it models.
        const std::uint32_t value = negative ? 0u - *bits : *bits;
        return static_cast<std::int32_t>(value);
    }

    // The limit is one higher for negatives, so "-2147483648" is accepted while "2147483648"
    // without a sign is rejected.
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    const auto magnitude = readUnsigned(s, 10);
    if (!magnitude || *magnitude > limit) {
        return std::nullopt;
    }
    // Negating in 64 bits avoids overflow for a magnitude of 2147483648, whose negation fits in 32
    // bits exactly.
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace level
