/*
 * Shows the clipboard's block see-through with its top left on the cell under the mouse, or on the
 * cell cursor when the mouse is off the field. A click, Enter or Space lays it through
 * RegionCommands, and Esc drops it. Laying and dropping both set m_done, which done() reports so
 * the view can give back the tool it set aside.
 */
#include "window/map/tools/paste_tool.h"

#include "level/region/cell_area.h"
#include "window/document/grid_document.h"
#include "window/map/block_preview.h"
#include "window/map/region_commands.h"

#include <QKeyEvent>

PasteTool::PasteTool(MapToolContext& context, RegionCommands& regions, level::CellBlock block)
    : MapTool(context), m_regions(regions), m_block(std::move(block))
{
}

void PasteTool::press(const ToolPoint& point)
{
    // The view has put the cell cursor on the cell clicked.
    lay(point.cell);
}

bool PasteTool::keyPress(const QKeyEvent& event)
{
    // Keypad is masked out so that the keypad's Enter still lays the block; with any other
    // modifier held the key is passed on.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        const level::CellPosition at = shownAt();
        context().setCellCursor(at);
        lay(at);
        return true;
    }
    case Qt::Key_Escape:
        cancel();
        return true;
    default:
        return false;
    }
}

void PasteTool::hover(std::optional<level::CellPosition> /*cell*/)
{
    // The preview follows the mouse, so every change of cell redraws it.
    context().updateOverlay();
}

void PasteTool::cancel()
{
    m_done = true;
    context().updateOverlay();
}

void PasteTool::drawOverSelection(QPainter& painter, const MapGeometry& geometry) const
{
    if (!m_done) {
        block_preview::drawBlock(painter, geometry, m_block, level::offsetOf(shownAt()));
    }
}

level::CellPosition PasteTool::shownAt() const
{
    return context().mouseCell().value_or(context().cellCursor());
}

void PasteTool::lay(level::CellPosition topLeft)
{
    m_regions.layBlock(m_block, topLeft);
    m_done = true;
    context().updateOverlay();
}
