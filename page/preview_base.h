#pragma once

#include <string>
#include <string_view>

// A copy of the game's page opened from another folder still loads its pictures and scripts
// from its own: a <base> element names that folder.
namespace page {

// The file URL of folder, an absolute path ('/' or '\' between its parts; "C:/..." or
// "/home/..."), ending in '/'. Every byte of its UTF-8 form but the letters, digits, "-._~",
// '/' and the ':' of a drive is percent-encoded, so blanks, Cyrillic, '"', '<', '>', '&'
// and '%' can break neither the URL nor an HTML attribute around it.
[[nodiscard]] std::u16string folderUrl(std::u16string_view folder);

// page with <base href="folderUrl(folder)"> inserted right after its first <head> tag (any
// letter case, with or without attributes), or, where it has none, at its start (after a
// leading <!DOCTYPE ...>, which must stay first). Works on the decoded text as the text
// area holds it (UTF-16, any line breaks): the page's own encoding is applied when the copy
// is written, and the element is ASCII, which both the page's encodings hold.
[[nodiscard]] std::u16string withPreviewBase(std::u16string_view page, std::u16string_view folder);

} // namespace page
