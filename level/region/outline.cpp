#include "region/outline.h"

#include "grid/cell_edits.h"

#include <algorithm>

namespace level {

std::vector<CellPosition> outlineCells(const LocatedGrid& grid, CellPosition a, CellPosition b)
{
    const auto [top, bottom] = std::minmax(a.row, b.row);
    const auto [left, right] = std::minmax(a.column, b.column);
    std::vector<CellPosition> cells = rectangleCells(grid, a, b);
    std::erase_if(cells, [&](const CellPosition& cell) {
        return cell.row != top && cell.row != bottom && cell.column != left && cell.column != right;
    });
    return cells;
}

} // namespace level
