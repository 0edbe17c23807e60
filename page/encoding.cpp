#include "encoding.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace page {
namespace {

constexpr bool isContinuation(unsigned char byte) noexcept
{
    return (byte & 0xC0U) == 0x80U;
}

// The length of the valid UTF-8 character at offset, or 0 where none starts there.
std::size_t validSequenceLength(std::string_view bytes, std::size_t offset) noexcept
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[offset + i]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    // The second byte's range also rules out overlong forms, surrogates and code points
    // above U+10FFFF.
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() - offset < length || at(1) < secondLow || at(1) > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(at(i))) {
            return 0;
        }
    }
    return length;
}

// One conversion through iconv; output holds at most growth bytes per input byte. The output
// goes through a small buffer into a string that only reserves its most: a text of megabytes
// is then written once, not first filled with zeros that the conversion overwrites.
std::variant<std::string, ConversionStop> convert(const char* to, const char* from,
                                                  std::string_view input, std::size_t growth)
{
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1))) {
        return ConversionStop{.offset = 0, .noConverter = true};
    }
    std::string output;
    output.reserve(input.size() * growth);
    std::array<char, 64 * 1024> buffer;
    // iconv takes a pointer to non-const input but does not write through it.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    bool stopped = false;
    while (inLeft != 0 && !stopped) {
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        output.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
        // E2BIG only says the buffer is full.
        stopped = result == static_cast<std::size_t>(-1) && errno != E2BIG;
    }
    iconv_close(converter);
    if (inLeft != 0) {
        return ConversionStop{.offset = input.size() - inLeft};
    }
    return output;
}

} // namespace

std::size_t validUtf8Length(std::string_view bytes) noexcept
{
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const std::size_t length = validSequenceLength(bytes, offset);
        if (length == 0) {
            break;
        }
        offset += length;
    }
    return offset;
}

bool isValidUtf8(std::string_view bytes) noexcept
{
    return validUtf8Length(bytes) == bytes.size();
}

DetectedEncoding detectEncoding(std::string_view bytes) noexcept
{
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        return {Encoding::Utf8, true};
    }
    return {isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1251, false};
}

std::variant<std::string, ConversionStop> windows1251ToUtf8(std::string_view bytes)
{
    // No Windows-1251 character takes more than three bytes in UTF-8.
    return convert("UTF-8", "CP1251", bytes, 3);
}

std::variant<std::string, ConversionStop> utf8ToWindows1251(std::string_view text)
{
    return convert("CP1251", "UTF-8", text, 1);
}

std::string_view utf8CharacterAt(std::string_view text, std::size_t offset) noexcept
{
    if (offset >= text.size()) {
        return {};
    }
    const std::size_t length = validSequenceLength(text, offset);
    return text.substr(offset, length == 0 ? 1 : length);
}

std::optional<char32_t> codePoint(std::string_view character) noexcept
{
    if (character.empty() || validSequenceLength(character, 0) != character.size()) {
        return std::nullopt;
    }
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(character[i]));
    };
    constexpr char32_t leadMasks[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t value = byte(0) & leadMasks[character.size() - 1];
    for (std::size_t i = 1; i < character.size(); ++i) {
        value = (value << 6) | (byte(i) & 0x3F);
    }
    return value;
}

} // namespace page
