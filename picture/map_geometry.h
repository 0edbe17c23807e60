#pragma once

#include "level/grid/located_grid.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <optional>

// Where the map shows its cells: each a square of cellSize pixels, the field's top-left
// corner at origin (in the view's coordinates; negative once scrolled). Ranges of cells
// are QRects of columns (x) and rows (y).
struct MapGeometry {
    int cellSize = 8;
    QPoint origin;
    int columns = 0;
    int rows = 0;

    [[nodiscard]] QRect rectOf(QRect cells) const
    {
        return {origin.x() + cells.x() * cellSize, origin.y() + cells.y() * cellSize,
                cells.width() * cellSize, cells.height() * cellSize};
    }
    [[nodiscard]] QRect rectOf(level::CellPosition cell) const
    {
        return rectOf(QRect(static_cast<int>(cell.column), static_cast<int>(cell.row), 1, 1));
    }

    // The field's cells that area touches.
    [[nodiscard]] QRect cellsIn(QRect area) const
    {
        const auto floorDiv = [this](int a) {
            return a >= 0 ? a / cellSize : -((-a + cellSize - 1) / cellSize);
        };
        const int left = std::max(0, floorDiv(area.left() - origin.x()));
        const int top = std::max(0, floorDiv(area.top() - origin.y()));
        const int right = std::min(columns - 1, floorDiv(area.right() - origin.x()));
        const int bottom = std::min(rows - 1, floorDiv(area.bottom() - origin.y()));
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }

    [[nodiscard]] std::optional<level::CellPosition> cellAt(QPoint point) const
    {
        const QRect cells = cellsIn(QRect(point, QSize(1, 1)));
        if (cells.isEmpty()) {
            return std::nullopt;
        }
        return level::CellPosition{static_cast<std::size_t>(cells.top()),
                                   static_cast<std::size_t>(cells.left())};
    }
};
