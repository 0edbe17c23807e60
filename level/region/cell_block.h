#pragma once

#include "level/grid/cell_edits.h"
#include "level/grid/located_grid.h"
#include "level/grid/no_cell.h"
#include "level/region/cell_area.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A rectangle of cell codes taken out of the field, to paste, move, copy or mirror.
namespace level {

// A block has kNoCell where it has no cell: a short row of the field ended before it, a
// clipboard row left it empty, or the field's digits there make too large a number to carry.
// Pasting leaves the cell under it as it stands.

struct CellBlock {
    std::size_t rows = 0;
    std::size_t columns = 0;
    // Row by row: the number each cell's digits write ("007" is 7, "123" is 123), or kNoCell.
    std::vector<int> codes;

    [[nodiscard]] int at(std::size_t row, std::size_t column) const noexcept
    {
        return codes[row * columns + column];
    }
    [[nodiscard]] int& at(std::size_t row, std::size_t column) noexcept
    {
        return codes[row * columns + column];
    }

    friend bool operator==(const CellBlock&, const CellBlock&) = default;
};

// A block of rows x columns cells, all kNoCell.
[[nodiscard]] CellBlock emptyBlock(std::size_t rows, std::size_t columns);

// The number that digits write, leading zeros left out, or kNoCell past nine digits.
[[nodiscard]] int blockCode(std::u16string_view digits) noexcept;

// The cells of area; text is the one the grid was located in.
[[nodiscard]] CellBlock copyBlock(const LocatedGrid& grid, const CellArea& area,
                                  std::u16string_view text);

// The codes block gives the cells it covers with its top left at topLeft (counted from the
// field's top left, and so perhaps above or to the left of it), row by row: the block is cut
// at the field's edge, and its kNoCell cells and the cells the field lacks are left out.
void appendBlockCodes(const LocatedGrid& grid, const CellBlock& block, CellOffset topLeft,
                      std::vector<PlacedCode>& codes);

// The edits that give the listed cells their codes, leaving out the cells that hold their
// code already, however written ("7" stays "7" where 7 is wanted).
[[nodiscard]] std::vector<CellEdit>
changedCodes(const LocatedGrid& grid, std::vector<PlacedCode> codes, std::u16string_view text);

// The edits that paste block with its top left at topLeft: only the cells whose code
// changes, in grid form, cut at the field's edge.
[[nodiscard]] std::vector<CellEdit> pasteBlock(const LocatedGrid& grid, const CellBlock& block,
                                               CellPosition topLeft, std::u16string_view text);

// Where the pasted cells stand, to keep them selected.
[[nodiscard]] std::optional<CellArea> pastedArea(const LocatedGrid& grid, const CellBlock& block,
                                                 CellPosition topLeft);

} // namespace level
