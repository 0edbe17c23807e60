#pragma once

#include "level/grid/located_grid.h"

#include <vector>

namespace level {

// The cells of a straight line between two cells, both included, each a step of one cell
// across, down or diagonally from the one before: a drag across the field that the mouse
// reports only now and then still paints every cell it crossed.
[[nodiscard]] std::vector<CellPosition> lineOfCells(CellPosition from, CellPosition to);

} // namespace level
