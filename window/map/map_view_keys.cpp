// The map's keyboard: the commands' keys it takes, the cell cursor, Shift+arrows that extend
// the selection, codes typed as digits, Enter and Space, the tools' letters (from the table of
// tools) and the keys the current tool takes, so that the map is fully usable without a mouse.
#include "window/map/map_view.h"

#include <QAction>
#include <QKeyEvent>

namespace {

Qt::KeyboardModifiers withoutKeypad(const QKeyEvent& event)
{
    return event.modifiers() & ~Qt::KeypadModifier;
}

bool isControlKey(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ControlModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
}

// Ctrl+Home and Ctrl+End: the cell cursor to the field's first or last cell.
bool isFieldEndKey(const QKeyEvent& event)
{
    return isControlKey(withoutKeypad(event)) &&
           (event.key() == Qt::Key_Home || event.key() == Qt::Key_End);
}

} // namespace

void MapView::takeKeys(const QList<QKeySequence>& keys, QAction* command)
{
    for (const QKeySequence& key : keys) {
        m_commandKeys.push_back({key, command});
    }
}

QAction* MapView::commandFor(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers modifiers = withoutKeypad(event);
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return nullptr;
    }
    const auto find = [this](QKeyCombination combination) -> QAction* {
        const QKeySequence key(combination);
        for (const CommandKey& command : m_commandKeys) {
            if (command.key == key && command.action->isEnabled()) {
                return command.action;
            }
        }
        return nullptr;
    };
    const Qt::Key key = event.keyCombination().key();
    QAction* command = find(QKeyCombination(modifiers, key));
    // A Ctrl key with Shift added is the Ctrl key's, as the map has always taken it
    // (Ctrl+Shift+C copies, Ctrl+Shift+Y redoes).
    if (command == nullptr && isControlKey(modifiers) && (modifiers & Qt::ShiftModifier)) {
        command = find(QKeyCombination(modifiers & ~Qt::ShiftModifier, key));
    }
    return command;
}

bool MapView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (commandFor(key) != nullptr || isFieldEndKey(key)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void MapView::keyPressEvent(QKeyEvent* event)
{
    if (handleKey(*event)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool MapView::handleKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = withoutKeypad(event);
    const int key = event.key();
    if ((modifiers & Qt::ShiftModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier)) &&
        isCursorKey(key)) {
        extendSelectionByKey(key, modifiers);
        return true;
    }
    // The paste's Enter, Space and Esc.
    if (m_tool->keyPress(event)) {
        giveBackChosenToolIfDone();
        return true;
    }
    // Esc drops a drag under way before it clears the selection.
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && m_dragCell) {
        m_tool->cancel();
        m_dragCell.reset();
        clearSelection();
        return true;
    }
    if (isFieldEndKey(event)) {
        moveCursorByKey(key, modifiers);
        return true;
    }
    if (QAction* command = commandFor(event)) {
        command->trigger();
        return true;
    }
    if (modifiers != Qt::NoModifier || m_document.grid().empty()) {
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
    const level::LocatedGrid& grid = m_document.grid();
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
    m_document.paint({m_cursor}, {.code = code, .stamp = {}}, m_cursor);
}

void MapView::paintAtCursor()
{
    if (m_choice.stamp) {
        m_document.lay(m_cursor, *m_choice.stamp);
    } else {
        m_document.paint({m_cursor}, m_choice, m_cursor);
    }
}
