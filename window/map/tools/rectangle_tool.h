#pragma once

#include "window/document/grid_document.h"
#include "window/map/map_painter.h"
#include "window/map/tools/paint_tool.h"

#include <QColor>
#include <algorithm>
#include <optional>
#include <utility>

// «Прямоугольник»: a drag outlines a rectangle of cells, painted when the button is let
// go; a stamp is laid in tiles from its top-left cell. With «Случайно» the rectangle shows
// the codes its cells will take.
class RectangleTool : public PaintTool {
public:
    using PaintTool::PaintTool;

    void press(const ToolPoint& point) override
    {
        m_drag = Drag{point.cell, point.cell};
        context().updateOverlay();
    }
    void move(const ToolPoint& point) override
    {
        if (m_drag) {
            m_drag->end = point.cell;
            context().updateOverlay();
        }
    }
    void release(const ToolPoint& /*point*/) override
    {
        if (!m_drag) {
            return;
        }
        const auto [start, end] = *std::exchange(m_drag, std::nullopt);
        const level::CellPosition topLeft{std::min(start.row, end.row),
                                          std::min(start.column, end.column)};
        GridDocument& document = context().document();
        document.paint(level::rectangleCells(document.grid(), start, end), context().choice(),
                       topLeft);
        context().updateOverlay();
    }
    void cancel() override
    {
        if (std::exchange(m_drag, std::nullopt)) {
            context().updateOverlay();
        }
    }
    void drawOverlay(QPainter& painter, const MapGeometry& geometry) const override
    {
        if (m_drag) {
            // From the corners' least and greatest: QRect::normalized() leaves a rectangle
            // one row or column high that was dragged up or left empty.
            const auto [start, end] = *m_drag;
            const QRect cells(QPoint(static_cast<int>(std::min(start.column, end.column)),
                                     static_cast<int>(std::min(start.row, end.row))),
                              QPoint(static_cast<int>(std::max(start.column, end.column)),
                                     static_cast<int>(std::max(start.row, end.row))));
            if (context().choice().random) {
                block_preview::drawPainted(
                    painter, geometry, context().choice(),
                    level::rectangleCells(context().document().grid(), start, end));
            }
            outline(painter, geometry.rectOf(cells), 2, QColor(Qt::black));
        } else {
            PaintTool::drawOverlay(painter, geometry);
        }
    }

private:
    struct Drag {
        level::CellPosition start;
        level::CellPosition end;
    };
    std::optional<Drag> m_drag;
};
