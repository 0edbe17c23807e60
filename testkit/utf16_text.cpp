/*
 * Test inputs in UTF-16: converted from UTF-8, or bytes widened unit for unit.
 */
#include "testkit/utf16_text.h"

#include "strutil/utf16.h"

#include <cstddef>

namespace testkit {

std::u16string utf16(std::string_view utf8)
{
    return strutil::utf16FromUtf8(utf8);
}

std::u16string widened(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The unsigned char cast keeps byte 0xFF as unit 0x00FF.
        text[i] = static_cast<unsigned char>(bytes[i]);
    }
    return text;
}

} // namespace testkit
