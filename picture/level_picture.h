#pragma once

#include "level/grid/located_grid.h"
#include "picture/map_geometry.h"

#include <QImage>
#include <string_view>

class GamePictures;
class QPainter;

// The level as the map shows its cells: each in its kind's colour, the missing cells of short
// rows hatched, and the codes' digits from kDigitsFrom pixels a cell (below that, a red
// square on a code that does not belong in a field). Given the game's pictures, a cell whose
// code has one shows it instead, scaled to the cell, without digits or square. The map draws
// its lines and marks over it; a saved picture is this alone.
namespace level_picture {

inline constexpr int kDigitsFrom = 16;

// Draws cells (columns and rows of grid, which was located in text) where geometry puts them,
// with pictures where given.
void paintCells(QPainter& painter, const level::LocatedGrid& grid, std::u16string_view text,
                const MapGeometry& geometry, QRect cells, const GamePictures* pictures = nullptr);

// The whole field, cellSize pixels a cell: the longest row's cells wide and all rows high.
// A null image where the field is empty or too large for one.
[[nodiscard]] QImage of(const level::LocatedGrid& grid, std::u16string_view text, int cellSize,
                        const GamePictures* pictures = nullptr);

} // namespace level_picture
