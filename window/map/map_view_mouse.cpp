// The map's mouse: the brush's strokes, rectangles, fills, the eyedropper on the right
// button, the cell under the mouse, and Ctrl+wheel zoom.
#include "map_view.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdlib>

namespace {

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

} // namespace

void MapView::strokeTo(level::CellPosition cell)
{
    std::vector<level::CellPosition> cells = lineOfCells(m_stroke->last, cell);
    if (m_choice.stamp) {
        std::vector<level::CellPosition> tiles;
        for (const level::CellPosition reached : cells) {
            const std::vector<level::CellPosition> tile =
                level::stampTile(reached, m_stroke->origin);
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
        m_rectangle = RectangleDrag{*cell, *cell};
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
    if (!(event->buttons() & Qt::LeftButton) || (!m_stroke && !m_rectangle) ||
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
    } else if (m_rectangle && *cell != m_rectangle->end) {
        m_rectangle->end = *cell;
        viewport()->update();
    }
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_stroke.reset();
    if (m_rectangle) {
        const auto [start, end] = *std::exchange(m_rectangle, std::nullopt);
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
