#pragma once

#include "level/grid/located_grid.h"

#include <vector>

// The frame tool's cells.
namespace level {

// The edge cells of the rectangle between two corners (either order) that the field has,
// in text order, each once.
[[nodiscard]] std::vector<CellPosition> outlineCells(const LocatedGrid& grid, CellPosition a,
                                                     CellPosition b);

} // namespace level
