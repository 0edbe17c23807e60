#pragma once

#include "level/grid/located_grid.h"
#include "picture/map_geometry.h"
#include "window/document/paint_choice.h"

#include <Qt>
#include <optional>

class GridDocument;
class MapSelection;
class QKeyEvent;
class QPainter;

// What a tool works with: the grid document it edits through, what the palette chose, the
// selection, the cell cursor, the cell under the mouse, and the view that draws its overlay.
class MapToolContext {
public:
    [[nodiscard]] virtual GridDocument& document() = 0;
    [[nodiscard]] virtual const PaintChoice& choice() const = 0;
    // The selected cells, which the view outlines and the region commands work on.
    [[nodiscard]] virtual MapSelection& selection() = 0;
    [[nodiscard]] virtual level::CellPosition cellCursor() const noexcept = 0;
    virtual void setCellCursor(level::CellPosition cell) = 0;
    // The cell under the mouse; none while the mouse is off the field.
    [[nodiscard]] virtual std::optional<level::CellPosition> mouseCell() const noexcept = 0;
    // Has the overlay drawn again, after the tool changed what it shows.
    virtual void updateOverlay() = 0;

protected:
    ~MapToolContext() = default;
};

// Where the mouse is for a tool: a cell of the field (during a drag that leaves the field,
// the cell on its edge nearest the mouse) and the keys held.
struct ToolPoint {
    level::CellPosition cell;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// One way of working on the map with the left mouse button, one of the table of tools
// (map_tools.h), or the paste (paste_tool.h). The view gives a tool the left button's press,
// every cell the mouse reaches while the button is held, the release, the cell under the mouse
// and the keys it does not take itself; it keeps the zoom, the scrolling, the cell cursor and
// the eyedropper on the right button for itself. Edits go through the context's grid document.
class MapTool {
public:
    explicit MapTool(MapToolContext& context) : m_context(context) {}
    virtual ~MapTool() = default;
    MapTool(const MapTool&) = delete;
    MapTool& operator=(const MapTool&) = delete;

    virtual void press(const ToolPoint& point) = 0;
    // The mouse reached another cell with the button held.
    virtual void move(const ToolPoint& /*point*/) {}
    // The button was let go; point is the last cell reached.
    virtual void release(const ToolPoint& /*point*/) {}
    // The cell under the mouse changed, the button held or not; none: the mouse left the field.
    virtual void hover(std::optional<level::CellPosition> /*cell*/) {}
    // A key, given before the map's commands and the view's own keys (all but Shift+arrows);
    // returns whether the tool took it.
    virtual bool keyPress(const QKeyEvent& /*event*/) { return false; }
    // Drops what is under way: the tool is being left.
    virtual void cancel() {}
    // A tool of one use (the paste) has done its work: the view gives back the tool it set
    // aside for it.
    [[nodiscard]] virtual bool done() const { return false; }
    // Draws what the tool shows over the cells, under the selection's frame and the cursors'
    // outlines.
    virtual void drawOverlay(QPainter& /*painter*/, const MapGeometry& /*geometry*/) const {}
    // Draws what the tool shows over the selection's frame (a block being pasted).
    virtual void drawOverSelection(QPainter& /*painter*/, const MapGeometry& /*geometry*/) const {}
    [[nodiscard]] virtual Qt::CursorShape cursor() const { return Qt::CrossCursor; }

protected:
    [[nodiscard]] MapToolContext& context() const { return m_context; }

private:
    MapToolContext& m_context;
};
