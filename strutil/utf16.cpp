/*
 * Converts UTF-8 to UTF-16 one character at a time. decodeOne checks the lead byte, its
 * continuation bytes, overlong forms, the code point range and surrogates, and returns length 0
 * for anything else. utf16FromUtf8 writes a valid character as one unit or as a surrogate pair.
 * Where no valid character starts, it writes U+FFFD and moves on by a single byte, so one broken
 * three-byte sequence can give several replacement units.
 */
#include "strutil/utf16.h"

#include <cstddef>

namespace strutil {
namespace {

// The length and the code point of the valid UTF-8 character at the start of bytes, or a
// length of 0 where none starts there.
struct Decoded {
    std::size_t length = 0;
    char32_t value = 0;
};

Decoded decodeOne(std::string_view bytes)
{
    // Bytes are read as unsigned so that leads of 0x80 and above compare and mask as written.
    // bytes must be non-empty, which the caller's loop ensures.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) {
        return {1, lead};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        value = lead & 0x1FU;
        lowest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        value = lead & 0x0FU;
        lowest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        value = lead & 0x07U;
        lowest = 0x10000;
    } else {
        return {};
    }
    if (bytes.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(i) & 0xC0U) != 0x80U) {
            return {};
        }
        // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (at(i) & 0x3FU);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < lowest || value > 0x10FFFF || surrogate) {
        return {};
    }
    return {length, value};
}

} // namespace

std::u16string utf16FromUtf8(std::string_view utf8)
{
    std::u16string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded one = decodeOne(utf8);
        if (one.length == 0) {
            text.push_back(u'\uFFFD');
            utf8.remove_prefix(1);
            continue;
        }
        if (one.value < 0x10000) {
            text.push_back(static_cast<char16_t>(one.value));
        } else {
            // U+1F600 gives above 0xF600, so the units are 0xD83D and 0xDE00.
            const char32_t above = one.value - 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FFU)));
        }
        utf8.remove_prefix(one.length);
    }
    return text;
}

} // namespace strutil
