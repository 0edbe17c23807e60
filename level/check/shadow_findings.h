#pragma once

#include "level/grid/located_grid.h"

#include <optional>
#include <string>
#include <string_view>

// The level check's note on wall shadows, by the rule of level/field/wall_shadows.h.
namespace level {

// The note for the wall at cell where its shadow falls on a wall or outside the field while
// the rule would cast it on a cell of the field that is no wall; nothing for any other cell.
// A 6 casts no shadow and gets no note, nor do the first and the last cell, which stay 02
// and 04 whatever the rule says. UTF-8.
[[nodiscard]] std::optional<std::string> shadowFinding(const LocatedGrid& grid, CellPosition cell,
                                                       std::u16string_view text);

} // namespace level
