#pragma once

#include "level/grid/located_grid.h"

#include <cstddef>

// The keys that move the map's cell cursor: the arrows, Home and End (with Ctrl: the field's
// first and last cell), Page Up and Page Down.
namespace cursor_keys {

[[nodiscard]] bool isCursorKey(int key) noexcept;

// Where key (a Qt::Key) moves the cell cursor from cell on grid, a page being pageRows rows;
// cell itself for another key. The result may lie beyond the grid's last row or column, for
// the view to bring within it.
[[nodiscard]] level::CellPosition cellAfter(const level::LocatedGrid& grid,
                                            level::CellPosition cell, int key, bool control,
                                            std::size_t pageRows);

} // namespace cursor_keys
