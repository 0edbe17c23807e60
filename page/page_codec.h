#pragma once

#include "page/line_breaks.h"
#include "page/page_format.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A page file's bytes as the text the editor shows, and that text back as bytes.
namespace page {

struct OpenedPage {
    std::string text;  // UTF-8, each line break one LF
    PageFormat format; // what writing it back takes
    // What stops the text from coming back byte for byte; empty when nothing does.
    std::vector<FaultAt> faults;
};

// Fails where the bytes hold no text in the detected encoding: a Windows-1251 byte the
// code page leaves undefined, or bytes that are not UTF-8 after a UTF-8 byte order mark.
[[nodiscard]] std::variant<OpenedPage, Failure> readPage(std::string_view bytes);

// text (UTF-8, LF breaks) as the bytes of a file in format. Fails, writing nothing, at the
// first character the encoding cannot hold.
[[nodiscard]] std::variant<std::string, Failure> writePage(std::string_view text,
                                                           const PageFormat& format);

// The text area's own text, UTF-16 paragraphs each ended by U+2029 but the last, as the
// bytes of a file in format: writePage without a UTF-8 copy of a long text on the way.
[[nodiscard]] std::variant<std::string, Failure> writeParagraphs(std::u16string_view paragraphs,
                                                                 const PageFormat& format);

// How many bytes writeParagraphs gives for paragraphs where it does not fail: a page's size
// on disk before it is written, without writing it.
[[nodiscard]] std::size_t encodedSize(std::u16string_view paragraphs,
                                      const PageFormat& format) noexcept;

} // namespace page
