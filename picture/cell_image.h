#pragma once

#include "level/cells/cell_kind.h"
#include "level/grid/located_grid.h"

#include <QColor>
#include <QImage>
#include <QRect>

// The map's picture of a field at one pixel per cell, scaled up when drawn: one colour per
// cell, from the text area's cell palette.
namespace cell_image {

// Behind the cells a shorter row lacks (they are hatched over it).
inline constexpr QRgb kMissingCell = 0xFFD0D0D0;

// The background of code's kind, white for free space as in the text area; looked up
// once per kind and step.
[[nodiscard]] QRgb colourOf(level::CellCode code);

// The cells of grid in columns and rows, one pixel each (as many as the view shows, so
// that a field of any size costs no more than the view).
[[nodiscard]] QImage of(const level::LocatedGrid& grid, QRect cells);

} // namespace cell_image
