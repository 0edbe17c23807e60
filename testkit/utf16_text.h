#pragma once

#include <string>
#include <string_view>

// Texts for the core's UTF-16 functions, which take the text as the text area holds it.
namespace testkit {

// UTF-8 text as UTF-16; each byte that does not begin a valid character becomes U+FFFD.
[[nodiscard]] std::u16string utf16(std::string_view utf8);

// Each byte as one UTF-16 unit of the same value, so that offsets in the result are byte
// offsets: for any bytes, as the fuzz targets are given.
[[nodiscard]] std::u16string widened(std::string_view bytes);

} // namespace testkit
