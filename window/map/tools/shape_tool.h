#pragma once

#include "window/document/grid_document.h"
#include "window/map/block_preview.h"
#include "window/map/tools/paint_tool.h"

#include <optional>
#include <utility>
#include <vector>

// A tool whose drag paints a shape between the cell pressed and the cell let go with the
// palette's choice, one undo step; a stamp is laid whole on each of the shape's cells, in
// tiles from the cell pressed, so that no picture is left broken. The cells to be painted
// are shown darkened while dragged (with «Случайно», in the codes they will take).
class ShapeTool : public PaintTool {
public:
    using PaintTool::PaintTool;

    void press(const ToolPoint& point) override
    {
        m_start = point.cell;
        reach(point.cell);
    }
    void move(const ToolPoint& point) override
    {
        if (m_start) {
            reach(point.cell);
        }
    }
    void release(const ToolPoint& /*point*/) override
    {
        if (!m_start) {
            return;
        }
        const level::CellPosition start = *std::exchange(m_start, std::nullopt);
        context().document().paint(std::exchange(m_cells, {}), context().choice(), start);
        context().updateOverlay();
    }
    void cancel() override
    {
        if (std::exchange(m_start, std::nullopt)) {
            m_cells.clear();
            context().updateOverlay();
        }
    }
    void drawOverlay(QPainter& painter, const MapGeometry& geometry) const override
    {
        if (m_start) {
            block_preview::drawPainted(painter, geometry, context().choice(), m_cells);
        } else {
            PaintTool::drawOverlay(painter, geometry);
        }
    }

protected:
    // The shape's cells between two corners, on the field.
    [[nodiscard]] virtual std::vector<level::CellPosition> shape(const level::LocatedGrid& grid,
                                                                 level::CellPosition from,
                                                                 level::CellPosition to) const = 0;

private:
    void reach(level::CellPosition cell)
    {
        const level::LocatedGrid& grid = context().document().grid();
        m_cells = shape(grid, *m_start, cell);
        if (context().choice().stamp) {
            m_cells = level::stampTiles(grid, m_cells, *m_start);
        }
        context().updateOverlay();
    }

    std::optional<level::CellPosition> m_start;
    std::vector<level::CellPosition> m_cells;
};
