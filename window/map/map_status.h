#pragma once

#include "level/grid/located_grid.h"

#include <QString>

class GridDocument;

// The texts of the map window's status line.
namespace map_status {

// What the map and the check say where the text holds no grid.
[[nodiscard]] QString noGrid();

// The cell's row, column, digits and meaning on two lines, as the text area's hint gives
// them; empty where the grid has no such cell.
[[nodiscard]] QString cellHint(GridDocument& document, level::CellPosition cell);
// The same on one line.
[[nodiscard]] QString cellText(GridDocument& document, level::CellPosition cell);

struct SizesText {
    QString text;
    bool differ = false; // the field's size is not the settings'
};
// The field's size in cells beside the size settings'.
[[nodiscard]] SizesText sizesText(const level::LocatedGrid& grid, int settingsWidth,
                                  int settingsHeight);

} // namespace map_status
