#pragma once

#include "level/grid/grid_row.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a level in grid form stands in a whole text: one scan, read by the cell colours,
// the hint, the map and the level check alike.
namespace level {

// One grid row: where its line begins in the text (in the text's code units) and its cells,
// whose offsets count from the line's beginning.
struct LocatedRow {
    std::size_t lineOffset = 0;
    std::vector<GridCell> cells;

    friend bool operator==(const LocatedRow&, const LocatedRow&) = default;
};

// The first run of consecutive lines that are grid rows (scanGridRow), in a text whose
// lines end in "\n" (a CR before it belongs to the line and is invisible to the row rule).
// Rows may differ in length: a row that lost a cell is kept as it stands. Or a level in array
// form on one line (level/grid/array_level.h), each row a run of its cells.
struct LocatedGrid {
    std::size_t firstLine = 0; // 0-based number of the line of the first row
    std::vector<LocatedRow> rows;
    // The cells are the array's: written without leading zeros, all on the first line.
    bool arrayForm = false;

    [[nodiscard]] bool empty() const noexcept { return rows.empty(); }
    // 0-based number of the line of the last row.
    [[nodiscard]] std::size_t lastLine() const noexcept
    {
        return arrayForm || rows.empty() ? firstLine : firstLine + rows.size() - 1;
    }
    [[nodiscard]] std::size_t height() const noexcept { return rows.size(); }
    // The number of cells of the longest row.
    [[nodiscard]] std::size_t width() const noexcept;

    friend bool operator==(const LocatedGrid&, const LocatedGrid&) = default;
};

// A cell of the field, 0-based.
struct CellPosition {
    std::size_t row = 0;
    std::size_t column = 0;

    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// Lines longer than this (in code units) are never taken for grid rows, here and in the
// text area's colouring: the widest field has 230 cells of two digits, and this leaves room
// for cells of many more.
inline constexpr std::size_t kLongestGridLine = 8192;

// The locator takes no further row once its rows hold this many cells, about three times
// the largest field (230 x 150): a pasted heap of numbers is no level, and the map and the
// check must stay quick and small on it.
inline constexpr std::size_t kMostLocatedCells = 100000;

// Linear in the text up to the end of the first run of rows.
// text is UTF-16, as the text area holds it; offsets count its code units.
[[nodiscard]] LocatedGrid locateGrid(std::u16string_view text);
// The same in the text area's document text, whose lines end in '\n' or U+2029 (the
// document's own line break), without a copy of a long text to read it.
[[nodiscard]] LocatedGrid locateGridInParagraphs(std::u16string_view text);

// The cell at position, when its row holds that many cells.
[[nodiscard]] const GridCell* cellAt(const LocatedGrid& grid, CellPosition position) noexcept;

// Where the cell's digits begin in the whole text; kNoOffset when the grid has no such cell.
inline constexpr std::size_t kNoOffset = static_cast<std::size_t>(-1);
[[nodiscard]] std::size_t textOffset(const LocatedGrid& grid, CellPosition position) noexcept;

// The cell's digits in text, the one the grid was located in; empty when the grid has no
// such cell or the text is too short to hold it.
[[nodiscard]] std::u16string_view cellDigits(const LocatedGrid& grid, CellPosition position,
                                             std::u16string_view text) noexcept;

// The cell whose digits (or the comma after them) stand at offset of the whole text.
[[nodiscard]] std::optional<CellPosition> cellAtOffset(const LocatedGrid& grid,
                                                       std::size_t offset) noexcept;

} // namespace level
