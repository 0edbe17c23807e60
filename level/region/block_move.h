#pragma once

#include "level/grid/cell_edits.h"
#include "level/region/cell_area.h"

#include <string_view>
#include <vector>

// Moving, copying and clearing the selected cells.
namespace level {

// The edits that move area's cells by offset: they land as a pasted block does (cut at the
// field's edge), and the cells they leave that they do not land on become free space (01).
[[nodiscard]] std::vector<CellEdit> moveArea(const LocatedGrid& grid, const CellArea& area,
                                             CellOffset offset, std::u16string_view text);

// The edits that copy area's cells by offset; the cells of area stay as they are, unless
// the copy lands on them.
[[nodiscard]] std::vector<CellEdit> copyArea(const LocatedGrid& grid, const CellArea& area,
                                             CellOffset offset, std::u16string_view text);

// The edits that make every cell of area free space (01), as cutting and Delete do.
[[nodiscard]] std::vector<CellEdit> clearArea(const LocatedGrid& grid, const CellArea& area,
                                              std::u16string_view text);

} // namespace level
