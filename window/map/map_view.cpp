/*
 * Keeps the field's zoom and scroll state and turns it into a MapGeometry that painting, hit tests
 * and repaint rectangles all share. geometryNow() takes its origin from centring() minus the
 * scroll bars' values, so updateScrollBars() has to run after any change to the cell size, the
 * grid's size or the viewport's size, before a geometry is taken. Changes to the grid document
 * arrive in gridChanged(). When the grid kept its size, only the touched rows are repainted;
 * otherwise the selection and the scroll bars are fitted again. paintEvent() hands the document,
 * the geometry and the marks to paintMap(), with the tool and selection drawing passed as an
 * overlay callback.
 */
#include "window/map/map_view.h"

#include "picture/picture_folder.h"
#include "window/map/block_preview.h"
#include "window/map/empty_map.h"
#include "window/map/map_painter.h"
#include "window/map/map_status.h"
#include "window/map/region_commands.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextDocument>
#include <climits>
#include <cmath>

namespace {

// The field's extent in pixels, kept within what a scroll bar can hold.
int extent(std::size_t cells, int cellSize)
{
    // Multiplies in size_t and caps the result at INT_MAX / 2, so a huge field still gives a
    // scroll range that fits in an int. For example, 40 cells of 8 pixels give 320.
    return static_cast<int>(
        std::min<std::size_t>(cells * static_cast<std::size_t>(cellSize), INT_MAX / 2));
}

int asInt(std::size_t count)
{
    // Caps a count at INT_MAX / 64 so the cast cannot wrap. A capped count times kLargestCell (32)
    // still stays within INT_MAX / 2, and a 500-column grid passes through as 500.
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX / 64));
}

} // namespace

// m_tool's initialiser reads m_toolEntry. This works only because the header declares m_toolEntry
// first, since members are initialised in declaration order, not in this list's order.
MapView::MapView(GridDocument& document, RegionCommands& regions, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_regions(regions),
      m_toolEntry(&mapTools().front()), m_tool(m_toolEntry->make(*this)),
      m_strokeSeed(QRandomGenerator::global()->generate64()),
      m_empty(new EmptyMap(document, *viewport()))
{
    connect(m_empty, &EmptyMap::splitRequested, this, [this] {
        // The keys go to the field the split shows; the button had the focus, and its hiding
        // would pass it on to the next control of the window.
        setFocus(Qt::OtherFocusReason);
        emit splitRequested();
    });
    setObjectName(QStringLiteral("MapView"));
    setAccessibleName(QStringLiteral("Карта уровня"));
    setFocusPolicy(Qt::StrongFocus);
    // Tracking lets mouseMoveEvent see moves with no button held, which keeps the hovered cell
    // current for the tool's hover and for shownCellChanged.
    viewport()->setMouseTracking(true);
    // Qt does not erase the viewport before paintEvent, so paintEvent has to cover every rectangle
    // it is asked to paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(m_tool->cursor());
    connect(&document, &GridDocument::changed, this, &MapView::gridChanged);
    connect(&m_regions.selection(), &MapSelection::changed, viewport(),
            [this] { viewport()->update(); });
}

MapSelection& MapView::selection()
{
    return m_regions.selection();
}

void MapView::setTool(const MapToolEntry& entry)
{
    // Choosing the tool that is already chosen keeps it, together with any stroke under way.
    if (&entry == m_toolEntry) {
        return;
    }
    // While a block is being pasted, the tool chosen is the one that comes back after it.
    std::unique_ptr<MapTool>& chosen = m_setAside ? m_setAside : m_tool;
    // The tool being replaced cancels its unfinished work. The drag cell is dropped so that a
    // button still held cannot hand moves to the new tool.
    chosen->cancel();
    m_dragCell.reset();
    m_toolEntry = &entry;
    chosen = entry.make(*this);
    // The viewport cursor is always the current tool's. During a paste only m_setAside was
    // replaced, so the paste's cursor stays.
    viewport()->setCursor(m_tool->cursor());
    emit toolChanged();
}

void MapView::updateOverlay()
{
    viewport()->update();
}

void MapView::setChoice(const PaintChoice& choice)
{
    // A random choice takes the seed of the coming stroke, so the preview and the stroke draw the
    // same codes. The overlay is redrawn only when the old or the new choice is random.
    const bool wasRandom = m_choice.random.has_value();
    m_choice = choice;
    if (m_choice.random) {
        m_choice.random->seed = m_strokeSeed;
    }
    if (wasRandom || m_choice.random) {
        updateOverlay(); // the cursor's preview
    }
}

void MapView::nextStroke()
{
    m_strokeSeed = QRandomGenerator::global()->generate64();
    if (m_choice.random) {
        m_choice.random->seed = m_strokeSeed;
        updateOverlay();
    }
}

void MapView::setPreviewCodes(std::vector<level::PlacedCode> codes)
{
    // Comparing first skips a repaint when a command sets the same layout again.
    if (codes != m_previewCodes) {
        m_previewCodes = std::move(codes);
        updateOverlay();
    }
}

int MapView::fittingCellSize()
{
    const level::LocatedGrid& grid = m_document.grid();
    if (grid.empty()) {
        // An empty grid keeps the current size. Otherwise the viewport is divided by columns and
        // by rows and the smaller result is clamped: a 640×480 viewport and a 40×30 field give
        // min(16, 16) = 16, while 1000 columns give 0, which is raised to 2.
        return m_cellSize;
    }
    const int across = viewport()->width() / std::max(1, asInt(grid.width()));
    const int down = viewport()->height() / std::max(1, asInt(grid.height()));
    return std::clamp(std::min(across, down), kSmallestCell, kLargestCell);
}

void MapView::fitToWindow()
{
    // Fitting is a mode: while m_fitting holds, updateScrollBars recomputes the cell size, so each
    // resize refits until zoomTo clears the flag.
    m_fitting = true;
    updateScrollBars();
    viewport()->update();
}

void MapView::zoomToGameCells()
{
    zoomTo(kGameCellSize, zoomAnchor());
}

void MapView::setPictures(const GamePictures* pictures)
{
    m_pictures = pictures;
    viewport()->update();
}

QPoint MapView::centring()
{
    const level::LocatedGrid& grid = m_document.grid();
    // The space left over when the field is smaller than the viewport is split evenly. A 300-pixel
    // viewport and a 200-pixel field give an offset of 50; a field larger than the viewport gives
    // 0 and scrolls instead.
    return {std::max(0, (viewport()->width() - extent(grid.width(), m_cellSize)) / 2),
            std::max(0, (viewport()->height() - extent(grid.height(), m_cellSize)) / 2)};
}

void MapView::updateScrollBars()
{
    if (m_fitting) {
        m_cellSize = fittingCellSize();
    }
    const level::LocatedGrid& grid = m_document.grid();
    const QSize view = viewport()->size();
    // The range is how far the field exceeds the viewport, so a field that fits gets range 0 and
    // cannot scroll. An arrow step moves one cell and a page step moves one viewport.
    horizontalScrollBar()->setRange(0,
                                    std::max(0, extent(grid.width(), m_cellSize) - view.width()));
    verticalScrollBar()->setRange(0,
                                  std::max(0, extent(grid.height(), m_cellSize) - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setSingleStep(m_cellSize);
    verticalScrollBar()->setSingleStep(m_cellSize);
}

MapGeometry MapView::geometryNow()
{
    const level::LocatedGrid& grid = m_document.grid();
    // Scrolling moves the field up and left, so cell (0,0) sits at centring minus the scroll
    // values.
    return {.cellSize = m_cellSize,
            .origin =
                centring() - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
            .columns = asInt(grid.width()),
            .rows = asInt(grid.height())};
}

void MapView::zoomTo(int cellSize, QPoint anchor)
{
    cellSize = std::clamp(cellSize, kSmallestCell, kLargestCell);
    const MapGeometry before = geometryNow();
    // Records the anchor's place in fractional cells before the zoom. For example, anchor x 100,
    // origin x 20 and cell size 8 give column 10.0.
    const double column = static_cast<double>(anchor.x() - before.origin.x()) / before.cellSize;
    const double row = static_cast<double>(anchor.y() - before.origin.y()) / before.cellSize;
    // The fitting flag has to be cleared before updateScrollBars, or that call would replace the
    // requested size with the fitting one.
    m_fitting = false;
    m_cellSize = cellSize;
    // Ranges are set before the values so that the values below are clamped against the new
    // ranges, not the old ones.
    updateScrollBars();
    const QPoint centred = centring();
    // Puts the same fractional cell back under the anchor, using scroll = column × size + centring
    // − anchor. Column 10.0 at size 10, centring 0 and anchor 100 give a scroll of 0.
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(column * cellSize)) + centred.x() -
                                    anchor.x());
    verticalScrollBar()->setValue(static_cast<int>(std::lround(row * cellSize)) + centred.y() -
                                  anchor.y());
    viewport()->update();
}

QPoint MapView::zoomAnchor()
{
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    // The mouse is used only when it hovers a cell and lies inside the viewport. Otherwise the
    // cell cursor's centre is used if it is on screen, and failing that the viewport's centre.
    if (m_hovered && viewport()->rect().contains(mouse)) {
        return mouse;
    }
    const QRect cursor = geometryNow().rectOf(m_cursor);
    return viewport()->rect().contains(cursor.center()) ? cursor.center()
                                                        : viewport()->rect().center();
}

void MapView::zoomStep(bool in, QPoint anchor)
{
    // Steps by a quarter in and a fifth out, always by at least one pixel. Size 8 becomes max(9,
    // 10) = 10 or min(7, 6) = 6, and size 2 becomes max(3, 2) = 3; zoomTo then clamps the result.
    zoomTo(in ? std::max(m_cellSize + 1, m_cellSize * 5 / 4)
              : std::min(m_cellSize - 1, m_cellSize * 4 / 5),
           anchor);
}

void MapView::zoomIn()
{
    zoomStep(true, zoomAnchor());
}

void MapView::zoomOut()
{
    zoomStep(false, zoomAnchor());
}

void MapView::setCellCursor(level::CellPosition cell)
{
    const level::LocatedGrid& grid = m_document.grid();
    if (grid.empty()) {
        return;
    }
    // Callers may pass a cell past the edge, since it is clamped onto the last row or column. The
    // old and new cursor cells are both repainted so the old outline goes.
    cell.row = std::min(cell.row, grid.height() - 1);
    cell.column = std::min(cell.column, grid.width() - 1);
    updateCell(m_cursor);
    m_cursor = cell;
    updateCell(m_cursor);
    ensureVisible(m_cursor);
    updateAccessibleDescription();
    // Both signals go out on every call, even when the cell did not change.
    emit cellCursorMoved(m_cursor);
    emit shownCellChanged();
}

void MapView::setTextCell(std::optional<level::CellPosition> cell)
{
    if (cell == m_textCell) {
        return;
    }
    // The old outlined cell is repainted before the new one is set, so its outline is erased.
    if (m_textCell) {
        updateCell(*m_textCell);
    }
    m_textCell = cell;
    if (m_textCell) {
        updateCell(*m_textCell);
    }
}

void MapView::setFindingMarks(std::vector<FindingMark> marks)
{
    if (marks != m_findingMarks) {
        m_findingMarks = std::move(marks);
        viewport()->update();
    }
}

void MapView::setChangedCells(const level::ChangedCells* cells)
{
    m_changedCells = cells;
    viewport()->update();
}

std::optional<level::CellPosition> MapView::shownCell()
{
    if (m_document.grid().empty()) {
        return std::nullopt;
    }
    return m_hovered ? m_hovered : m_cursor;
}

void MapView::setPageOpen(bool open)
{
    m_empty->setPageOpen(open);
}

void MapView::gridChanged(GridRows rows)
{
    if (!isVisible()) {
        return; // looked at again when shown
    }
    m_empty->update();
    const level::LocatedGrid& grid = m_document.grid();
    if (!grid.empty()) {
        // A grid that shrank would leave the cursor outside it, so the cursor is pulled back in.
        m_cursor.row = std::min(m_cursor.row, grid.height() - 1);
        m_cursor.column = std::min(m_cursor.column, grid.width() - 1);
    }
    const QSize size(asInt(grid.width()), asInt(grid.height()));
    // Repainting only some rows holds only when the size is unchanged, because a resize can shift
    // every later row.
    if (!rows.all() && size == m_drawnSize) {
        // Only those rows; the outlines of the big bug and the cursors reach up to two rows
        // beyond a cell's.
        const int first = asInt(rows.first);
        // Rows 5 to 8 (end 8) give a band starting at row 3 that is 8 − 5 + 4 = 7 rows high, which
        // covers rows 3 to 9.
        const QRect cells(0, first - 2, size.width(), asInt(rows.end) - first + 4);
        viewport()->update(geometryNow().rectOf(cells).adjusted(-3, -3, 3, 3));
    } else {
        m_drawnSize = size;
        // The selection shrinks to the new grid before the scroll ranges and the whole viewport
        // are redone.
        selection().fitTo(grid);
        updateScrollBars();
        viewport()->update();
    }
    updateAccessibleDescription();
    emit shownCellChanged();
}

void MapView::updateCell(level::CellPosition cell)
{
    // The outlines reach a pixel or two beyond the cell.
    viewport()->update(geometryNow().rectOf(cell).adjusted(-3, -3, 3, 3));
}

void MapView::ensureVisible(level::CellPosition cell)
{
    // Scrolls by the least amount that brings the cell's edge inside the view. Left is checked
    // before right and top before bottom, so a cell larger than the view shows its top-left
    // corner.
    const QRect rect = geometryNow().rectOf(cell);
    const QRect view = viewport()->rect();
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    if (rect.left() < view.left()) {
        across->setValue(across->value() + rect.left() - view.left());
    } else if (rect.right() > view.right()) {
        across->setValue(across->value() + rect.right() - view.right());
    }
    if (rect.top() < view.top()) {
        down->setValue(down->value() + rect.top() - view.top());
    } else if (rect.bottom() > view.bottom()) {
        down->setValue(down->value() + rect.bottom() - view.bottom());
    }
}

void MapView::updateAccessibleDescription()
{
    setAccessibleDescription(m_document.grid().empty()
                                 ? EmptyMap::message()
                                 : map_status::cellHint(m_document, m_cursor));
}

void MapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // An empty grid shows EmptyMap's message instead of the field.
    if (m_document.grid().empty()) {
        m_empty->paint(painter, event->rect());
        return;
    }
    const MapGeometry geometry = geometryNow();
    const MapMarks marks{.cellCursor = m_cursor,
                         .focused = hasFocus(),
                         .textCell = m_textCell,
                         .overlay = [this, &geometry](QPainter& on) { drawOverlay(on, geometry); },
                         .findings = m_findingMarks,
                         .changed = m_changedCells};
    paintMap(painter, m_document, geometry, event->rect(), marks, m_pictures);
}

void MapView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A resize changes the scroll ranges and, in fit mode, the cell size.
    updateScrollBars();
    m_empty->update();
}

void MapView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Catches up on the changes that gridChanged skipped while the view was hidden.
    gridChanged(GridRows{});
}

void MapView::scrollContentsBy(int, int)
{
    // geometryNow reads the scroll values on every call, so scrolling only needs a repaint.
    viewport()->update();
}

void MapView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    updateCell(m_cursor);
    if (!m_document.grid().empty()) {
        // Announces the cursor again on gaining focus, but only when a grid exists.
        emit cellCursorMoved(m_cursor);
    }
}

void MapView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // A half-typed two-digit code is dropped when the focus leaves.
    m_firstDigit.reset();
    updateCell(m_cursor);
}

void MapView::drawOverlay(QPainter& painter, const MapGeometry& geometry) const
{
    // Layers are drawn in order, each over the last: preview codes, the tool's overlay, the
    // selection, then what the tool draws over the selection.
    block_preview::drawCodes(painter, geometry, m_previewCodes);
    m_tool->drawOverlay(painter, geometry);
    if (const std::optional<level::CellArea>& area = m_regions.selection().area()) {
        block_preview::drawSelection(painter, geometry, *area);
    }
    m_tool->drawOverSelection(painter, geometry);
}
