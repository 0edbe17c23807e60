#pragma once

#include "level/region/cell_area.h"
#include "level/region/cell_block.h"
#include "picture/map_geometry.h"
#include "window/document/paint_choice.h"

#include <span>
#include <vector>

class QPainter;

// What the map draws over its cells for the region tools and commands.
namespace block_preview {

// block's cells see-through in their kinds' colours with their top left at topLeft (counted
// from the field's top left), framed: a block being pasted or moved.
void drawBlock(QPainter& painter, const MapGeometry& geometry, const level::CellBlock& block,
               level::CellOffset topLeft);

// The selection's frame: a dashed line that shows on cells of any colour.
void drawSelection(QPainter& painter, const MapGeometry& geometry, const level::CellArea& area);

// The cells a line or frame being dragged will paint, darkened.
void drawCells(QPainter& painter, const MapGeometry& geometry,
               const std::vector<level::CellPosition>& cells);

// Codes about to be laid, each see-through in its kind's colour on its cell and framed where
// the cells are large enough: what «Рассыпать…» will place, or «Случайно» will paint.
void drawCodes(QPainter& painter, const MapGeometry& geometry,
               std::span<const level::PlacedCode> codes);

// The cells a tool will paint with choice: with random codes, the code each will take
// see-through, unframed; else darkened, as drawCells.
void drawPainted(QPainter& painter, const MapGeometry& geometry, const PaintChoice& choice,
                 const std::vector<level::CellPosition>& cells);

} // namespace block_preview
