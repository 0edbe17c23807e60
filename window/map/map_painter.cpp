#include "window/map/map_painter.h"

#include "picture/level_picture.h"
#include "window/document/grid_document.h"

#include <QPainter>
#include <QVector>
#include <array>

namespace {

// From this cell size up (in pixels) the map draws grid lines.
constexpr int kGridLinesFrom = 8;

constexpr QRgb kOutside = 0xFF808080;
constexpr QRgb kBigBug = 0xFF6A2C91;

void drawGridLines(QPainter& painter, const MapGeometry& geometry, QRect cells)
{
    const QRect area = geometry.rectOf(cells);
    QVector<QLine> lines;
    for (int column = cells.left(); column <= cells.right() + 1; ++column) {
        const int x = geometry.origin.x() + column * geometry.cellSize;
        lines.append(QLine(x, area.top(), x, area.bottom()));
    }
    for (int row = cells.top(); row <= cells.bottom() + 1; ++row) {
        const int y = geometry.origin.y() + row * geometry.cellSize;
        lines.append(QLine(area.left(), y, area.right(), y));
    }
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawLines(lines);
}

// A frame of width pixels just inside rect, drawn as four filled strips: much cheaper than
// a wide pen, for thousands of frames alike.
void frame(QPainter& painter, QRect rect, int width, const QColor& colour)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.bottom() + 1 - width, rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.top(), width, rect.height(), colour);
    painter.fillRect(rect.right() + 1 - width, rect.top(), width, rect.height(), colour);
}

// The big bug stands on 3 x 3 cells from the one that holds its code.
void outlineBigBugs(QPainter& painter, const level::LocatedGrid& grid, const MapGeometry& geometry,
                    QRect cells)
{
    const int width = std::max(1, geometry.cellSize / 5);
    for (int row = std::max(0, cells.top() - 2); row <= cells.bottom(); ++row) {
        const level::LocatedRow& located = grid.rows[static_cast<std::size_t>(row)];
        const auto last =
            std::min(located.cells.size(), static_cast<std::size_t>(cells.right()) + 1);
        for (auto column = static_cast<std::size_t>(std::max(0, cells.left() - 2)); column < last;
             ++column) {
            if (located.cells[column].code.kind == level::CellKind::BigBug) {
                outline(painter, geometry.rectOf(QRect(static_cast<int>(column), row, 3, 3)), width,
                        QColor(kBigBug));
            }
        }
    }
}

void drawMarks(QPainter& painter, const MapGeometry& geometry, const MapMarks& marks)
{
    if (marks.overlay) {
        marks.overlay(painter);
    }
    if (marks.textCell) {
        outline(painter, geometry.rectOf(*marks.textCell).adjusted(-1, -1, 1, 1), 2,
                QColor(0x00, 0x60, 0xE0));
    }
    if (marks.cellCursor) {
        outline(painter, geometry.rectOf(*marks.cellCursor).adjusted(-2, -2, 2, 2), 2,
                marks.focused ? QColor(Qt::black) : QColor(0x70, 0x70, 0x70));
    }
}

// A corner of each finding's cell in the colour of its kind; one call per kind, so that a
// field full of findings stays quick to draw.
void drawFindingMarks(QPainter& painter, const MapGeometry& geometry, QRect cells,
                      std::span<const FindingMark> findings)
{
    static const std::array<QColor, 3> colours = {
        QColor(0xD0, 0x00, 0x00), QColor(0xF0, 0x90, 0x00), QColor(0x20, 0x60, 0xE0)};
    std::array<QVector<QRect>, 3> corners;
    const int side = std::max(2, geometry.cellSize / 4);
    for (const FindingMark& mark : findings) {
        const QPoint at(static_cast<int>(mark.cell.column), static_cast<int>(mark.cell.row));
        if (cells.contains(at)) {
            corners[static_cast<std::size_t>(mark.severity)].append(
                QRect(geometry.rectOf(mark.cell).topLeft(), QSize(side, side)));
        }
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    for (std::size_t kind = 0; kind < corners.size(); ++kind) {
        if (!corners[kind].isEmpty()) {
            painter.setBrush(colours[kind]);
            painter.drawRects(corners[kind]);
        }
    }
    painter.restore();
}

// The mark of a changed cell: a magenta dot ringed in white in its lower right corner, apart
// from the findings' corners (upper left) and the cursors' frames, and seen on every colour
// and picture. Drawn once for the cell size and laid on each changed cell.
const QPixmap& changeDot(int cellSize)
{
    static QPixmap dot;
    static int madeFor = 0;
    if (madeFor != cellSize) {
        madeFor = cellSize;
        const int side = std::max(3, cellSize * 2 / 5);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, side >= 6);
        painter.setPen(side >= 6 ? QPen(Qt::white, 1.5) : QPen(Qt::NoPen));
        painter.setBrush(QColor(0xE0, 0x00, 0xC0));
        const qreal inset = side >= 6 ? 0.75 : 0.0;
        painter.drawEllipse(QRectF(inset, inset, side - 2 * inset, side - 2 * inset));
        painter.end();
        dot = QPixmap::fromImage(image);
    }
    return dot;
}

void drawChangedMarks(QPainter& painter, const MapGeometry& geometry, QRect cells,
                      const level::ChangedCells& changed)
{
    if (changed.count() == 0) {
        return;
    }
    const QPixmap& dot = changeDot(geometry.cellSize);
    const int gap = geometry.cellSize >= 8 ? 1 : 0;
    const QPoint offset(geometry.cellSize - dot.width() - gap,
                        geometry.cellSize - dot.height() - gap);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const level::CellPosition cell{static_cast<std::size_t>(row),
                                           static_cast<std::size_t>(column)};
            if (changed.isChanged(cell)) {
                painter.drawPixmap(geometry.rectOf(cell).topLeft() + offset, dot);
            }
        }
    }
}

} // namespace

void outline(QPainter& painter, QRect rect, int width, const QColor& colour)
{
    frame(painter, rect, width, colour);
    frame(painter, rect.adjusted(width, width, -width, -width), 1, QColor(Qt::white));
}

void paintMap(QPainter& painter, GridDocument& document, const MapGeometry& geometry, QRect exposed,
              const MapMarks& marks, const GamePictures* pictures)
{
    painter.fillRect(exposed, QColor(kOutside));
    const level::LocatedGrid& grid = document.grid();
    const QRect cells = geometry.cellsIn(exposed);
    if (cells.isEmpty()) {
        return;
    }
    level_picture::paintCells(painter, grid, document.text(), geometry, cells, pictures);
    if (geometry.cellSize >= kGridLinesFrom) {
        drawGridLines(painter, geometry, cells);
    }
    outlineBigBugs(painter, grid, geometry, cells);
    if (marks.changed != nullptr) {
        drawChangedMarks(painter, geometry, cells, *marks.changed);
    }
    drawMarks(painter, geometry, marks);
    // Over the outlines, so that the cell under a cursor still shows its finding.
    drawFindingMarks(painter, geometry, cells, marks.findings);
}

std::vector<FindingMark> findingMarks(const std::vector<level::Finding>& findings)
{
    std::vector<FindingMark> marks;
    for (const level::Finding& finding : findings) {
        if (finding.row > 0 && finding.column > 0) {
            marks.push_back({{finding.row - 1, finding.column - 1}, finding.severity});
        }
    }
    return marks;
}
