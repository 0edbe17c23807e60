#pragma once

#include <string_view>

namespace level {

// Whether saving text writes page: text is page as it stands, or the save's join of its grid
// (joinForSave at width × height) gives page. Both are texts as the text area's document
// holds them (each line break one U+2029). A grid the join refuses never saves as the page.
[[nodiscard]] bool savesAsPage(std::u16string_view text, std::u16string_view page, int width,
                               int height);

} // namespace level
