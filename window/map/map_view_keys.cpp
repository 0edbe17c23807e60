// The map's keyboard: the cell cursor, codes typed as digits, Space, the tools' letters
// (from the table of tools), the keys the tool chosen takes, the region commands' keys
// (map_view_regions.cpp), undo and redo, and the zoom, so that the map is fully usable
// without a mouse.
#include "window/map/map_view.h"

#include <QKeyEvent>

namespace {

bool isOwnShortcut(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Z:
    case Qt::Key_Y:
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_0:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_X:
    case Qt::Key_V:
    case Qt::Key_H:
        return true;
    default:
        return false;
    }
}

} // namespace

bool MapView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        isOwnShortcut(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void MapView::keyPressEvent(QKeyEvent* event)
{
    if (handleCommandKey(*event)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool MapView::handleCommandKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (handleRegionKey(event)) {
        return true;
    }
    if (isOwnShortcut(event)) {
        const bool shift = modifiers & Qt::ShiftModifier;
        if (key == Qt::Key_Z) {
            shift ? redo() : undo();
        } else if (key == Qt::Key_Y) {
            redo();
        } else if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
            zoomIn();
        } else if (key == Qt::Key_Minus) {
            zoomOut();
        } else if (key == Qt::Key_0) {
            fitToWindow();
        } else {
            moveCursorByKey(key, modifiers);
        }
        return true;
    }
    if (m_tool->keyPress(event)) {
        return true;
    }
    if (modifiers != Qt::NoModifier || m_model.grid().empty()) {
        return false;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeDigit(key - Qt::Key_0);
        return true;
    }
    const std::optional<int> firstDigit = std::exchange(m_firstDigit, std::nullopt);
    for (const MapToolEntry& entry : mapTools()) {
        if (key == entry.key) {
            setTool(entry);
            return true;
        }
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (firstDigit) {
            writeCode(*firstDigit);
        }
        return true;
    case Qt::Key_Space:
        paintAtCursor();
        return true;
    default:
        if (isCursorKey(key)) {
            moveCursorByKey(key, modifiers);
            return true;
        }
        return false;
    }
}

bool MapView::isCursorKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

void MapView::moveCursorByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const level::LocatedGrid& grid = m_model.grid();
    if (grid.empty()) {
        return;
    }
    const auto lastOfRow = [&grid](std::size_t row) {
        const std::size_t length = grid.rows[row].cells.size();
        return length == 0 ? 0 : length - 1;
    };
    const auto page = static_cast<std::size_t>(std::max(1, viewport()->height() / m_cellSize - 1));
    level::CellPosition cell = m_cursor;
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left:
        cell.column -= cell.column > 0 ? 1 : 0;
        break;
    case Qt::Key_Right:
        ++cell.column;
        break;
    case Qt::Key_Up:
        cell.row -= cell.row > 0 ? 1 : 0;
        break;
    case Qt::Key_Down:
        ++cell.row;
        break;
    case Qt::Key_Home:
        cell = {control ? 0 : cell.row, 0};
        break;
    case Qt::Key_End:
        cell.row = control ? grid.height() - 1 : cell.row;
        cell.column = lastOfRow(cell.row);
        break;
    case Qt::Key_PageUp:
        cell.row -= std::min(cell.row, page);
        break;
    case Qt::Key_PageDown:
        cell.row += page;
        break;
    default:
        return;
    }
    setCellCursor(cell);
}

void MapView::typeDigit(int digit)
{
    if (m_firstDigit) {
        const int code = *m_firstDigit * 10 + digit;
        m_firstDigit.reset();
        writeCode(code);
    } else {
        m_firstDigit = digit;
    }
}

void MapView::writeCode(int code)
{
    m_model.paint({m_cursor}, {.code = code, .stamp = {}}, m_cursor);
}

void MapView::paintAtCursor()
{
    if (m_choice.stamp) {
        m_model.lay(m_cursor, *m_choice.stamp);
    } else {
        m_model.paint({m_cursor}, m_choice, m_cursor);
    }
}
