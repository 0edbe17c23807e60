#pragma once

#include "page/page_format.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Telling a page's encoding from its bytes, and converting between it and UTF-8.
namespace page {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct DetectedEncoding {
    Encoding encoding;
    bool byteOrderMark;

    friend bool operator==(const DetectedEncoding&, const DetectedEncoding&) = default;
};

// Appends the UTF-8 form of a code point (no surrogate, at most U+10FFFF).
void appendUtf8(std::string& output, char32_t value);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
[[nodiscard]] bool isValidUtf8(std::string_view bytes) noexcept;

// The length of the longest start of bytes that is valid UTF-8.
[[nodiscard]] std::size_t validUtf8Length(std::string_view bytes) noexcept;

// A UTF-8 byte order mark or valid UTF-8 is UTF-8, anything else Windows-1251; but bytes of
// plain ASCII, which are both, are in the encoding the page declares where it declares one.
[[nodiscard]] DetectedEncoding detectEncoding(std::string_view bytes) noexcept;

// Where a conversion stopped: the offset of the first byte it could not convert, or that
// the system has no converter for the code page.
struct ConversionStop {
    std::size_t offset = 0;
    bool noConverter = false;
};

// Windows-1251 bytes as UTF-8. Stops at a byte the code page leaves undefined (0x98).
[[nodiscard]] std::variant<std::string, ConversionStop> windows1251ToUtf8(std::string_view bytes);

// UTF-8 text as Windows-1251. Stops at a character the code page cannot hold, or at a byte
// that is not UTF-8.
[[nodiscard]] std::variant<std::string, ConversionStop> utf8ToWindows1251(std::string_view text);

// Appends UTF-16 text (in the machine's byte order) to output in encoding, paragraph by
// paragraph: each U+2029 in it written as lineBreak. Stops at the first character the
// encoding cannot hold, the offset counted in UTF-16 units, and output then holds what came
// before it. Into UTF-8 an unpaired surrogate is written as U+FFFD, as Qt writes it.
[[nodiscard]] std::optional<ConversionStop> appendParagraphs(std::string& output, Encoding encoding,
                                                             std::u16string_view text,
                                                             std::string_view lineBreak);

// The character starting at offset in UTF-16 text, as UTF-8; U+FFFD for an unpaired
// surrogate, and nothing past the end.
[[nodiscard]] std::string utf16CharacterAt(std::u16string_view text, std::size_t offset);

// The UTF-8 character starting at offset (as much of it as is there).
[[nodiscard]] std::string_view utf8CharacterAt(std::string_view text, std::size_t offset) noexcept;

// The code point of a valid UTF-8 character, such as utf8CharacterAt gives.
[[nodiscard]] std::optional<char32_t> codePoint(std::string_view character) noexcept;

} // namespace page
