#pragma once

#include <string>
#include <string_view>

namespace strutil {

// UTF-8 text as UTF-16, the form the text area and the grid locator take; each byte that does
// not begin a valid character becomes U+FFFD.
[[nodiscard]] std::u16string utf16FromUtf8(std::string_view utf8);

} // namespace strutil
