/*
 * Gives the cells along a straight line between two cells using integer error stepping.
 */
#include "level/grid/cell_line.h"

#include <algorithm>
#include <cstdlib>

namespace level {

std::vector<CellPosition> lineOfCells(CellPosition from, CellPosition to)
{
    // Bresenham's line, in signed numbers so that the steps may go either way.
    auto row = static_cast<long long>(from.row);
    auto column = static_cast<long long>(from.column);
    const auto toRow = static_cast<long long>(to.row);
    const auto toColumn = static_cast<long long>(to.column);
    const long long dRow = std::llabs(toRow - row);
    const long long dColumn = std::llabs(toColumn - column);
    const long long stepRow = row < toRow ? 1 : -1;
    const long long stepColumn = column < toColumn ? 1 : -1;
    // error tracks how far the drawn cells stray from the true line, and decides whether the next
    // step moves the column, the row, or both.
    long long error = dColumn - dRow;
    std::vector<CellPosition> cells;
    cells.reserve(static_cast<std::size_t>(std::max(dRow, dColumn)) + 1);
    for (;;) {
        cells.push_back({static_cast<std::size_t>(row), static_cast<std::size_t>(column)});
        if (row == toRow && column == toColumn) {
            return cells;
        }
        // From (0,0) to (1,3): dRow 1, dColumn 3, error 2; the loop gives (0,0), (0,1), (1,2),
        // (1,3).
        const long long twice = 2 * error;
        if (twice > -dRow) {
            error -= dRow;
            column += stepColumn;
        }
        if (twice < dColumn) {
            error += dColumn;
            row += stepRow;
        }
    }
}

} // namespace level
