#include "page/encoding.h"

#include "page/declared_charset.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <optional>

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

// How many bytes from offset on are ASCII: eight at a time, as a text of megabytes mostly is.
std::size_t asciiRun(std::string_view bytes, std::size_t offset) noexcept
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    std::size_t at = offset;
    for (; bytes.size() - at >= sizeof(std::uint64_t); at += sizeof(std::uint64_t)) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, bytes.data() + at, sizeof eight);
        if ((eight & kHighBits) != 0) {
            break;
        }
    }
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) {
        ++at;
    }
    return at - offset;
}

// An iconv conversion, closed when it goes.
class Converter {
public:
    Converter(const char* to, const char* from) : m_descriptor(iconv_open(to, from)) {}
    ~Converter()
    {
        if (isOpen()) {
            iconv_close(m_descriptor);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    [[nodiscard]] bool isOpen() const noexcept
    {
        return m_descriptor != reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
    }

    // Converts as much of the inLeft bytes at in as it can and appends it to output through
    // a small buffer, so that a text of megabytes is written once, not first filled with
    // zeros that the conversion overwrites. False where a character stops it; in and inLeft
    // then point at that character.
    bool append(const char*& in, std::size_t& inLeft, std::string& output)
    {
        std::array<char, 64 * 1024> buffer;
        while (inLeft != 0) {
            // iconv takes a pointer to non-const input but does not write through it.
            char* input = const_cast<char*>(in);
            char* out = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t result = iconv(m_descriptor, &input, &inLeft, &out, &outLeft);
            in = input;
            output.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
            // E2BIG only says the buffer is full.
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                return false;
            }
        }
        return true;
    }

private:
    iconv_t m_descriptor;
};

// One conversion through iconv; output holds at most growth bytes per input byte, room that
// is reserved, not filled.
std::variant<std::string, ConversionStop> convert(const char* to, const char* from,
                                                  std::string_view input, std::size_t growth)
{
    Converter converter(to, from);
    if (!converter.isOpen()) {
        return ConversionStop{.offset = 0, .noConverter = true};
    }
    std::string output;
    output.reserve(input.size() * growth);
    const char* in = input.data();
    std::size_t inLeft = input.size();
    if (!converter.append(in, inLeft, output)) {
        return ConversionStop{.offset = input.size() - inLeft};
    }
    return output;
}

constexpr auto kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// Windows-1251 as the system's iconv has it, asked once, byte by byte: the character of each
// byte from 0x80 (none for a byte it leaves undefined) and the byte of each such character.
// A page of megabytes is then converted a character at a time without iconv, which took
// most of the time of reading and writing one.
class Windows1251 {
public:
    // None where the system has no converter for the code page.
    [[nodiscard]] static const Windows1251* table()
    {
        static const std::optional<Windows1251> table = make();
        return table ? &*table : nullptr;
    }
    // 0 for a byte the code page leaves undefined.
    [[nodiscard]] char16_t character(unsigned char byte) const noexcept
    {
        return byte < 0x80 ? byte : m_upper[byte - 0x80U];
    }
    // 0 for a character of none of the bytes from 0x80.
    [[nodiscard]] unsigned char byteOf(char16_t character) const noexcept
    {
        return m_bytes[character];
    }

private:
    static std::optional<Windows1251> make()
    {
        Converter converter(kUtf16, "CP1251");
        if (!converter.isOpen()) {
            return std::nullopt;
        }
        Windows1251 table;
        for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
            const char one = static_cast<char>(byte);
            const char* in = &one;
            std::size_t inLeft = 1;
            std::string unit;
            if (converter.append(in, inLeft, unit) && unit.size() == sizeof(char16_t)) {
                char16_t character = 0;
                std::memcpy(&character, unit.data(), sizeof character);
                table.m_upper[byte - 0x80] = character;
                table.m_bytes[character] = static_cast<unsigned char>(byte);
            }
        }
        return table;
    }

    std::array<char16_t, 0x80> m_upper{};
    std::array<unsigned char, 0x10000> m_bytes{};
};

constexpr bool isSurrogate(char16_t unit) noexcept
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

constexpr bool isHighSurrogate(char16_t unit) noexcept
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isLowSurrogate(char16_t unit) noexcept
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// appendParagraphs into Windows-1251: a byte a character, so the bytes are counted first and
// written straight into their place.
std::optional<ConversionStop> appendWindows1251(std::string& output, std::u16string_view text,
                                                std::string_view lineBreak)
{
    const Windows1251* const table = Windows1251::table();
    if (table == nullptr) {
        return ConversionStop{.offset = 0, .noConverter = true};
    }
    const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\u2029'));
    const std::size_t start = output.size();
    output.resize(start + text.size() + breaks * (lineBreak.size() - 1));
    char* out = output.data() + start;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
        } else if (unit == u'\u2029') {
            out = std::copy(lineBreak.begin(), lineBreak.end(), out);
        } else if (const unsigned char byte = table->byteOf(unit); byte != 0) {
            *out++ = static_cast<char>(byte);
        } else {
            output.resize(static_cast<std::size_t>(out - output.data()));
            return ConversionStop{.offset = at};
        }
    }
    return std::nullopt;
}

} // namespace

void appendUtf8(std::string& output, char32_t value)
{
    const auto byte = [&](char32_t bits) { output.push_back(static_cast<char>(bits)); };
    if (value < 0x80) {
        byte(value);
    } else if (value < 0x800) {
        byte(0xC0 | (value >> 6));
        byte(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        byte(0xE0 | (value >> 12));
        byte(0x80 | ((value >> 6) & 0x3F));
        byte(0x80 | (value & 0x3F));
    } else {
        byte(0xF0 | (value >> 18));
        byte(0x80 | ((value >> 12) & 0x3F));
        byte(0x80 | ((value >> 6) & 0x3F));
        byte(0x80 | (value & 0x3F));
    }
}

std::size_t validUtf8Length(std::string_view bytes) noexcept
{
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        offset += asciiRun(bytes, offset);
        if (offset == bytes.size()) {
            break;
        }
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
    if (asciiRun(bytes, 0) == bytes.size()) {
        return {declaredEncoding(bytes).value_or(Encoding::Utf8), false};
    }
    return {isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1251, false};
}

std::variant<std::string, ConversionStop> windows1251ToUtf8(std::string_view bytes)
{
    const Windows1251* const table = Windows1251::table();
    if (table == nullptr) {
        return ConversionStop{.offset = 0, .noConverter = true};
    }
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t ascii = asciiRun(bytes, at);
        text.append(bytes.substr(at, ascii));
        at += ascii;
        if (at == bytes.size()) {
            break;
        }
        const char16_t character = table->character(static_cast<unsigned char>(bytes[at]));
        if (character == 0) {
            return ConversionStop{.offset = at};
        }
        appendUtf8(text, character);
        ++at;
    }
    return text;
}

std::variant<std::string, ConversionStop> utf8ToWindows1251(std::string_view text)
{
    return convert("CP1251", "UTF-8", text, 1);
}

std::optional<ConversionStop> appendParagraphs(std::string& output, Encoding encoding,
                                               std::u16string_view text, std::string_view lineBreak)
{
    const bool utf8 = encoding == Encoding::Utf8;
    if (!utf8) {
        return appendWindows1251(output, text, lineBreak);
    }
    // Reserved, not filled: only what is written is touched.
    output.reserve(output.size() + text.size() * 3);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (unit < 0x80) {
            output.push_back(static_cast<char>(unit));
        } else if (unit == u'\u2029') {
            output.append(lineBreak);
        } else if (isHighSurrogate(unit) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
            appendUtf8(output, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                   (static_cast<char32_t>(text[at + 1]) - 0xDC00));
            ++at;
        } else if (isSurrogate(unit)) {
            output.append(kReplacementCharacter);
        } else {
            appendUtf8(output, unit);
        }
    }
    return std::nullopt;
}

std::string utf16CharacterAt(std::u16string_view text, std::size_t offset)
{
    std::string character;
    if (offset >= text.size()) {
        return character;
    }
    const char16_t unit = text[offset];
    if (isHighSurrogate(unit) && offset + 1 < text.size() && isLowSurrogate(text[offset + 1])) {
        appendUtf8(character, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                  (static_cast<char32_t>(text[offset + 1]) - 0xDC00));
    } else if (isSurrogate(unit)) {
        character = kReplacementCharacter;
    } else {
        appendUtf8(character, unit);
    }
    return character;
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
