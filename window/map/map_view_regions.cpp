// The map's region commands: the selection made from the keyboard, the clipboard, the
// paste that follows the mouse, mirroring and replacing. Each edit is one undo step.
#include "files/text_bridge.h"
#include "level/region/block_move.h"
#include "level/region/block_text.h"
#include "level/region/mirror.h"
#include "level/region/replace_code.h"
#include "window/map/block_preview.h"
#include "window/map/map_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

bool MapView::handleRegionKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if ((modifiers & Qt::ShiftModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier)) &&
        isCursorKey(key)) {
        extendSelectionByKey(key, modifiers);
        return true;
    }
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        const bool shift = modifiers & Qt::ShiftModifier;
        switch (key) {
        case Qt::Key_A:
            shift ? clearSelection() : selectAll();
            return true;
        case Qt::Key_C:
            copySelection();
            return true;
        case Qt::Key_X:
            cutSelection();
            return true;
        case Qt::Key_V:
            pasteAtCursor();
            return true;
        case Qt::Key_H:
            emit replaceAsked();
            return true;
        default:
            return false;
        }
    }
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    if (m_pasteBlock) {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            layPastePreview(m_hovered.value_or(m_cursor));
            return true;
        case Qt::Key_Escape:
            cancelPastePreview();
            return true;
        default:
            break;
        }
    }
    switch (key) {
    case Qt::Key_Delete:
        deleteSelection();
        return true;
    case Qt::Key_X:
        mirrorLeftRight();
        return true;
    case Qt::Key_Y:
        mirrorTopBottom();
        return true;
    case Qt::Key_Escape:
        m_tool->cancel();
        m_dragCell.reset();
        clearSelection();
        return true;
    default:
        return false;
    }
}

void MapView::extendSelectionByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const level::LocatedGrid& grid = m_model.grid();
    if (grid.empty()) {
        return;
    }
    const level::CellPosition from = m_cursor;
    moveCursorByKey(key, modifiers);
    m_selection.selectFromKeyboard(grid,
                                   level::extendSelection(m_selection.keyboard(), from, m_cursor));
}

void MapView::selectAll()
{
    m_selection.select(level::wholeField(m_model.grid()));
}

void MapView::clearSelection()
{
    m_selection.clear();
}

void MapView::copySelection()
{
    if (const std::optional<level::CellArea>& area = m_selection.area()) {
        const level::CellBlock block = level::copyBlock(m_model.grid(), *area, m_model.text());
        QGuiApplication::clipboard()->setText(fromUtf8(level::blockText(block)));
    }
}

void MapView::cutSelection()
{
    copySelection();
    deleteSelection();
}

void MapView::deleteSelection()
{
    if (const std::optional<level::CellArea> area = m_selection.area()) {
        m_model.apply(level::clearArea(m_model.grid(), *area, m_model.text()));
    }
}

std::optional<level::CellBlock> MapView::clipboardBlock()
{
    if (m_model.grid().empty()) {
        return std::nullopt;
    }
    const QString text = QGuiApplication::clipboard()->text();
    level::BlockReading reading = level::readBlockText(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
    if (!reading.block) {
        emit message(fromUtf8(reading.refusal));
    }
    return std::move(reading.block);
}

void MapView::pasteAt(const level::CellBlock& block, level::CellPosition topLeft)
{
    const level::LocatedGrid& grid = m_model.grid();
    const std::optional<level::CellArea> landed = level::pastedArea(grid, block, topLeft);
    m_model.apply(level::pasteBlock(grid, block, topLeft, m_model.text()));
    m_selection.select(landed);
}

void MapView::pasteAtCursor()
{
    cancelPastePreview();
    if (const std::optional<level::CellBlock> block = clipboardBlock()) {
        pasteAt(*block, m_cursor);
    }
}

void MapView::startPastePreview()
{
    m_pasteBlock = clipboardBlock();
    viewport()->update();
}

void MapView::layPastePreview(level::CellPosition topLeft)
{
    if (const std::optional<level::CellBlock> block = std::exchange(m_pasteBlock, std::nullopt)) {
        setCellCursor(topLeft);
        pasteAt(*block, topLeft);
        viewport()->update();
    }
}

void MapView::cancelPastePreview()
{
    if (std::exchange(m_pasteBlock, std::nullopt)) {
        viewport()->update();
    }
}

std::optional<level::CellArea> MapView::selectionOrField()
{
    return m_selection.area() ? m_selection.area() : level::wholeField(m_model.grid());
}

void MapView::mirror(level::MirrorAxis axis)
{
    if (const std::optional<level::CellArea> area = selectionOrField()) {
        const level::MirrorEdits mirrored =
            level::mirrorArea(m_model.grid(), *area, axis, m_model.text());
        if (mirrored.refusal.empty()) {
            m_model.apply(mirrored.edits);
        } else {
            emit message(fromUtf8(mirrored.refusal));
        }
    }
}

void MapView::replaceCode(int from, int to)
{
    if (const std::optional<level::CellArea> area = selectionOrField()) {
        const std::vector<level::CellEdit> edits =
            level::replaceCode(m_model.grid(), *area, from, to, m_model.text());
        m_model.apply(edits);
        emit message(fromUtf8(level::replacedText(edits.size())));
    }
}

void MapView::drawRegionMarks(QPainter& painter, const MapGeometry& geometry) const
{
    if (m_selection.area()) {
        block_preview::drawSelection(painter, geometry, *m_selection.area());
    }
    if (m_pasteBlock) {
        block_preview::drawBlock(painter, geometry, *m_pasteBlock,
                                 level::offsetOf(m_hovered.value_or(m_cursor)));
    }
}
