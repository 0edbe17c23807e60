#pragma once

#include "level/grid/located_grid.h"
#include "page/field_sizes.h"

#include <cstddef>
#include <string_view>

// A level kept as the game keeps it, the array "urr=array (2,…,4,999)" on one line, located as
// a grid of width x height cells, so that the map shows it, the check reads it and every edit
// of its cells writes the array in place (digits as the join writes them: no leading zeros).
namespace level {

// The cells of the array whose "urr=array (2," stands at arrayStart of text, read at sizes:
// each row of the grid is sizes.width cells of the array's one line. Empty where there is no
// array there or the split would refuse it at those sizes (a wrong number of cells, a cell
// that is no number), so that what the map shows is what the split would make of it.
[[nodiscard]] LocatedGrid locateArrayLevel(std::u16string_view text, std::size_t arrayStart,
                                           page::FieldSizes sizes);

} // namespace level
