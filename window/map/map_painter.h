#pragma once

#include "map_geometry.h"

#include <optional>

class GridDocument;
class QPainter;

// What the map draws over the cells.
struct MapMarks {
    std::optional<level::CellPosition> cellCursor;
    bool focused = false;
    std::optional<level::CellPosition> textCell; // under the text area's cursor
    std::optional<QRect> rectangle;              // being dragged, in cells
};

// Draws the part exposed of the field: each cell in its kind's colour, the missing cells
// of short rows hatched, the marked codes, the big bug's footprint, digits and grid lines
// when the cells are large enough, then the marks.
void paintMap(QPainter& painter, GridDocument& model, const MapGeometry& geometry, QRect exposed,
              const MapMarks& marks);
