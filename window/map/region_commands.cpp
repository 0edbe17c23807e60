/*
 * Region commands over the grid document and a selection held here. Each command reads the
 * document's grid and text, has the level functions build edits, and hands them to the document's
 * apply(). Copy and paste go through the system clipboard as block text, and a paste selects where
 * the block landed. Mirror and replace fall back to the whole field when nothing is selected.
 * Refusals and counts go out through message().
 */
#include "window/map/region_commands.h"

#include "files/text_bridge.h"
#include "level/commands/messages.h"
#include "level/field/wall_shadows.h"
#include "level/region/block_move.h"
#include "level/region/block_text.h"
#include "level/region/mirror.h"
#include "level/region/replace_code.h"
#include "window/document/grid_document.h"

#include <QClipboard>
#include <QGuiApplication>

RegionCommands::RegionCommands(GridDocument& document,
                               std::function<level::CellPosition()> cellCursor, QObject* parent)
    : QObject(parent), m_document(document), m_cellCursor(std::move(cellCursor))
{
}

void RegionCommands::selectAll()
{
    m_selection.select(level::wholeField(m_document.grid()));
}

void RegionCommands::clearSelection()
{
    m_selection.clear();
}

void RegionCommands::copySelection()
{
    // With no selection nothing is put on the clipboard, and whatever it held stays.
    if (const std::optional<level::CellArea>& area = m_selection.area()) {
        const level::CellBlock block =
            level::copyBlock(m_document.grid(), *area, m_document.text());
        QGuiApplication::clipboard()->setText(fromUtf8(level::blockText(block)));
    }
}

void RegionCommands::cutSelection()
{
    // Copy comes first, so the clipboard holds the block before its cells are cleared; with no
    // selection, neither step does anything.
    copySelection();
    deleteSelection();
}

void RegionCommands::deleteSelection()
{
    if (const std::optional<level::CellArea> area = m_selection.area()) {
        m_document.apply(level::clearArea(m_document.grid(), *area, m_document.text()));
    }
}

std::optional<level::CellBlock> RegionCommands::clipboardBlock()
{
    // An empty grid gives no block and no message: a paste needs a grid to land on.
    if (m_document.grid().empty()) {
        return std::nullopt;
    }
    const QString text = QGuiApplication::clipboard()->text();
    // QString holds UTF-16, so its code units are viewed as char16_t in place, with the size in
    // code units.
    level::BlockReading reading = level::readBlockText(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
    if (!reading.block) {
        emit message(fromUtf8(reading.refusal));
    }
    // A refused text is both sent as a message and returned as no block, so pasteAtCursor() lays
    // nothing.
    return std::move(reading.block);
}

void RegionCommands::layBlock(const level::CellBlock& block, level::CellPosition topLeft)
{
    const level::LocatedGrid& grid = m_document.grid();
    // The landed area is worked out from the grid as it is before apply() changes it.
    const std::optional<level::CellArea> landed = level::pastedArea(grid, block, topLeft);
    m_document.apply(level::pasteBlock(grid, block, topLeft, m_document.text()));
    m_selection.select(landed);
}

void RegionCommands::pasteAtCursor()
{
    if (const std::optional<level::CellBlock> block = clipboardBlock()) {
        layBlock(*block, m_cellCursor());
    }
}

std::optional<level::CellArea> RegionCommands::selectionOrField()
{
    // The result can still be empty; mirror and replace then do nothing.
    return m_selection.area() ? m_selection.area() : level::wholeField(m_document.grid());
}

void RegionCommands::mirror(level::MirrorAxis axis)
{
    if (const std::optional<level::CellArea> area = selectionOrField()) {
        level::MirrorEdits mirrored =
            level::mirrorArea(m_document.grid(), *area, axis, m_document.text());
        if (mirrored.refusal.empty()) {
            m_document.apply(std::move(mirrored.edits));
        } else {
            emit message(fromUtf8(mirrored.refusal));
        }
    }
}

void RegionCommands::replaceCode(int from, int to)
{
    if (const std::optional<level::CellArea> area = selectionOrField()) {
        std::vector<level::CellEdit> edits =
            level::replaceCode(m_document.grid(), *area, from, to, m_document.text());
        // The count is taken before the edits are moved into the document.
        const std::size_t replaced = edits.size();
        m_document.apply(std::move(edits));
        emit message(fromUtf8(level::replacedText(replaced)));
    }
}

void RegionCommands::setWallShadows()
{
    if (m_document.grid().empty()) {
        return;
    }
    // The selection alone, the neighbours read from the whole field; no selection: the field.
    std::vector<level::CellEdit> edits =
        level::setWallShadows(m_document.grid(), m_selection.area(), m_document.text());
    const std::size_t set = edits.size();
    m_document.apply(std::move(edits));
    emit message(fromUtf8(level::messages::shadowsSet(set)));
}
