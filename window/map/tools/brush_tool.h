#pragma once

#include "level/grid/cell_line.h"
#include "window/document/grid_document.h"
#include "window/map/tools/paint_tool.h"

#include <optional>

// «Кисть»: paints the cell pressed and every cell the drag crosses, a whole drag one undo
// step; a stamp is laid in tiles from the cell pressed. Shift+click draws a line from the
// last cell painted.
class BrushTool : public PaintTool {
public:
    using PaintTool::PaintTool;

    void press(const ToolPoint& point) override
    {
        context().document().beginStroke();
        if (!(point.modifiers & Qt::ShiftModifier) || !m_last) {
            m_origin = point.cell;
            m_last = point.cell;
        }
        strokeTo(point.cell);
    }
    void move(const ToolPoint& point) override { strokeTo(point.cell); }
    void release(const ToolPoint& /*point*/) override { context().document().endStroke(); }
    void cancel() override { context().document().endStroke(); }

private:
    void strokeTo(level::CellPosition cell)
    {
        std::vector<level::CellPosition> cells = level::lineOfCells(*m_last, cell);
        if (context().choice().stamp) {
            cells = level::stampTiles(context().document().grid(), cells, m_origin);
        }
        m_last = cell;
        context().document().paint(cells, context().choice(), m_origin);
    }

    level::CellPosition m_origin;
    std::optional<level::CellPosition> m_last;
};
