// The map's region commands: the selection made from the keyboard, the clipboard, the
// paste that follows the mouse (the paste tool), mirroring and replacing. Each edit is one undo
// step.
#include "files/text_bridge.h"
#include "level/commands/messages.h"
#include "level/field/wall_shadows.h"
#include "level/region/block_move.h"
#include "level/region/block_text.h"
#include "level/region/mirror.h"
#include "level/region/replace_code.h"
#include "window/map/block_preview.h"
#include "window/map/map_view.h"
#include "window/map/tools/paste_tool.h"

#include <QClipboard>
#include <QGuiApplication>

// Reads the cell cursor before and after one key's move and stretches the keyboard selection
// between the two. On an empty grid it returns before the cursor moves, so the key does nothing.
void MapView::extendSelectionByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const level::LocatedGrid& grid = m_document.grid();
    if (grid.empty()) {
        return;
    }
    // This must be read before moveCursorByKey changes m_cursor; read afterwards, the selection
    // would run from the new cell to itself.
    const level::CellPosition from = m_cursor;
    moveCursorByKey(key, modifiers);
    // extendSelection grows the selection the keyboard already made, so repeated Shift+arrow
    // presses keep the first corner and move only the far one.
    m_selection.selectFromKeyboard(grid,
                                   level::extendSelection(m_selection.keyboard(), from, m_cursor));
}

void MapView::selectAll()
{
    // The whole field of the current grid becomes the selection, replacing any selection made by
    // mouse or keyboard.
    m_selection.select(level::wholeField(m_document.grid()));
}

void MapView::clearSelection()
{
    m_selection.clear();
}

void MapView::copySelection()
{
    // Without a selection nothing is copied and the clipboard keeps what it had.
    if (const std::optional<level::CellArea>& area = m_selection.area()) {
        const level::CellBlock block =
            level::copyBlock(m_document.grid(), *area, m_document.text());
        // The block goes to the system clipboard as plain text, which clipboardBlock reads back
        // with readBlockText.
        QGuiApplication::clipboard()->setText(fromUtf8(level::blockText(block)));
    }
}

void MapView::cutSelection()
{
    // The copy has to come first: clearing first would put the emptied cells on the clipboard.
    copySelection();
    deleteSelection();
}

void MapView::deleteSelection()
{
    if (const std::optional<level::CellArea> area = m_selection.area()) {
        // clearArea turns the area into edits against the document's text, and apply writes them.
        m_document.apply(level::clearArea(m_document.grid(), *area, m_document.text()));
    }
}

std::optional<level::CellBlock> MapView::clipboardBlock()
{
    // With no grid there is nowhere to paste, so the clipboard is not read and no refusal is
    // shown.
    if (m_document.grid().empty()) {
        return std::nullopt;
    }
    const QString text = QGuiApplication::clipboard()->text();
    // QString holds UTF-16 code units, so its buffer is viewed as char16_t without a copy, and the
    // length is counted in code units.
    level::BlockReading reading = level::readBlockText(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
    if (!reading.block) {
        // When the text is not a block, the reader's reason is shown and nullopt is returned.
        emit message(fromUtf8(reading.refusal));
    }
    return std::move(reading.block);
}

void MapView::pasteAtCursor()
{
    // A paste tool still following the mouse is put away first, so the key paste leaves the chosen
    // tool in place.
    giveBackChosenTool();
    if (const std::optional<level::CellBlock> block = clipboardBlock()) {
        layBlock(*this, *block, m_cursor);
    }
}

void MapView::startPaste()
{
    // Giving back first means that when this is called while a paste is already under way,
    // m_setAside takes the user's tool and not the old PasteTool.
    giveBackChosenTool();
    if (std::optional<level::CellBlock> block = clipboardBlock()) {
        MapToolContext& context = *this;
        m_setAside = std::move(m_tool);
        m_tool = std::make_unique<PasteTool>(context, std::move(*block));
        viewport()->setCursor(m_tool->cursor());
    }
    // The viewport repaints even when the clipboard held no block, which clears any paste preview
    // that giveBackChosenTool dropped.
    viewport()->update();
}

void MapView::giveBackChosenTool()
{
    // Does nothing when no tool was set aside. The moved-from m_setAside is left empty, so a
    // second call is harmless.
    if (m_setAside) {
        m_tool = std::move(m_setAside);
        // A drag begun with the paste tool is dropped so that it does not continue under the tool
        // given back.
        m_dragCell.reset();
        viewport()->setCursor(m_tool->cursor());
        viewport()->update();
    }
}

void MapView::giveBackChosenToolIfDone()
{
    // m_tool is assumed to be set; no null check is made here.
    if (m_tool->done()) {
        giveBackChosenTool();
    }
}

std::optional<level::CellArea> MapView::selectionOrField()
{
    // Falls back to the whole field when nothing is selected. mirror and replaceCode act on the
    // result.
    return m_selection.area() ? m_selection.area() : level::wholeField(m_document.grid());
}

void MapView::mirror(level::MirrorAxis axis)
{
    if (const std::optional<level::CellArea> area = selectionOrField()) {
        const level::MirrorEdits mirrored =
            level::mirrorArea(m_document.grid(), *area, axis, m_document.text());
        // A non-empty refusal means nothing is written, and only the reason is shown.
        if (mirrored.refusal.empty()) {
            m_document.apply(mirrored.edits);
        } else {
            emit message(fromUtf8(mirrored.refusal));
        }
    }
}

void MapView::replaceCode(int from, int to)
{
    if (const std::optional<level::CellArea> area = selectionOrField()) {
        const std::vector<level::CellEdit> edits =
            level::replaceCode(m_document.grid(), *area, from, to, m_document.text());
        // Applied even when no cell held the code; the message then reports zero replacements.
        m_document.apply(edits);
        emit message(fromUtf8(level::replacedText(edits.size())));
    }
}

void MapView::setWallShadows()
{
    if (m_document.grid().empty()) {
        return;
    }
    // The selection alone, the neighbours read from the whole field; no selection: the field.
    const std::vector<level::CellEdit> edits =
        level::setWallShadows(m_document.grid(), m_selection.area(), m_document.text());
    m_document.apply(edits);
    // The count is the number of edits returned, for example 0 when every wall already had its
    // shadow.
    emit message(fromUtf8(level::messages::shadowsSet(edits.size())));
}

void MapView::drawOverlay(QPainter& painter, const MapGeometry& geometry) const
{
    // The tool's overlay is drawn beneath the selection outline, and drawOverSelection draws on
    // top of it, so a paste preview stays visible over a selection.
    m_tool->drawOverlay(painter, geometry);
    if (m_selection.area()) {
        block_preview::drawSelection(painter, geometry, *m_selection.area());
    }
    m_tool->drawOverSelection(painter, geometry);
}
