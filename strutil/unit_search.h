#pragma once

#include <cstddef>
#include <string_view>

// Searching long texts for short ASCII words (a marker, a setting's name): the answers of
// std::basic_string_view::find, found sooner in UTF-16, whose first unit is sought by memchr
// among the text's bytes instead of one unit at a time.
namespace strutil {

[[nodiscard]] std::size_t findUnits(std::u16string_view text, std::u16string_view pattern,
                                    std::size_t from = 0) noexcept;

// Where the first of two units stands at or after from (npos where neither does): the line
// breaks of the text area's own text, '\n' and U+2029, sought eight units at a time where the
// machine can.
[[nodiscard]] std::size_t findEitherUnit(std::u16string_view text, char16_t one, char16_t other,
                                         std::size_t from = 0) noexcept;

// UTF-8 text: find() seeks its first byte by memchr already.
[[nodiscard]] inline std::size_t findUnits(std::string_view text, std::string_view pattern,
                                           std::size_t from = 0) noexcept
{
    return text.find(pattern, from);
}

} // namespace strutil
