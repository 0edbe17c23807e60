/*
 * Keeps only the cells on the edge rows or columns of the rectangle between two corners, out of
 * the field's cells in that rectangle.
 */
#include "level/region/outline.h"

#include "level/grid/cell_edits.h"

#include <algorithm>

namespace level {

std::vector<CellPosition> outlineCells(const LocatedGrid& grid, CellPosition a, CellPosition b)
{
    const std::size_t top = std::min(a.row, b.row);
    const std::size_t bottom = std::max(a.row, b.row);
    const std::size_t left = std::min(a.column, b.column);
    const std::size_t right = std::max(a.column, b.column);
    std::vector<CellPosition> cells = rectangleCells(grid, a, b);
    // With corners (2, 3) and (5, 7), cell (3, 4) is dropped and cell (3, 3) is kept; erase_if
    // keeps the remaining cells in their order.
    std::erase_if(cells, [&](const CellPosition& cell) {
        return cell.row != top && cell.row != bottom && cell.column != left && cell.column != right;
    });
    return cells;
}

} // namespace level
