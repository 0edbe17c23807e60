#pragma once

#include "level/grid/located_grid.h"
#include "level/grid/no_cell.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// A level's cells as numbers, to compare two versions of it: the level of the page as the
// editor last read or wrote it with the grid being edited, or the levels of two files.
namespace level {

// Digits that stand for more than kLargestCellNumber.
inline constexpr int kNoNumber = -2;
inline constexpr int kLargestCellNumber = 999'999'999;

struct LevelCodes {
    std::size_t width = 0;  // the longest row's cells
    std::size_t height = 0; // rows
    // Row by row, width a row: the number each cell's digits stand for, leading zeros not
    // counted ("007" is 7, as the join writes it); kNoCell, kNoNumber.
    std::vector<int> cells;

    [[nodiscard]] int at(CellPosition position) const noexcept
    {
        return position.row < height && position.column < width
                   ? cells[position.row * width + position.column]
                   : kNoCell;
    }
    friend bool operator==(const LevelCodes&, const LevelCodes&) = default;
};

// The number a cell's digits stand for, leading zeros not counted; kNoNumber above
// kLargestCellNumber.
[[nodiscard]] int cellNumber(std::u16string_view digits) noexcept;

// The cells of grid, located in text.
[[nodiscard]] LevelCodes levelCodes(const LocatedGrid& grid, std::u16string_view text);

// The level's array of text: from its start (levelArrayStart) through the "4,999)" the split
// ends it at; empty where there is none. A view into text.
[[nodiscard]] std::u16string_view levelArray(std::u16string_view text);

// The grid the split makes of array (as levelArray gives it) at width x height: its rows, ASCII,
// each line a row. None where the split refuses it.
[[nodiscard]] std::optional<std::u16string> splitArray(std::u16string_view array, int width,
                                                       int height);

// The level of text as the editor reads it, for taking the base of the changes when a page
// is read or written: its grid (lines ending in '\n' or U+2029); where it holds none, its
// level's array (the first "urr=array (2," outside comments) split as the split splits it
// with width x height. None where it holds neither, or the split refuses the array.
[[nodiscard]] std::optional<LevelCodes> levelCodesOfText(std::u16string_view text, int width,
                                                         int height);

} // namespace level
