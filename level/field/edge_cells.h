#pragma once

#include "level/grid/cell_edits.h"
#include "level/grid/located_grid.h"

#include <optional>
#include <string_view>
#include <vector>

// A level's first cell is 02 and its last 04: the split and the join find the level by
// them ("02," and ",04,999"), so they are its markers as much as its walls.
namespace level {

inline constexpr std::string_view kFirstCellDigits = "02";
inline constexpr std::string_view kLastCellDigits = "04";

// The grid's first cell (its first row's first) and its last (its last row's last); none
// for an empty grid or an empty row.
[[nodiscard]] std::optional<CellPosition> firstCellOf(const LocatedGrid& grid) noexcept;
[[nodiscard]] std::optional<CellPosition> lastCellOf(const LocatedGrid& grid) noexcept;

// Drops from edits every edit that would write into the grid's first cell anything but
// "02", or into its last anything but "04"; true when it dropped any (then the status
// line says why: messages::edgeCellsKept()). The other edits stay, in their order.
[[nodiscard]] bool keepEdgeCells(const LocatedGrid& grid, std::vector<CellEdit>& edits);
// Whether keepEdgeCells would drop any of edits.
[[nodiscard]] bool breaksEdgeCells(const LocatedGrid& grid, const std::vector<CellEdit>& edits);

} // namespace level
