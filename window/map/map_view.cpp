#include "map_view.h"

#include "map_painter.h"
#include "map_status.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QWheelEvent>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

const QString kNoGridMessage =
    QStringLiteral("Нет уровня в виде сетки: вставьте уровень и нажмите «Разбить» или "
                   "«Сгенерировать пустой»");

// The field's extent in pixels, kept within what a scroll bar can hold.
int extent(std::size_t cells, int cellSize)
{
    return static_cast<int>(
        std::min<std::size_t>(cells * static_cast<std::size_t>(cellSize), INT_MAX / 2));
}

int asInt(std::size_t count)
{
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX / 64));
}

// The cells of a straight line between two cells, both included, so that a fast drag
// leaves no gaps.
std::vector<level::CellPosition> lineOfCells(level::CellPosition from, level::CellPosition to)
{
    auto row = static_cast<long long>(from.row);
    auto column = static_cast<long long>(from.column);
    const auto toRow = static_cast<long long>(to.row);
    const auto toColumn = static_cast<long long>(to.column);
    const long long dRow = std::llabs(toRow - row);
    const long long dColumn = std::llabs(toColumn - column);
    const long long stepRow = row < toRow ? 1 : -1;
    const long long stepColumn = column < toColumn ? 1 : -1;
    long long error = dColumn - dRow;
    std::vector<level::CellPosition> cells;
    for (;;) {
        cells.push_back({static_cast<std::size_t>(row), static_cast<std::size_t>(column)});
        if (row == toRow && column == toColumn) {
            return cells;
        }
        const long long twice = 2 * error;
        if (twice > -dRow) {
            error -= dRow;
            column += stepColumn;
        }
        if (twice < dColumn) {
            error += dColumn;
            row += stepRow;
        }
    }
}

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
        return true;
    default:
        return false;
    }
}

} // namespace

MapView::MapView(GridDocument& model, QWidget* parent) : QAbstractScrollArea(parent), m_model(model)
{
    setObjectName(QStringLiteral("MapView"));
    setAccessibleName(QStringLiteral("Карта уровня"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::CrossCursor);
    connect(&model, &GridDocument::changed, this, &MapView::gridChanged);
}

void MapView::setTool(Tool tool)
{
    if (tool != m_tool) {
        m_tool = tool;
        emit toolChanged(tool);
    }
}

void MapView::setChoice(const PaintChoice& choice)
{
    m_choice = choice;
}

int MapView::fittingCellSize()
{
    const level::LocatedGrid& grid = m_model.grid();
    if (grid.empty()) {
        return m_cellSize;
    }
    const int across = viewport()->width() / std::max(1, asInt(grid.width()));
    const int down = viewport()->height() / std::max(1, asInt(grid.height()));
    return std::clamp(std::min(across, down), kSmallestCell, kLargestCell);
}

void MapView::fitToWindow()
{
    m_fitting = true;
    updateScrollBars();
    viewport()->update();
}

QPoint MapView::centring()
{
    const level::LocatedGrid& grid = m_model.grid();
    return {std::max(0, (viewport()->width() - extent(grid.width(), m_cellSize)) / 2),
            std::max(0, (viewport()->height() - extent(grid.height(), m_cellSize)) / 2)};
}

void MapView::updateScrollBars()
{
    if (m_fitting) {
        m_cellSize = fittingCellSize();
    }
    const level::LocatedGrid& grid = m_model.grid();
    const QSize view = viewport()->size();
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
    const level::LocatedGrid& grid = m_model.grid();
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
    const double column = static_cast<double>(anchor.x() - before.origin.x()) / before.cellSize;
    const double row = static_cast<double>(anchor.y() - before.origin.y()) / before.cellSize;
    m_fitting = false;
    m_cellSize = cellSize;
    updateScrollBars();
    const QPoint centred = centring();
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(column * cellSize)) + centred.x() -
                                    anchor.x());
    verticalScrollBar()->setValue(static_cast<int>(std::lround(row * cellSize)) + centred.y() -
                                  anchor.y());
    viewport()->update();
}

QPoint MapView::zoomAnchor()
{
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    if (m_hovered && viewport()->rect().contains(mouse)) {
        return mouse;
    }
    const QRect cursor = geometryNow().rectOf(m_cursor);
    return viewport()->rect().contains(cursor.center()) ? cursor.center()
                                                        : viewport()->rect().center();
}

void MapView::zoomStep(bool in, QPoint anchor)
{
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
    const level::LocatedGrid& grid = m_model.grid();
    if (grid.empty()) {
        return;
    }
    cell.row = std::min(cell.row, grid.height() - 1);
    cell.column = std::min(cell.column, grid.width() - 1);
    updateCell(m_cursor);
    m_cursor = cell;
    updateCell(m_cursor);
    ensureVisible(m_cursor);
    updateAccessibleDescription();
    emit cellCursorMoved(m_cursor);
    emit shownCellChanged();
}

void MapView::setTextCell(std::optional<level::CellPosition> cell)
{
    if (cell == m_textCell) {
        return;
    }
    if (m_textCell) {
        updateCell(*m_textCell);
    }
    m_textCell = cell;
    if (m_textCell) {
        updateCell(*m_textCell);
    }
}

std::optional<level::CellPosition> MapView::shownCell()
{
    if (m_model.grid().empty()) {
        return std::nullopt;
    }
    return m_hovered ? m_hovered : m_cursor;
}

void MapView::undo()
{
    m_model.document()->undo();
}

void MapView::redo()
{
    m_model.document()->redo();
}

void MapView::gridChanged()
{
    if (!isVisible()) {
        return; // looked at again when shown
    }
    const level::LocatedGrid& grid = m_model.grid();
    if (!grid.empty()) {
        m_cursor.row = std::min(m_cursor.row, grid.height() - 1);
        m_cursor.column = std::min(m_cursor.column, grid.width() - 1);
    }
    updateScrollBars();
    viewport()->update();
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
    setAccessibleDescription(m_model.grid().empty() ? kNoGridMessage
                                                    : map_status::cellHint(m_model, m_cursor));
}

bool MapView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        isOwnShortcut(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void MapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (m_model.grid().empty()) {
        painter.fillRect(event->rect(), palette().window());
        painter.setPen(palette().windowText().color());
        painter.drawText(viewport()->rect().adjusted(16, 16, -16, -16),
                         Qt::AlignCenter | Qt::TextWordWrap, kNoGridMessage);
        return;
    }
    MapMarks marks{
        .cellCursor = m_cursor, .focused = hasFocus(), .textCell = m_textCell, .rectangle = {}};
    if (m_rectangleStart && m_rectangleEnd) {
        marks.rectangle = QRect(QPoint(static_cast<int>(m_rectangleStart->column),
                                       static_cast<int>(m_rectangleStart->row)),
                                QPoint(static_cast<int>(m_rectangleEnd->column),
                                       static_cast<int>(m_rectangleEnd->row)))
                              .normalized();
    }
    paintMap(painter, m_model, geometryNow(), event->rect(), marks);
}

void MapView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void MapView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    gridChanged();
}

void MapView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void MapView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    updateCell(m_cursor);
    if (!m_model.grid().empty()) {
        emit cellCursorMoved(m_cursor);
    }
}

void MapView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_firstDigit.reset();
    updateCell(m_cursor);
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
    if (modifiers != Qt::NoModifier || m_model.grid().empty()) {
        return false;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeDigit(key - Qt::Key_0);
        return true;
    }
    const std::optional<int> firstDigit = std::exchange(m_firstDigit, std::nullopt);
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
    case Qt::Key_B:
        setTool(Tool::Brush);
        return true;
    case Qt::Key_R:
        setTool(Tool::Rectangle);
        return true;
    case Qt::Key_F:
        setTool(Tool::Fill);
        return true;
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveCursorByKey(key, modifiers);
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
    paint(level::paintCells(m_model.grid(), {m_cursor}, code, m_model.text()),
          GridDocument::Step::New);
}

void MapView::paintAtCursor()
{
    const std::vector<level::CellPosition> cells =
        m_choice.stamp ? stampTile(m_cursor, m_cursor) : std::vector{m_cursor};
    paint(paintEdits(m_model.grid(), m_model.text(), cells, m_cursor, m_choice),
          GridDocument::Step::New);
}

void MapView::paint(const std::vector<level::CellEdit>& edits, GridDocument::Step step)
{
    if (m_model.apply(edits, step) && m_stroke) {
        m_stroke->wrote = true;
    }
}

void MapView::strokeTo(level::CellPosition cell)
{
    std::vector<level::CellPosition> cells = lineOfCells(m_stroke->last, cell);
    if (m_choice.stamp) {
        std::vector<level::CellPosition> tiles;
        for (const level::CellPosition reached : cells) {
            const std::vector<level::CellPosition> tile = stampTile(reached, m_stroke->origin);
            tiles.insert(tiles.end(), tile.begin(), tile.end());
        }
        cells = std::move(tiles);
    }
    m_stroke->last = cell;
    paint(paintEdits(m_model.grid(), m_model.text(), cells, m_stroke->origin, m_choice),
          m_stroke->wrote ? GridDocument::Step::SameAsLast : GridDocument::Step::New);
}

void MapView::setHovered(std::optional<level::CellPosition> cell)
{
    if (cell != m_hovered) {
        m_hovered = cell;
        emit shownCellChanged();
    }
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    const std::optional<level::CellPosition> cell =
        geometryNow().cellAt(event->position().toPoint());
    if (!cell) {
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (const std::optional<int> code = m_model.codeAt(*cell)) {
            emit codePicked(*code);
        }
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setCellCursor(*cell);
    switch (m_tool) {
    case Tool::Brush:
        m_stroke = Stroke{.origin = *cell, .last = *cell};
        strokeTo(*cell);
        break;
    case Tool::Rectangle:
        m_rectangleStart = m_rectangleEnd = *cell;
        viewport()->update();
        break;
    case Tool::Fill: {
        const level::LocatedGrid& grid = m_model.grid();
        paint(paintEdits(grid, m_model.text(), level::floodRegion(grid, *cell, m_model.text()),
                         *cell, m_choice),
              GridDocument::Step::New);
        break;
    }
    }
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    const MapGeometry geometry = geometryNow();
    const QPoint point = event->position().toPoint();
    setHovered(geometry.cellAt(point));
    if (!(event->buttons() & Qt::LeftButton) || (!m_stroke && !m_rectangleStart) ||
        geometry.columns == 0) {
        return;
    }
    // A drag that leaves the field goes on along its edge.
    const QRect field = geometry.rectOf(QRect(0, 0, geometry.columns, geometry.rows));
    const std::optional<level::CellPosition> cell =
        geometry.cellAt(QPoint(std::clamp(point.x(), field.left(), field.right()),
                               std::clamp(point.y(), field.top(), field.bottom())));
    if (!cell) {
        return;
    }
    if (m_stroke && *cell != m_stroke->last) {
        strokeTo(*cell);
    } else if (m_rectangleStart && *cell != m_rectangleEnd) {
        m_rectangleEnd = *cell;
        viewport()->update();
    }
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_stroke.reset();
    if (m_rectangleStart && m_rectangleEnd) {
        const level::CellPosition start = *std::exchange(m_rectangleStart, std::nullopt);
        const level::CellPosition end = *std::exchange(m_rectangleEnd, std::nullopt);
        const level::CellPosition topLeft{std::min(start.row, end.row),
                                          std::min(start.column, end.column)};
        const level::LocatedGrid& grid = m_model.grid();
        paint(paintEdits(grid, m_model.text(), level::rectangleCells(grid, start, end), topLeft,
                         m_choice),
              GridDocument::Step::New);
        viewport()->update();
    }
}

void MapView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const int steps = event->angleDelta().y();
    if (steps != 0) {
        zoomStep(steps > 0, event->position().toPoint());
    }
    event->accept();
}

void MapView::leaveEvent(QEvent* event)
{
    QAbstractScrollArea::leaveEvent(event);
    setHovered(std::nullopt);
}
