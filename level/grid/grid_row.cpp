/*
 * Decides whether one line is a grid row. It trims blanks, tabs and CRs from both ends, then reads
 * runs of digits, each of which must be followed by a comma. It records each cell's offset within
 * the line and its classified code. A trailing end-of-field value after at least one cell ends the
 * row; anything else voids it.
 */
#include "level/grid/grid_row.h"

#include "level/cells/cell_digits.h"
#include "level/markers.h"
#include "strutil/strutil.h"

namespace level {
namespace {

// Blanks, tabs and a CR left from a CR LF line break.
template <typename Char> constexpr bool isInvisible(Char c) noexcept
{
    return c == Char(' ') || c == Char('\t') || c == Char('\r');
}

template <typename Char> CellCode classify(std::basic_string_view<Char> digits) noexcept
{
    const std::optional<int> code = codeOfDigits(digits);
    // Digits that give no code, as codeOfDigits judges them, are classed NoMeaning with value 0.
    return code ? classifyCellCode(*code) : CellCode{CellKind::NoMeaning, 0};
}

template <typename Char> bool isEndOfField(std::basic_string_view<Char> s) noexcept
{
    if (s.size() != markers::kEndOfField.size()) {
        return false;
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != Char(markers::kEndOfField[i])) {
            return false;
        }
    }
    return true;
}

template <typename Char> bool scan(std::basic_string_view<Char> line, std::vector<GridCell>& cells)
{
    cells.clear();
    std::size_t end = line.size();
    while (end > 0 && isInvisible(line[end - 1])) {
        --end;
    }
    std::size_t position = 0;
    while (position < end && isInvisible(line[position])) {
        ++position;
    }
    while (position < end) {
        const std::size_t first = position;
        while (position < end && strutil::isDigit(line[position])) {
            ++position;
        }
        const std::size_t length = position - first;
        const bool atComma = position < end && line[position] == Char(',');
        // Only the digits are compared, so "999;" ends the field; a "999" with no cells before it
        // voids the line instead.
        if (!atComma && !cells.empty() && isEndOfField(line.substr(first, length))) {
            return true; // what follows the end of field belongs to no row
        }
        // A run with no digits, or digits not followed by a comma, voids the whole line and leaves
        // cells empty.
        if (length == 0 || !atComma) {
            cells.clear();
            return false;
        }
        cells.push_back({first, length, classify(line.substr(first, length))});
        ++position; // the comma
    }
    // A line that is empty after trimming gives no cells and is no row.
    return !cells.empty();
}

} // namespace

bool mayBeginGridRow(char16_t first) noexcept
{
    return strutil::isDigit(first) || first == u' ' || first == u'\t';
}

bool scanGridRow(std::u16string_view line, std::vector<GridCell>& cells)
{
    return scan(line, cells);
}

} // namespace level
