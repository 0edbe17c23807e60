/*
 * Finds the area's cells whose digits read as from and paints them with to. Also words the count
 * of changed cells for the status line.
 */
#include "level/region/replace_code.h"

#include "level/counted.h"
#include "level/region/cell_block.h"

namespace level {

std::vector<CellEdit> replaceCode(const LocatedGrid& grid, const CellArea& area, int from, int to,
                                  std::u16string_view text)
{
    if (from == to || from < 0) {
        return {};
    }
    std::vector<CellPosition> cells;
    for (const CellPosition& cell : rectangleCells(grid, area.topLeft, area.bottomRight)) {
        if (blockCode(cellDigits(grid, cell, text)) == from) {
            cells.push_back(cell);
        }
    }
    return paintCells(grid, cells, to, text);
}

std::string replacedText(std::size_t cells)
{
    // The singular verb is used for counts ending in 1 but not in 11: 1, 21 and 101 take it, while
    // 11 and 5 do not.
    const std::string verb = cells % 10 == 1 && cells % 100 != 11 ? "Заменена " : "Заменено ";
    return verb + counted(cells, "клетка", "клетки", "клеток");
}

} // namespace level
