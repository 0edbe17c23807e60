#pragma once

#include "level/grid/cell_edits.h"
#include "level/grid/located_grid.h"
#include "level/region/cell_area.h"

#include <optional>
#include <string_view>
#include <vector>

// Wall shadows set by one rule:
//
//   A wall cell (codes 2-6) casts its shadow on the first side, in the order right (2),
//   down (3), left (4), up (5), whose neighbour lies inside the field and is not a wall;
//   a wall with no such side gets 6. Neighbours are read from the whole field, also when
//   the rule is applied to a selection. (A blank level already follows it: 02 on the left
//   edge, 04 on the right.)
//
// The field's first cell (02) and its last (04) are the level's markers for the split and
// the join: the rule never changes them. A short row lacks the cells after its last one:
// they lie outside the field. Cells whose digits are not a code 0 to 99 ("007", "123") are
// no walls.
namespace level {

inline constexpr int kShadowRight = 2;
inline constexpr int kShadowDown = 3;
inline constexpr int kShadowLeft = 4;
inline constexpr int kShadowUp = 5;
inline constexpr int kNoShadow = 6;

[[nodiscard]] constexpr bool isWallCode(int code) noexcept
{
    return code >= kShadowRight && code <= kNoShadow;
}

// What stands in a place beside a cell.
enum class Beside {
    Open,    // a cell of the field that is no wall
    Wall,    // a cell of the field that is a wall
    Outside, // no cell of the field
};

// The place a wall of code casts its shadow on: right of wall for 2, below for 3, left for 4,
// above for 5. Nothing for 6, for a code that is no wall, and off the field's top or left.
[[nodiscard]] std::optional<CellPosition> shadowPlace(CellPosition wall, int code) noexcept;

// What stands at place (nothing is outside) in grid, located in text.
[[nodiscard]] Beside besideAt(const LocatedGrid& grid, std::optional<CellPosition> place,
                              std::u16string_view text) noexcept;

// The code the rule gives a wall at cell of the field as it stands (whatever cell holds
// now): 2 to 6.
[[nodiscard]] int shadowByRule(const LocatedGrid& grid, CellPosition cell,
                               std::u16string_view text) noexcept;

// The edits that give every wall of area (the selection; the whole field when none) the
// code of the rule: only the walls whose code changes, in text order, never the first or
// the last cell. The number of cells changed is the number of edits.
[[nodiscard]] std::vector<CellEdit> setWallShadows(const LocatedGrid& grid,
                                                   const std::optional<CellArea>& area,
                                                   std::u16string_view text);

// The rule-wall brush: the edits, one list for one undo step, that make every listed cell a
// wall and give it and every wall beside it (its four neighbours) the rule's code, read from
// the field as it will be once the listed cells are walls. The first and the last cell stay
// as they are, painted over or not; cells the grid lacks are left out.
[[nodiscard]] std::vector<CellEdit> paintRuleWalls(const LocatedGrid& grid,
                                                   const std::vector<CellPosition>& cells,
                                                   std::u16string_view text);

} // namespace level
