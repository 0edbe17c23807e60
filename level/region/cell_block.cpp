/*
 * Copies a rectangle of cell codes out of the grid's text into a CellBlock and places a block back
 * as codes at an offset. appendBlockCodes clips the block to the field and to each row's own
 * length and skips kNoCell cells. changedCodes then drops the codes a cell already holds before
 * placeCodes turns the rest into edits; pasting, copying and moving all run this chain.
 */
#include "level/region/cell_block.h"

#include "level/cells/cell_digits.h"

#include <algorithm>

namespace level {
namespace {

constexpr std::size_t kMostBlockDigits = 9; // below 2^31

} // namespace

CellBlock emptyBlock(std::size_t rows, std::size_t columns)
{
    return {rows, columns, std::vector<int>(rows * columns, kNoCell)};
}

int blockCode(std::u16string_view digits) noexcept
{
    const std::u16string_view significant = detail::withoutLeadingZeros(digits);
    // No significant digits, or more than nine, reads as kNoCell, so the loop below cannot
    // overflow an int: "0000000099" still gives 99.
    if (significant.empty() || significant.size() > kMostBlockDigits) {
        return kNoCell;
    }
    int code = 0;
    for (const char16_t digit : significant) {
        // A non-digit anywhere makes the whole cell kNoCell rather than part of a number.
        if (digit < u'0' || digit > u'9') {
            return kNoCell;
        }
        code = code * 10 + (digit - u'0');
    }
    return code;
}

CellBlock copyBlock(const LocatedGrid& grid, const CellArea& area, std::u16string_view text)
{
    // Each cell of area is read from text through the grid; a cell that gives no code becomes
    // kNoCell in the block.
    CellBlock block = emptyBlock(area.rows(), area.columns());
    for (std::size_t r = 0; r < block.rows; ++r) {
        for (std::size_t c = 0; c < block.columns; ++c) {
            const std::u16string_view digits =
                cellDigits(grid, {area.topLeft.row + r, area.topLeft.column + c}, text);
            block.at(r, c) = blockCode(digits);
        }
    }
    return block;
}

void appendBlockCodes(const LocatedGrid& grid, const CellBlock& block, CellOffset topLeft,
                      std::vector<PlacedCode>& codes)
{
    const std::optional<CellArea> covered = areaAt(grid, topLeft, block.rows, block.columns);
    if (!covered) {
        return;
    }
    codes.reserve(codes.size() + covered->rows() * covered->columns());
    for (std::size_t row = covered->topLeft.row; row <= covered->bottomRight.row; ++row) {
        // Covered rows lie at or below topLeft.rows, so the difference is a valid block row:
        // topLeft −2 and covered row 0 give block row 2.
        const auto blockRow =
            static_cast<std::size_t>(static_cast<std::ptrdiff_t>(row) - topLeft.rows);
        // Grid rows may be shorter than the field's width, so cells past a row's own end are
        // skipped.
        const std::size_t rowEnd =
            std::min(covered->bottomRight.column + 1, grid.rows[row].cells.size());
        for (std::size_t column = covered->topLeft.column; column < rowEnd; ++column) {
            const auto blockColumn =
                static_cast<std::size_t>(static_cast<std::ptrdiff_t>(column) - topLeft.columns);
            const int code = block.at(blockRow, blockColumn);
            if (code != kNoCell) {
                codes.push_back({{row, column}, code});
            }
        }
    }
}

std::vector<CellEdit> changedCodes(const LocatedGrid& grid, std::vector<PlacedCode> codes,
                                   std::u16string_view text)
{
    std::erase_if(codes, [&](const PlacedCode& placed) {
        // The comparison is by number, so a cell written "07" that receives code 7 gives no edit.
        return blockCode(cellDigits(grid, placed.position, text)) == placed.code;
    });
    return placeCodes(grid, std::move(codes), text);
}

std::vector<CellEdit> pasteBlock(const LocatedGrid& grid, const CellBlock& block,
                                 CellPosition topLeft, std::u16string_view text)
{
    std::vector<PlacedCode> codes;
    appendBlockCodes(grid, block, offsetOf(topLeft), codes);
    return changedCodes(grid, std::move(codes), text);
}

std::optional<CellArea> pastedArea(const LocatedGrid& grid, const CellBlock& block,
                                   CellPosition topLeft)
{
    return areaAt(grid, offsetOf(topLeft), block.rows, block.columns);
}

} // namespace level
