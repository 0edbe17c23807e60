#pragma once

#include "level/grid/cell_edits.h"
#include "level/region/cell_area.h"
#include "level/region/cell_block.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

// Small helpers for the tests of the region commands: blocks written as rows of codes, and
// ASCII field texts handed to the core in UTF-16.
namespace region_kit {

inline std::u16string widened(const std::string& ascii)
{
    return {ascii.begin(), ascii.end()};
}

// The ASCII text with edits made for its UTF-16 form applied.
inline std::string applied(const std::string& text, const std::vector<level::CellEdit>& edits)
{
    return level::applyEdits(text, edits);
}

// Rows of codes; rows shorter than the longest end in kNoCell.
inline level::CellBlock block(std::initializer_list<std::initializer_list<int>> rows)
{
    std::size_t columns = 0;
    for (const auto& row : rows) {
        columns = std::max(columns, row.size());
    }
    level::CellBlock result = level::emptyBlock(rows.size(), columns);
    std::size_t r = 0;
    for (const auto& row : rows) {
        std::size_t c = 0;
        for (const int code : row) {
            result.at(r, c++) = code;
        }
        ++r;
    }
    return result;
}

} // namespace region_kit

namespace level {

inline void PrintTo(const CellBlock& block, std::ostream* os)
{
    *os << block.rows << " x " << block.columns << " {";
    for (std::size_t r = 0; r < block.rows; ++r) {
        *os << (r == 0 ? " " : " / ");
        for (std::size_t c = 0; c < block.columns; ++c) {
            *os << (c == 0 ? "" : " ") << block.at(r, c);
        }
    }
    *os << " }";
}

inline void PrintTo(const CellArea& area, std::ostream* os)
{
    *os << "(" << area.topLeft.row << ", " << area.topLeft.column << ")-(" << area.bottomRight.row
        << ", " << area.bottomRight.column << ")";
}

} // namespace level
