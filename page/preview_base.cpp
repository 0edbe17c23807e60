/*
 * Makes a copy of a page load its pictures and scripts from another folder by inserting a <base>
 * element. withPreviewBase places the element just after the first <head ...> tag found by
 * afterTag. If there is none, startOfPage puts it after a leading <!DOCTYPE> or at offset 0.
 * folderUrl turns the folder path into UTF-8 and percent-encodes it byte by byte to build the
 * href.
 */
#include "page/preview_base.h"

#include "page/ascii.h"
#include "page/encoding.h"

#include <algorithm>

namespace page {
namespace {

bool standsAtIgnoringCase(std::u16string_view text, std::size_t at, std::u16string_view lower)
{
    // Checking at against the size first keeps text.size() - at from wrapping below zero.
    return at <= text.size() && text.size() - at >= lower.size() &&
           std::equal(lower.begin(), lower.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char16_t l, char16_t c) { return l == ascii::lower(c); });
}

constexpr bool endsTagName(char16_t c) noexcept
{
    // U+2029 counts as a line break here, as do the ASCII blanks.
    return c == u'>' || c == u'/' || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' ||
           c == u'\f' || c == u'\u2029';
}

// Just after the '>' of the first tag named name (lower case); npos where there is none.
std::size_t afterTag(std::u16string_view text, std::u16string_view name)
{
    for (std::size_t at = text.find(u'<'); at != std::u16string_view::npos;
         at = text.find(u'<', at + 1)) {
        const std::size_t nameEnd = at + 1 + name.size();
        // "<header>" is skipped because 'e' follows "head". A "<head" at the very end of the text
        // has no following character and is skipped too.
        if (!standsAtIgnoringCase(text, at + 1, name) || nameEnd >= text.size() ||
            !endsTagName(text[nameEnd])) {
            continue;
        }
        const std::size_t close = text.find(u'>', nameEnd);
        // An unclosed <head gives npos, so withPreviewBase falls back to startOfPage.
        return close == std::u16string_view::npos ? close : close + 1;
    }
    return std::u16string_view::npos;
}

// Where a page without <head> gets its <base>: after a <!DOCTYPE> that opens it (blanks
// before it allowed), else at its very start.
std::size_t startOfPage(std::u16string_view text)
{
    // A leading byte order mark and blanks may come before <!DOCTYPE.
    const std::size_t first = text.find_first_not_of(u" \t\r\n\f\u2029\uFEFF");
    if (first == std::u16string_view::npos || !standsAtIgnoringCase(text, first, u"<!doctype")) {
        return 0;
    }
    const std::size_t close = text.find(u'>', first);
    // A doctype never closed by '>' puts the element at offset 0.
    return close == std::u16string_view::npos ? 0 : close + 1;
}

constexpr bool keptInUrl(unsigned char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

} // namespace

std::u16string folderUrl(std::u16string_view folder)
{
    std::u16string path(folder);
    std::replace(path.begin(), path.end(), u'\\', u'/');
    std::string utf8;
    // Never stops: UTF-8 holds every character (an unpaired surrogate becomes U+FFFD).
    static_cast<void>(appendParagraphs(utf8, Encoding::Utf8, path, "\xE2\x80\xA9"));

    // "C:/games" is file:///C:/games; "/home/me" is file:///home/me.
    const bool drive = utf8.size() >= 2 && utf8[1] == ':' &&
                       ((utf8[0] >= 'a' && utf8[0] <= 'z') || (utf8[0] >= 'A' && utf8[0] <= 'Z'));
    std::u16string url = utf8.starts_with('/') ? u"file://" : u"file:///";
    constexpr std::string_view hex = "0123456789ABCDEF";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // Only the drive's ':' at index 1 stays as it is. A space becomes %20, and each UTF-8 byte
        // of a Cyrillic letter becomes its own %XX.
        if (keptInUrl(byte) || (drive && i == 1)) {
            url.push_back(byte);
        } else {
            url.push_back(u'%');
            url.push_back(static_cast<char16_t>(hex[byte >> 4]));
            url.push_back(static_cast<char16_t>(hex[byte & 0xF]));
        }
    }
    // Without the trailing '/', relative addresses would resolve against the folder's parent
    // instead of the folder itself.
    if (!url.ends_with(u'/')) {
        url.push_back(u'/');
    }
    return url;
}

std::u16string withPreviewBase(std::u16string_view page, std::u16string_view folder)
{
    std::size_t at = afterTag(page, u"head");
    if (at == std::u16string_view::npos) {
        at = startOfPage(page);
    }
    const std::u16string element = u"<base href=\"" + folderUrl(folder) + u"\">";
    std::u16string result;
    result.reserve(page.size() + element.size());
    result.append(page.substr(0, at));
    result.append(element);
    result.append(page.substr(at));
    return result;
}

} // namespace page
