#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace page {

// A title is cut after this many bytes (at a character's end), «…» added.
inline constexpr std::size_t kLongestTitle = 200;

// The text of the page's first <title> element (text: the page decoded, UTF-8): blanks and
// line breaks as one space, trimmed, the character references &amp; &lt; &gt; &quot;
// &apos; &nbsp; and &#N; / &#xN; written out; empty where the page has none.
[[nodiscard]] std::string pageTitle(std::string_view text);

} // namespace page
