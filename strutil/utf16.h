#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace strutil {

// UTF-8 text as UTF-16, the form the text area and the grid locator take; each byte that does
// not begin a valid character becomes U+FFFD.
[[nodiscard]] std::u16string utf16FromUtf8(std::string_view utf8);

// Code units that are ASCII (a cell's digits, a number, a name of the script), one byte each.
template <typename Char> [[nodiscard]] std::string asciiText(std::basic_string_view<Char> units)
{
    std::string text(units.size(), '\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        text[i] = static_cast<char>(units[i]);
    }
    return text;
}

} // namespace strutil
