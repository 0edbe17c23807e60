#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The join's reading of a cell: trimming and the text-to-number conversion.
namespace level {

// s without its leading and trailing bytes whose code is 32 or less
// (blank, tab, CR, LF and the other control characters).
[[nodiscard]] std::string_view trimControls(std::string_view s) noexcept;

// s without leading '0' characters, keeping at least one character.
[[nodiscard]] std::string_view stripLeadingZeros(std::string_view s) noexcept;

// A signed 32-bit whole number written as: any leading blanks, at most one '+' or
// '-', then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X",
// and nothing else. Decimal values must lie in the signed 32-bit range; hexadecimal
// ones must fit in 32 bits and are read as two's complement. Empty when s is none.
[[nodiscard]] std::optional<std::int32_t> parseInt32(std::string_view s) noexcept;

} // namespace level
