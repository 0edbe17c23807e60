#pragma once

#include "level/changes/changed_cells.h"
#include "level/check/level_check.h"
#include "picture/map_geometry.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

class GamePictures;
class GridDocument;
class QColor;
class QPainter;

// A cell the level check has a finding about.
struct FindingMark {
    level::CellPosition cell;
    level::Severity severity;

    friend bool operator==(const FindingMark&, const FindingMark&) = default;
};

// The cells of the findings that name one.
[[nodiscard]] std::vector<FindingMark> findingMarks(const std::vector<level::Finding>& findings);

// What the map draws over the cells.
struct MapMarks {
    std::optional<level::CellPosition> cellCursor;
    bool focused = false;
    std::optional<level::CellPosition> textCell; // under the text area's cursor
    std::function<void(QPainter&)> overlay;      // what the tool shows, under the outlines
    std::span<const FindingMark> findings;
    const level::ChangedCells* changed = nullptr; // «Изменения», where shown
};

// A frame of width pixels in colour just inside rect, with a white one inside it, to show
// on cells of any colour.
void outline(QPainter& painter, QRect rect, int width, const QColor& colour);

// Draws the part exposed of the field: each cell in its kind's colour (or its code's picture,
// where pictures are given and hold one), the missing cells of short rows hatched, the marked
// codes, the big bug's footprint, digits and grid lines when the cells are large enough, a dot
// in the lower right corner of each changed cell, then the outlines, and over them a corner of
// each finding's cell in the colour of its kind.
void paintMap(QPainter& painter, GridDocument& document, const MapGeometry& geometry, QRect exposed,
              const MapMarks& marks, const GamePictures* pictures = nullptr);
