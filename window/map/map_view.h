#pragma once

#include "picture/map_geometry.h"
#include "window/document/grid_document.h"
#include "window/document/paint_choice.h"
#include "window/map/command_keys.h"
#include "window/map/map_painter.h"
#include "window/map/map_selection.h"
#include "window/map/tools/map_tools.h"

#include <QAbstractScrollArea>
#include <QKeySequence>
#include <cstdint>
#include <memory>
#include <optional>

class EmptyMap;
class GamePictures;
class QAction;
class RegionCommands;

// The field as a picture that the mouse and the keys paint on: the view keeps the zoom,
// the scrolling, the cell cursor, the selection and the eyedropper (the right button), and gives
// the left button to the current tool: the tool chosen, or the paste while a block follows the
// mouse. Every change goes through the grid document as one step of the text area's undo stack:
// a click or a whole drag stroke, a rectangle, a fill, a stamp, a typed code. The commands' keys
// come from the map window's table of commands (takeKeys()); the selection and what is done
// with it are the region commands'.
class MapView : public QAbstractScrollArea, private MapToolContext {
    Q_OBJECT

public:
    static constexpr int kSmallestCell = 2;
    static constexpr int kLargestCell = 32;

    MapView(GridDocument& document, RegionCommands& regions, QWidget* parent = nullptr);

    // The row of the table of tools (mapTools()) chosen; while a block is being pasted, the
    // tool that comes back after it.
    [[nodiscard]] const MapToolEntry& tool() const noexcept { return *m_toolEntry; }
    void setTool(const MapToolEntry& entry);
    [[nodiscard]] const PaintChoice& choice() const noexcept override { return m_choice; }
    // Paints with choice from now on; random codes take the seed of the stroke to come, a new
    // one after each stroke (a drag, a click, a rectangle, a fill, Space).
    void setChoice(const PaintChoice& choice);

    // Codes a command is about to lay (the layout of «Рассыпать…»), drawn see-through over
    // the cells until set again; none: nothing drawn.
    void setPreviewCodes(std::vector<level::PlacedCode> codes);
    [[nodiscard]] const std::vector<level::PlacedCode>& previewCodes() const noexcept
    {
        return m_previewCodes;
    }

    [[nodiscard]] int cellSize() const noexcept { return m_cellSize; }
    // Zooms keeping the point anchor of the view (in the viewport's coordinates) on the
    // same spot of the field.
    void zoomTo(int cellSize, QPoint anchor);
    // One step in or out around the mouse when it is over the map, else the cell cursor.
    void zoomIn();
    void zoomOut();
    // The largest cells with which the whole field fits; kept while the window is resized
    // until the user zooms.
    void fitToWindow();
    // «Как в игре»: the game's own cell size (17 pixels), around the mouse or the cell cursor.
    void zoomToGameCells();

    // Draws the cells whose codes have a picture with it from now on; none: the colours.
    void setPictures(const GamePictures* pictures);
    [[nodiscard]] const GamePictures* pictures() const noexcept { return m_pictures; }

    [[nodiscard]] level::CellPosition cellCursor() const noexcept override { return m_cursor; }
    void setCellCursor(level::CellPosition cell) override;
    // Outlines the cell under the text area's cursor.
    void setTextCell(std::optional<level::CellPosition> cell);
    [[nodiscard]] std::optional<level::CellPosition> textCell() const noexcept
    {
        return m_textCell;
    }

    // Marks the cells the level check has findings about.
    void setFindingMarks(std::vector<FindingMark> marks);
    // Marks the changed cells («Изменения»); none hides the marks. cells stays the map
    // window's, compared again as the text changes.
    void setChangedCells(const level::ChangedCells* cells);

    // With a page open, the empty map offers «Разбить» only for an array outside the page's
    // comments, the one the split then takes.
    void setPageOpen(bool open);

    [[nodiscard]] MapGeometry geometryNow();
    // The cell under the mouse, else the cell cursor; none without a grid.
    [[nodiscard]] std::optional<level::CellPosition> shownCell();

    // Has the map take keys, which trigger command, while it has the focus: before the
    // window's shortcuts, with the keypad's keys and, for a Ctrl key, with Shift added.
    void takeKeys(const QList<QKeySequence>& keys, QAction* command);

    // What the map does with event's key, as while it has the focus; whether it took it.
    [[nodiscard]] bool handleKey(const QKeyEvent& event);

    // The selected cells, which the region commands keep.
    [[nodiscard]] MapSelection& selection() override;
    // Lays the clipboard's block with its top left at the cell cursor.
    void pasteAtCursor();
    // Has the clipboard's block follow the mouse (the paste tool) until a click, Enter or Space
    // lays it, or Esc drops it; then the tool chosen comes back.
    void startPaste();
    [[nodiscard]] bool pastePreviewShown() const noexcept { return m_setAside != nullptr; }
    // The eyedropper, whatever the tool: asks for the cell's code to be painted with.
    void pickCode(level::CellPosition cell);

signals:
    void cellCursorMoved(level::CellPosition cell);
    // The cell under the mouse, else the cell cursor, or what it shows, changed.
    void shownCellChanged();
    void codePicked(int code);
    void toolChanged();
    // The empty map's «Разбить» was pressed: the text holds an array to split.
    void splitRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void gridChanged(GridRows rows);
    GridDocument& document() override { return m_document; }
    void updateOverlay() override;
    [[nodiscard]] std::optional<level::CellPosition> mouseCell() const noexcept override
    {
        return m_hovered;
    }
    [[nodiscard]] int fittingCellSize();
    [[nodiscard]] QPoint centring();
    void updateScrollBars();
    void moveCursorByKey(int key, Qt::KeyboardModifiers modifiers);
    void typeDigit(int digit);
    void writeCode(int code);
    void paintAtCursor();
    void setHovered(std::optional<level::CellPosition> cell);
    void ensureVisible(level::CellPosition cell);
    [[nodiscard]] QPoint zoomAnchor();
    void zoomStep(bool in, QPoint anchor);
    void updateCell(level::CellPosition cell);
    void updateAccessibleDescription();
    void extendSelectionByKey(int key, Qt::KeyboardModifiers modifiers);
    // Ends the paste: the tool set aside for it is the current tool again.
    void giveBackChosenTool();
    void giveBackChosenToolIfDone();
    void drawOverlay(QPainter& painter, const MapGeometry& geometry) const;
    // A stroke has ended: the next one draws its random codes from a new seed.
    void nextStroke();

    GridDocument& m_document;
    RegionCommands& m_regions;
    // The commands' keys (map_window_commands.cpp).
    CommandKeys m_commandKeys;
    const MapToolEntry* m_toolEntry;
    // The current tool, which the mouse goes to: the tool chosen, or the paste.
    std::unique_ptr<MapTool> m_tool;
    // The tool chosen, while the paste is the current tool.
    std::unique_ptr<MapTool> m_setAside;
    PaintChoice m_choice;
    // The seed of the stroke to come, for random codes.
    std::uint64_t m_strokeSeed;
    std::vector<level::PlacedCode> m_previewCodes;
    int m_cellSize = 8;
    bool m_fitting = true;

    level::CellPosition m_cursor;
    std::optional<level::CellPosition> m_textCell;
    std::optional<level::CellPosition> m_hovered;
    std::vector<FindingMark> m_findingMarks;
    const level::ChangedCells* m_changedCells = nullptr;
    std::optional<int> m_firstDigit;

    // The last cell the tool was given while the left button is held.
    std::optional<level::CellPosition> m_dragCell;
    // The grid's size when last drawn, to tell whether a change of some rows moved others.
    QSize m_drawnSize;
    EmptyMap* m_empty;
    const GamePictures* m_pictures = nullptr;
};
