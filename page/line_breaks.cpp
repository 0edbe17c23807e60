/*
 * Finds a page's line-break style and faults in one pass over its bytes, turns any mix of CR LF,
 * lone CR and LF into single LFs (as a copy or in place), writes LF text back in a chosen style,
 * and counts lines in LF text. readPage runs the analysis on the raw bytes and keeps the LF form
 * as the editor's text, and writePage puts the style back with withBreaks.
 */
#include "page/line_breaks.h"

#include <algorithm>
#include <array>
#include <optional>

namespace page {

LineBreakReport analyseLineBreaks(std::string_view bytes)
{
    std::optional<LineBreak> firstStyle;
    // Indexed by the first three BreakFault values; each slot keeps only the line where that fault
    // first appears, so a repeated fault is reported once.
    std::array<std::optional<std::size_t>, 3> firstLine; // by BreakFault
    const auto note = [&](BreakFault fault, std::size_t line) {
        auto& first = firstLine[static_cast<std::size_t>(fault)];
        if (!first) {
            first = line;
        }
    };

    // A lone CR ends a line here as CR LF and LF do, so these line numbers match the lines of
    // withLfBreaks' text.
    std::size_t line = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\0') {
            note(BreakFault::NulByte, line);
            continue;
        }
        if (byte != '\r' && byte != '\n') {
            continue;
        }
        LineBreak style = LineBreak::Lf;
        if (byte == '\r') {
            // A lone CR counts a line but sets no style, so a page whose only breaks are lone CRs
            // reports the default CR LF.
            if (i + 1 == bytes.size() || bytes[i + 1] != '\n') {
                note(BreakFault::LoneCr, line);
                ++line;
                continue;
            }
            style = LineBreak::CrLf;
            ++i;
        }
        if (!firstStyle) {
            firstStyle = style;
        } else if (style != *firstStyle) {
            note(BreakFault::MixedBreaks, line);
        }
        ++line;
    }

    // With no CR LF or LF at all, empty input included, the style is CR LF; looping by index emits
    // the faults in enum order, whatever order they were met in.
    LineBreakReport report{.style = firstStyle.value_or(LineBreak::CrLf), .faults = {}};
    for (std::size_t fault = 0; fault < firstLine.size(); ++fault) {
        if (firstLine[fault]) {
            report.faults.push_back({static_cast<BreakFault>(fault), *firstLine[fault]});
        }
    }
    return report;
}

std::string withLfBreaks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    // Each CR becomes one LF and swallows a following LF, while LFs with no CR pass through in the
    // copied pieces: "a\r\nb\rc" gives "a\nb\nc".
    for (std::size_t cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r')) {
        result.append(text.substr(0, cr));
        result.push_back('\n');
        const bool crLf = cr + 1 < text.size() && text[cr + 1] == '\n';
        text.remove_prefix(cr + (crLf ? 2 : 1));
    }
    result.append(text);
    return result;
}

void makeLfBreaks(std::string& text) noexcept
{
    std::size_t cr = text.find('\r');
    if (cr == std::string::npos) {
        return;
    }
    // Each piece between two CRs moves left over the LFs the CR LFs before it gave up.
    std::size_t out = cr;
    while (cr != std::string::npos) {
        text[out++] = '\n';
        // A CR LF gives up two bytes for one, a lone CR one for one: for "a\r\nb" the LF lands at
        // 1, "b" moves from 3 to 2 and the string is cut to 3.
        const std::size_t pieceStart =
            cr + 1 < text.size() && text[cr + 1] == '\n' ? cr + 2 : cr + 1;
        cr = text.find('\r', pieceStart);
        const std::size_t pieceEnd = cr == std::string::npos ? text.size() : cr;
        // out < pieceStart, so a forward copy never reads what it has written.
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(pieceStart),
                  text.begin() + static_cast<std::ptrdiff_t>(pieceEnd),
                  text.begin() + static_cast<std::ptrdiff_t>(out));
        out += pieceEnd - pieceStart;
    }
    text.resize(out);
}

std::string withBreaks(std::string_view lfText, LineBreak style)
{
    if (style == LineBreak::Lf) {
        return std::string(lfText);
    }
    std::string result;
    // Each LF grows by exactly one byte into CR LF, so the count of LFs is the whole growth and
    // one reservation suffices.
    result.reserve(lfText.size() +
                   static_cast<std::size_t>(std::count(lfText.begin(), lfText.end(), '\n')));
    for (std::size_t lf = lfText.find('\n'); lf != std::string_view::npos; lf = lfText.find('\n')) {
        result.append(lfText.substr(0, lf));
        result.append("\r\n");
        lfText.remove_prefix(lf + 1);
    }
    result.append(lfText);
    return result;
}

std::size_t lineOf(std::string_view lfText, std::size_t offset) noexcept
{
    const std::string_view before = lfText.substr(0, std::min(offset, lfText.size()));
    return 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
}

} // namespace page
