/*
 * A press inside the selection starts a move. The area and a copy of its cells go into m_move,
 * each cell the drag reaches updates the offset, and the overlay draws the copy shifted by it. The
 * release applies a move or a copy as one document edit and selects where the cells landed. A
 * press elsewhere starts a rectangle selection from m_start, and it is selected again at each cell
 * the drag reaches.
 */
#pragma once

#include "level/region/block_move.h"
#include "window/document/grid_document.h"
#include "window/map/block_preview.h"
#include "window/map/map_selection.h"
#include "window/map/tools/map_tool.h"

#include <optional>
#include <utility>

// «Выделение»: a drag selects a rectangle of cells; a drag that starts inside the selection
// moves its cells (Ctrl: copies them) where it is let go, one undo step, and a click there
// selects the cell clicked.
class SelectTool : public MapTool {
public:
    using MapTool::MapTool;

    void press(const ToolPoint& point) override
    {
        MapSelection& selection = context().selection();
        GridDocument& document = context().document();
        // The block is copied at the press, so the preview keeps showing the cells as they were.
        if (selection.area() && selection.area()->contains(point.cell)) {
            m_move =
                Move{.area = *selection.area(),
                     .block = level::copyBlock(document.grid(), *selection.area(), document.text()),
                     .start = point.cell,
                     .offset = {},
                     .modifiers = point.modifiers};
            return;
        }
        m_start = point.cell;
        // The press alone selects the single cell, so a click with no drag leaves that one cell
        // selected.
        selection.select(level::areaBetween(document.grid(), point.cell, point.cell));
    }
    void move(const ToolPoint& point) override
    {
        if (m_move) {
            // Positions are widened to signed before subtracting so that dragging up or left gives
            // negative steps. For example, a press at row 5, column 3 and the mouse now at row 2,
            // column 7 give an offset of (-3, 4).
            m_move->offset = {static_cast<std::ptrdiff_t>(point.cell.row) -
                                  static_cast<std::ptrdiff_t>(m_move->start.row),
                              static_cast<std::ptrdiff_t>(point.cell.column) -
                                  static_cast<std::ptrdiff_t>(m_move->start.column)};
            context().updateOverlay();
        } else if (m_start) {
            context().selection().select(
                level::areaBetween(context().document().grid(), *m_start, point.cell));
        }
    }
    void release(const ToolPoint& point) override
    {
        // Cleared on every release, so a later move() extends no selection until a new press sets
        // it again.
        m_start.reset();
        if (!m_move) {
            return;
        }
        const Move moved = *std::exchange(m_move, std::nullopt);
        context().updateOverlay();
        GridDocument& document = context().document();
        if (moved.offset == level::CellOffset{}) {
            // A click inside the selection selects that cell alone.
            context().selection().select(
                level::areaBetween(document.grid(), point.cell, point.cell));
            return;
        }
        const bool copy = (point.modifiers | moved.modifiers) & Qt::ControlModifier;
        const auto edits =
            copy ? level::copyArea(document.grid(), moved.area, moved.offset, document.text())
                 : level::moveArea(document.grid(), moved.area, moved.offset, document.text());
        // Worked out on the grid as it stands before the edits are applied.
        const std::optional<level::CellArea> landed =
            level::shiftedArea(document.grid(), moved.area, moved.offset);
        // All the edits go in by one apply, the single undo step of the move.
        document.apply(edits);
        context().selection().select(landed);
    }
    void cancel() override
    {
        m_start.reset();
        if (std::exchange(m_move, std::nullopt)) {
            context().updateOverlay();
        }
    }
    void drawOverlay(QPainter& painter, const MapGeometry& geometry) const override
    {
        if (m_move) {
            // Top left at the area's top left shifted by the drag's offset.
            block_preview::drawBlock(painter, geometry, m_move->block,
                                     level::offsetOf(m_move->area.topLeft, m_move->offset));
        }
    }

private:
    struct Move {
        level::CellArea area;
        level::CellBlock block; // the cells as they were, drawn where they would land
        level::CellPosition start;
        level::CellOffset offset;
        Qt::KeyboardModifiers modifiers; // at the press: Ctrl there or at the drop copies
    };
    std::optional<level::CellPosition> m_start;
    std::optional<Move> m_move;
};
