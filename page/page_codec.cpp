/*
 * Turns a page file's bytes into the editor's UTF-8, LF-broken text along with the format needed
 * to write it back, and back again from either that text or the text area's UTF-16 paragraphs.
 * readPage detects the encoding, strips any byte order mark, takes the break style and faults from
 * analyseLineBreaks, then converts; the writers put back the break style, then the encoding, then
 * the mark. Each conversion stop becomes a Failure naming the character or byte and its line.
 */
#include "page/page_codec.h"

#include "page/encoding.h"
#include "page/page_messages.h"

#include <algorithm>
#include <initializer_list>

namespace page {
namespace {

// The line of the byte at offset in the bytes as read, where any break ends a line.
std::size_t lineInBytes(std::string_view bytes, std::size_t offset)
{
    // The prefix shrinks where CR LFs become LFs, so offset may pass its end; lineOf clamps it and
    // so counts every break before the byte.
    return lineOf(withLfBreaks(bytes.substr(0, offset)), offset);
}

// Notes fault at the first of characters (UTF-8) in the page's text, if any is there.
void noteFirst(OpenedPage& page, BreakFault fault,
               std::initializer_list<std::string_view> characters)
{
    std::size_t first = std::string::npos;
    for (const std::string_view character : characters) {
        // npos is the largest size_t, so a character that is absent never wins the minimum.
        first = std::min(first, page.text.find(character));
    }
    if (first != std::string::npos) {
        // The line is counted in the LF text; each break there stands for one break in the bytes,
        // so it matches the line as read.
        page.faults.push_back({fault, lineOf(page.text, first)});
    }
}

} // namespace

std::variant<OpenedPage, Failure> readPage(std::string_view bytes)
{
    const DetectedEncoding detected = detectEncoding(bytes);
    if (detected.byteOrderMark) {
        // From here on offsets, and the lines in failures, are taken in the bytes after the mark.
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    LineBreakReport breaks = analyseLineBreaks(bytes);
    OpenedPage page{.text = {},
                    .format = {.encoding = detected.encoding,
                               .byteOrderMark = detected.byteOrderMark,
                               .lineBreak = breaks.style},
                    .faults = std::move(breaks.faults)};

    if (detected.encoding == Encoding::Windows1251) {
        auto converted = windows1251ToUtf8(bytes);
        if (const auto* stop = std::get_if<ConversionStop>(&converted)) {
            if (stop->noConverter) {
                return Failure{messages::noWindows1251Converter()};
            }
            // stop->offset indexes bytes, the conversion's input, so the byte named is the one the
            // code page leaves undefined.
            return Failure{messages::undefinedWindows1251Byte(
                static_cast<unsigned char>(bytes[stop->offset]), lineInBytes(bytes, stop->offset))};
        }
        page.text = std::move(std::get<std::string>(converted));
        // The converted text is already a new string, so its breaks are made LF in place rather
        // than copied once more.
        makeLfBreaks(page.text);
    } else {
        // validUtf8Length is the offset of the first byte that breaks UTF-8; detectEncoding picks
        // UTF-8 for bytes that are not valid in full only after a byte order mark, hence this
        // message.
        if (const std::size_t valid = validUtf8Length(bytes); valid != bytes.size()) {
            return Failure{messages::notUtf8AfterByteOrderMark(lineInBytes(bytes, valid))};
        }
        page.text = withLfBreaks(bytes);
        // Appended after analyseLineBreaks' faults, which keeps the faults in enum order.
        noteFirst(page, BreakFault::ParagraphSeparator, {"\xE2\x80\xA9"});
        noteFirst(page, BreakFault::FrameMark, {"\xEF\xB7\x90", "\xEF\xB7\x91"});
    }
    return page;
}

std::variant<std::string, Failure> writePage(std::string_view text, const PageFormat& format)
{
    // Breaks are styled before encoding, so stop->offset and the line refer to withStyle; lineOf
    // counts only LFs, so CR LF style still gives one line per break.
    std::string withStyle = withBreaks(text, format.lineBreak);
    std::string bytes;
    if (format.encoding == Encoding::Windows1251) {
        auto converted = utf8ToWindows1251(withStyle);
        if (const auto* stop = std::get_if<ConversionStop>(&converted)) {
            if (stop->noConverter) {
                return Failure{messages::noWindows1251Converter()};
            }
            return Failure{messages::cannotEncode(utf8CharacterAt(withStyle, stop->offset),
                                                  lineOf(withStyle, stop->offset))};
        }
        bytes = std::move(std::get<std::string>(converted));
    } else {
        bytes = std::move(withStyle);
    }
    if (format.byteOrderMark) {
        // The mark goes in after conversion, for whichever encoding format names.
        bytes.insert(0, kUtf8ByteOrderMark);
    }
    return bytes;
}

std::variant<std::string, Failure> writeParagraphs(std::u16string_view paragraphs,
                                                   const PageFormat& format)
{
    // The mark starts the output and appendParagraphs appends after it; its stop offset counts
    // UTF-16 units of paragraphs, not bytes.
    std::string bytes(format.byteOrderMark ? kUtf8ByteOrderMark : std::string_view());
    const std::string_view lineBreak = format.lineBreak == LineBreak::CrLf ? "\r\n" : "\n";
    if (const auto stop = appendParagraphs(bytes, format.encoding, paragraphs, lineBreak)) {
        if (stop->noConverter) {
            return Failure{messages::noWindows1251Converter()};
        }
        const std::u16string_view before = paragraphs.substr(0, stop->offset);
        // Paragraph n ends at the nth U+2029, so the line is one plus the separators before the
        // stop.
        return Failure{messages::cannotEncode(
            utf16CharacterAt(paragraphs, stop->offset),
            1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), u'\u2029')))};
    }
    return bytes;
}

std::size_t encodedSize(std::u16string_view paragraphs, const PageFormat& format) noexcept
{
    const std::size_t lineBreak = format.lineBreak == LineBreak::CrLf ? 2 : 1;
    std::size_t size = format.byteOrderMark ? kUtf8ByteOrderMark.size() : 0;
    const bool utf8 = format.encoding == Encoding::Utf8;
    if (!utf8) {
        // A Windows-1251 character is one byte, whatever the code page makes of it.
        const auto breaks =
            static_cast<std::size_t>(std::count(paragraphs.begin(), paragraphs.end(), u'\u2029'));
        // U+2029 is already counted as one unit, so each adds lineBreak - 1: "ab", U+2029, "c"
        // with CR LF gives 4 + 1 = 5 bytes, the length of "ab\r\nc".
        return size + paragraphs.size() + breaks * (lineBreak - 1);
    }
    for (std::size_t at = 0; at < paragraphs.size(); ++at) {
        const char16_t unit = paragraphs[at];
        if (unit == u'\u2029') {
            size += lineBreak;
        } else if (unit < 0x80) {
            size += 1;
        } else if (unit < 0x800) {
            size += 2;
        } else if (unit >= 0xD800 && unit < 0xDC00 && at + 1 < paragraphs.size() &&
                   paragraphs[at + 1] >= 0xDC00 && paragraphs[at + 1] < 0xE000) {
            // A high surrogate followed by a low one is one four-byte character, and the low unit
            // is skipped so it is not counted again.
            size += 4;
            ++at;
        } else {
            // Any other character, and an unpaired surrogate written as U+FFFD.
            size += 3;
        }
    }
    return size;
}

} // namespace page
