#pragma once

#include "level/cells/cell_kind.h"

#include <cstddef>
#include <string_view>
#include <vector>

// Recognising one line of text as a row of a level in grid form, for showing its cells.
namespace level {

// One cell of a grid row: where its digits stand in the line (in the line's code units,
// which for a grid row are its ASCII characters) and what they stand for.
struct GridCell {
    std::size_t offset;
    std::size_t length; // number of digits, at least 1
    CellCode code;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A line looks like a grid row when it is:
//   - any blanks and tabs, which do not show (the page's script may indent the array);
//   - one or more cells, each one or more digits '0' to '9' followed by a comma;
//   - then either nothing but blanks, tabs and CRs, or, on the last row only, the
//     end-of-field value "999" followed by anything but a digit or a comma (the text
//     that stood after the array on its line in the page, such as ";").
// Nothing else may stand before or between the cells, so the array form
// ("urr=array (2,...,4,999)"), the reference texts and other prose never qualify, while
// every row that the split or the blank level writes does. line excludes its line break.
// Fills cells with the line's cells (clearing it first) and returns true, or returns
// false with cells empty. Linear in the length of line.
bool scanGridRow(std::u16string_view line, std::vector<GridCell>& cells);

// Whether a grid row may begin with first (a digit, a blank or a tab): a cheap look at a
// line's first character before the line is read.
[[nodiscard]] bool mayBeginGridRow(char16_t first) noexcept;

} // namespace level
