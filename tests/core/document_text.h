#pragma once

#include <string>
#include <string_view>

// Texts as the text area's document holds them, for the functions that take them: UTF-16,
// each line break one U+2029.
namespace document_text {

inline constexpr char16_t kParagraphSeparator = u'\u2029';

// Strict enough for the tests' own UTF-8: one to four bytes a character.
inline std::u16string utf16(std::string_view utf8)
{
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
        }
        if (c >= 0x10000) {
            text.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(c));
        }
        i += length;
    }
    return text;
}

// utf8 with each CR LF or LF one U+2029, as the text area's document holds it.
inline std::u16string documentText(std::string_view utf8)
{
    std::u16string text = utf16(utf8);
    std::u16string document;
    document.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;
        }
        document.push_back(text[i] == u'\n' ? kParagraphSeparator : text[i]);
    }
    return document;
}

} // namespace document_text
