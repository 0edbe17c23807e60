/*
 * Turns a selection into cell edits. Copying lays a block of area's codes at the offset. Moving
 * also frees every cell it copied from, and clearing paints the rectangle with code 1. Copy and
 * move pass their codes through changedCodes, so a cell already holding its new code gives no
 * edit.
 */
#include "level/region/block_move.h"

#include "level/region/cell_block.h"

#include <algorithm>
#include <iterator>

namespace level {
namespace {

constexpr int kClearedCode = 1;

} // namespace

std::vector<CellEdit> moveArea(const LocatedGrid& grid, const CellArea& area, CellOffset offset,
                               std::u16string_view text)
{
    const CellBlock block = copyBlock(grid, area, text);
    std::vector<PlacedCode> codes;
    appendBlockCodes(grid, block, offsetOf(area.topLeft, offset), codes);
    // The landed cells win over the free space left behind; both lists run row by row.
    std::vector<PlacedCode> left;
    for (std::size_t r = 0; r < block.rows; ++r) {
        for (std::size_t c = 0; c < block.columns; ++c) {
            // Only cells that had a code are freed; kNoCell places, beyond a short row, stay as
            // they are.
            if (block.at(r, c) != kNoCell) {
                left.push_back({{area.topLeft.row + r, area.topLeft.column + c}, kClearedCode});
            }
        }
    }
    const auto before = [](const PlacedCode& a, const PlacedCode& b) {
        return a.position.row != b.position.row ? a.position.row < b.position.row
                                                : a.position.column < b.position.column;
    };
    std::vector<PlacedCode> merged;
    merged.reserve(codes.size() + left.size());
    // set_union keeps the first range's element on a tie, so a cell that is both left and landed
    // on takes the landed code. Moving codes A, B in columns 0–1 one column right gives column 0
    // free, column 1 A and column 2 B; both ranges must be sorted by before.
    std::set_union(codes.begin(), codes.end(), left.begin(), left.end(), std::back_inserter(merged),
                   before);
    return changedCodes(grid, std::move(merged), text);
}

std::vector<CellEdit> copyArea(const LocatedGrid& grid, const CellArea& area, CellOffset offset,
                               std::u16string_view text)
{
    std::vector<PlacedCode> codes;
    appendBlockCodes(grid, copyBlock(grid, area, text), offsetOf(area.topLeft, offset), codes);
    return changedCodes(grid, std::move(codes), text);
}

std::vector<CellEdit> clearArea(const LocatedGrid& grid, const CellArea& area,
                                std::u16string_view text)
{
    return paintCells(grid, rectangleCells(grid, area.topLeft, area.bottomRight), kClearedCode,
                      text);
}

} // namespace level
