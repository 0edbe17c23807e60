// The map's keyboard: the commands' keys it takes, the cell cursor, Shift+arrows that extend
// the selection, codes typed as digits, Enter and Space, the tools' letters (from the table of
// tools) and the keys the current tool takes, so that the map is fully usable without a mouse.
#include "level/region/cell_area.h"
#include "window/map/cursor_keys.h"
#include "window/map/map_view.h"
#include "window/map/region_commands.h"

#include <QAction>
#include <QKeyEvent>

namespace {

Qt::KeyboardModifiers withoutKeypad(const QKeyEvent& event)
{
    // Removing the keypad flag makes keypad arrows, digits and Enter match the main keyboard's
    // keys in every comparison below.
    return event.modifiers() & ~Qt::KeypadModifier;
}

bool isControlKey(Qt::KeyboardModifiers modifiers)
{
    // Ctrl with Shift still counts as a Ctrl key, but adding Alt or Meta makes it a different
    // chord.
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
    m_commandKeys.take(keys, command);
}

bool MapView::event(QEvent* event)
{
    // Accepting ShortcutOverride claims the key before the window's shortcuts, so the map's
    // command keys and Ctrl+Home or Ctrl+End reach keyPressEvent instead.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (m_commandKeys.commandFor(key) != nullptr || isFieldEndKey(key)) {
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
    // Shift with a cursor key is tried first, before the tool or the commands see the key, and
    // grows the selection.
    if ((modifiers & Qt::ShiftModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier)) &&
        cursor_keys::isCursorKey(key)) {
        extendSelectionByKey(key, modifiers);
        return true;
    }
    // The paste's Enter, Space and Esc.
    if (m_tool->keyPress(event)) {
        // A key that ended the paste gives the chosen tool back.
        giveBackChosenToolIfDone();
        return true;
    }
    // Esc drops a drag under way before it clears the selection.
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && m_dragCell) {
        m_tool->cancel();
        m_dragCell.reset();
        m_regions.clearSelection();
        return true;
    }
    if (isFieldEndKey(event)) {
        moveCursorByKey(key, modifiers);
        return true;
    }
    if (QAction* command = m_commandKeys.commandFor(event)) {
        command->trigger();
        return true;
    }
    // Every later branch takes only bare keys, and only when there is a grid.
    if (modifiers != Qt::NoModifier || m_document.grid().empty()) {
        return false;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeDigit(key - Qt::Key_0);
        return true;
    }
    // Any key other than a digit ends a half-typed code. Only Enter writes it, as a one-digit code
    // (7 then Enter writes 7); a tool letter or a cursor key drops it.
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
        if (cursor_keys::isCursorKey(key)) {
            moveCursorByKey(key, modifiers);
            return true;
        }
        return false;
    }
}

void MapView::moveCursorByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const level::LocatedGrid& grid = m_document.grid();
    if (grid.empty()) {
        return;
    }
    // A page is the whole cells the viewport shows minus one, so one row stays in view, and is at
    // least 1. A 400-pixel viewport at 16 pixels per cell gives 24.
    const auto page = static_cast<std::size_t>(std::max(1, viewport()->height() / m_cellSize - 1));
    setCellCursor(
        cursor_keys::cellAfter(grid, m_cursor, key, modifiers & Qt::ControlModifier, page));
}

void MapView::extendSelectionByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const level::LocatedGrid& grid = m_document.grid();
    if (grid.empty()) {
        return;
    }
    // The cursor's place before the move is where the selection grows from.
    const level::CellPosition from = m_cursor;
    moveCursorByKey(key, modifiers);
    MapSelection& selected = selection();
    selected.selectFromKeyboard(grid, level::extendSelection(selected.keyboard(), from, m_cursor));
}

void MapView::typeDigit(int digit)
{
    if (m_firstDigit) {
        // Two digits make one code, so 4 then 2 writes 42 at the cursor.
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
    // A stamp is laid at the cursor; otherwise the cursor cell is painted with the choice. Either
    // way this counts as a stroke, so random codes get a new seed.
    if (m_choice.stamp) {
        m_document.lay(m_cursor, *m_choice.stamp);
    } else {
        m_document.paint({m_cursor}, m_choice, m_cursor);
    }
    nextStroke();
}
