// A page file's bytes, any bytes: the encoding the reader detects is the one it reads in,
// a page it cannot read is one of the described failures, and a page read without a fault
// comes back byte for byte, both from its UTF-8 text and from the text area's UTF-16
// paragraphs; with a fault it is still written and reads back as the same text.
#include "fuzz/fuzz_failure.h"
#include "page/encoding.h"
#include "page/page_codec.h"
#include "testkit/utf16_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

void require(bool holds, std::string_view reason, std::string_view bytes)
{
    if (!holds) {
        fuzz::fail(reason, bytes, {0, 0});
    }
}

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text as the text area holds it: UTF-16, each line break a paragraph separator.
std::u16string paragraphsOf(std::string_view text)
{
    std::u16string paragraphs = testkit::utf16(text);
    std::replace(paragraphs.begin(), paragraphs.end(), u'\n', u'\u2029');
    return paragraphs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const page::DetectedEncoding detected = page::detectEncoding(bytes);
    const bool byteOrderMark = bytes.starts_with(page::kUtf8ByteOrderMark);
    require(detected.byteOrderMark == byteOrderMark, "the byte order mark missed", bytes);
    if (!byteOrderMark && !isAscii(bytes)) {
        require((detected.encoding == page::Encoding::Utf8) == page::isValidUtf8(bytes),
                "UTF-8 not told from Windows-1251", bytes);
    }

    const auto read = page::readPage(bytes);
    if (const auto* failure = std::get_if<page::Failure>(&read)) {
        require(!failure->message.empty(), "a failure without a message", bytes);
        // Only a byte Windows-1251 leaves undefined, or not UTF-8 after the mark, stops it.
        const bool undefinedByte = detected.encoding == page::Encoding::Windows1251 &&
                                   bytes.find('\x98') != std::string_view::npos;
        const bool brokenUtf8 = byteOrderMark && !page::isValidUtf8(bytes);
        require(undefinedByte || brokenUtf8, "a readable page not read", bytes);
        return 0;
    }
    const page::OpenedPage& opened = std::get<page::OpenedPage>(read);
    require(opened.format.encoding == detected.encoding &&
                opened.format.byteOrderMark == detected.byteOrderMark,
            "read in another encoding than detected", bytes);
    require(page::isValidUtf8(opened.text), "a text that is not UTF-8", bytes);
    require(opened.text.find('\r') == std::string::npos, "a CR left in the text", bytes);

    const auto written = page::writePage(opened.text, opened.format);
    require(std::holds_alternative<std::string>(written), "a page read but not written", bytes);
    // A U+2029 of the page's own is a line break to the text area (a fault of its own).
    if (opened.text.find("\xE2\x80\xA9") == std::string::npos) {
        const auto fromParagraphs = page::writeParagraphs(paragraphsOf(opened.text), opened.format);
        require(fromParagraphs == written, "the text area's text written otherwise", bytes);
    }
    if (opened.faults.empty()) {
        require(std::get<std::string>(written) == bytes, "not written back byte for byte", bytes);
        return 0;
    }
    const auto reread = page::readPage(std::get<std::string>(written));
    require(std::holds_alternative<page::OpenedPage>(reread) &&
                std::get<page::OpenedPage>(reread).text == opened.text,
            "a page with a fault written as another text", bytes);
    return 0;
}
