// The map's mouse: the left button and the cell under the mouse for the current tool (the
// tool chosen, or the paste while a block follows the mouse), the eyedropper on the right
// button, and Ctrl+wheel zoom.
#include "window/map/map_view.h"
#include "window/map/region_commands.h"
#include "window/map/tools/paste_tool.h"

#include <QMouseEvent>
#include <QWheelEvent>

void MapView::setHovered(std::optional<level::CellPosition> cell)
{
    // Only a real change reaches the tool and the signal, so moves within one cell do nothing.
    if (cell != m_hovered) {
        m_hovered = cell;
        m_tool->hover(cell);
        emit shownCellChanged();
    }
}

void MapView::pickCode(level::CellPosition cell)
{
    if (const std::optional<int> code = m_document.codeAt(cell)) {
        emit codePicked(*code);
    }
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    const std::optional<level::CellPosition> cell =
        geometryNow().cellAt(event->position().toPoint());
    // Presses outside the field are ignored.
    if (!cell) {
        return;
    }
    if (event->button() == Qt::RightButton) {
        pickCode(*cell);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A left click moves the cell cursor and starts a drag whose last cell m_dragCell keeps. The
    // paste may finish on this press, which gives back the chosen tool.
    setCellCursor(*cell);
    m_dragCell = *cell;
    m_tool->press({*cell, event->modifiers()});
    giveBackChosenToolIfDone();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    const MapGeometry geometry = geometryNow();
    const QPoint point = event->position().toPoint();
    setHovered(geometry.cellAt(point));
    // A drag needs the left button held since a press on the field. Zero columns means there is no
    // field to clamp to.
    if (!(event->buttons() & Qt::LeftButton) || !m_dragCell || geometry.columns == 0) {
        return;
    }
    // A drag that leaves the field goes on along its edge.
    const QRect field = geometry.rectOf(QRect(0, 0, geometry.columns, geometry.rows));
    const std::optional<level::CellPosition> cell =
        geometry.cellAt(QPoint(std::clamp(point.x(), field.left(), field.right()),
                               std::clamp(point.y(), field.top(), field.bottom())));
    // The tool hears of a move only when the drag reaches another cell.
    if (cell && *cell != *m_dragCell) {
        m_dragCell = *cell;
        m_tool->move({*cell, event->modifiers()});
    }
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragCell) {
        return;
    }
    // The stroke ends on the last cell given to the tool, not on the pixel where the button was
    // released.
    const level::CellPosition last = *std::exchange(m_dragCell, std::nullopt);
    m_tool->release({last, event->modifiers()});
    nextStroke();
}

void MapView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Only the delta's sign counts: one zoom step per event, around the pointer.
    const int steps = event->angleDelta().y();
    if (steps != 0) {
        zoomStep(steps > 0, event->position().toPoint());
    }
    // Accepted even with no vertical delta, so Ctrl+wheel never scrolls.
    event->accept();
}

void MapView::leaveEvent(QEvent* event)
{
    QAbstractScrollArea::leaveEvent(event);
    setHovered(std::nullopt);
}

void MapView::pasteAtCursor()
{
    // A paste under way is ended first.
    giveBackChosenTool();
    m_regions.pasteAtCursor();
}

void MapView::startPaste()
{
    giveBackChosenTool();
    // With nothing on the clipboard, the current tool stays.
    if (std::optional<level::CellBlock> block = m_regions.clipboardBlock()) {
        MapToolContext& context = *this;
        // The chosen tool is set aside rather than destroyed, so giveBackChosenTool restores it
        // with its state.
        m_setAside = std::move(m_tool);
        m_tool = std::make_unique<PasteTool>(context, m_regions, std::move(*block));
        viewport()->setCursor(m_tool->cursor());
    }
    viewport()->update();
}

void MapView::giveBackChosenTool()
{
    if (m_setAside) {
        m_tool = std::move(m_setAside);
        m_dragCell.reset();
        viewport()->setCursor(m_tool->cursor());
        viewport()->update();
    }
}

void MapView::giveBackChosenToolIfDone()
{
    if (m_tool->done()) {
        giveBackChosenTool();
    }
}
