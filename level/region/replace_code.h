#pragma once

#include "level/grid/cell_edits.h"
#include "level/region/cell_area.h"

#include <string_view>
#include <vector>

// Replacing one code by another in the selection or the whole field.
namespace level {

// The edits that give code `to` to every cell of area that holds `from` ("7" and "007" hold
// 7); none when from and to are the same code. The number of cells changed is the number
// of edits that are made, once the edits that may not be made are left out.
[[nodiscard]] std::vector<CellEdit> replaceCode(const LocatedGrid& grid, const CellArea& area,
                                                int from, int to, std::u16string_view text);

// The status line's «Заменено 3 клетки». UTF-8.
[[nodiscard]] std::string replacedText(std::size_t cells);

} // namespace level
