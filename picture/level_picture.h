#pragma once

#include "level/grid/located_grid.h"
#include "picture/map_geometry.h"

#include <QImage>
#include <QSize>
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

// The whole field within box, its proportions kept, for the list of a folder's levels: whole
// pixels a cell where the field fits (below kDigitsFrom, so without digits), else one pixel a
// cell scaled down smoothly. With pictures, each cell is its code's picture at that size.
// Safe on any thread, on several at once with the same pictures, so long as no picture is
// set meanwhile (it scales its own, GamePictures::scaledCopy). A null image where the field or
// box is empty, or the field too large for a picture.
[[nodiscard]] QImage thumbnail(const level::LocatedGrid& grid, std::u16string_view text, QSize box,
                               const GamePictures* pictures = nullptr);

} // namespace level_picture
