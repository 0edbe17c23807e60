#pragma once

#include "page/page_format.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A page's line breaks: which style it uses, and what in it stops the editor from writing
// it back byte for byte. The text area knows lines, not the bytes that ended them.
namespace page {

enum class BreakFault {
    NulByte,     // the text area cannot be trusted to keep a NUL
    LoneCr,      // a CR without an LF after it
    MixedBreaks, // CR LF and LF both
    // U+2029 in a UTF-8 page: the text area takes it for a line break. Found by readPage.
    ParagraphSeparator,
    // U+FDD0 or U+FDD1 in a UTF-8 page: the text area marks frames with these two
    // noncharacters and takes either for a line break. Found by readPage.
    FrameMark,
};

struct FaultAt {
    BreakFault fault;
    std::size_t line; // 1-based: the first line where the fault is

    friend bool operator==(const FaultAt&, const FaultAt&) = default;
};

struct LineBreakReport {
    // The style of the first line break; CR LF, the game's own, where there is none.
    LineBreak style = LineBreak::CrLf;
    // Each fault found, once, in the order of the enum.
    std::vector<FaultAt> faults;

    friend bool operator==(const LineBreakReport&, const LineBreakReport&) = default;
};

// Finds the first three faults. Works on the bytes of either encoding: CR, LF and NUL are the same
// bytes in both, and no other UTF-8 or Windows-1251 character contains them.
[[nodiscard]] LineBreakReport analyseLineBreaks(std::string_view bytes);

// The text with every CR LF, lone CR and LF as one LF.
[[nodiscard]] std::string withLfBreaks(std::string_view text);
// The same, in place: a page's converted text need not be copied.
void makeLfBreaks(std::string& text) noexcept;

// A text with LF breaks, every LF written in style.
[[nodiscard]] std::string withBreaks(std::string_view lfText, LineBreak style);

// The 1-based line of the byte at offset in a text with LF breaks.
[[nodiscard]] std::size_t lineOf(std::string_view lfText, std::size_t offset) noexcept;

} // namespace page
