/*
 * Paints the previews the region tools draw over the map's cells: a block being pasted or moved,
 * the selection's frame, cells a drag will paint, and codes about to be laid. Cell rectangles are
 * turned into pixels by MapGeometry. Colours come from each code's kind, drawn see-through so the
 * map stays visible underneath. Where a function changes opacity, pen or brush, it saves and
 * restores the painter around the change.
 */
#include "window/map/block_preview.h"

#include "picture/cell_image.h"
#include "window/map/map_painter.h"

#include <QPainter>

namespace {

// From this cell size up (in pixels) each code about to be laid is framed.
constexpr int kFramedFrom = 6;

QColor colourOfCode(int code)
{
    // The colour belongs to the code's kind, so different codes of one kind look alike.
    return QColor(cell_image::colourOf(level::classifyCellCode(code)));
}

// Each code see-through in its kind's colour on its cell.
void fillCodes(QPainter& painter, const MapGeometry& geometry,
               std::span<const level::PlacedCode> codes)
{
    painter.save();
    painter.setOpacity(0.7);
    for (const level::PlacedCode& placed : codes) {
        painter.fillRect(geometry.rectOf(placed.position), colourOfCode(placed.code));
    }
    painter.restore();
}

// The rectangle is counted in cells, x being the column and y the row. Top left at row 2, column 5
// with a block of 3 rows and 4 columns gives x 5, y 2, width 4, height 3.
QRect cellsOf(level::CellOffset topLeft, std::size_t rows, std::size_t columns)
{
    return {static_cast<int>(topLeft.columns), static_cast<int>(topLeft.rows),
            static_cast<int>(columns), static_cast<int>(rows)};
}

} // namespace

namespace block_preview {

void drawBlock(QPainter& painter, const MapGeometry& geometry, const level::CellBlock& block,
               level::CellOffset topLeft)
{
    const QRect field(0, 0, geometry.columns, geometry.rows);
    // Clipped to the field: a block dragged partly off the map draws only its part on the field,
    // and the frame outlines that part. A block wholly off the map draws nothing.
    const QRect shown = cellsOf(topLeft, block.rows, block.columns) & field;
    if (shown.isEmpty()) {
        return;
    }
    painter.save();
    painter.setOpacity(0.6);
    for (int row = shown.top(); row <= shown.bottom(); ++row) {
        for (int column = shown.left(); column <= shown.right(); ++column) {
            // The field's cell is turned back into the block's own row and column. Since shown
            // lies inside the block's rectangle, these stay within the block.
            const int code = block.at(static_cast<std::size_t>(row - topLeft.rows),
                                      static_cast<std::size_t>(column - topLeft.columns));
            // Cells holding kNoCell are left unpainted, so the map shows through the block's
            // holes.
            if (code != level::kNoCell) {
                painter.fillRect(geometry.rectOf(QRect(column, row, 1, 1)), colourOfCode(code));
            }
        }
    }
    painter.restore();
    outline(painter, geometry.rectOf(shown), 1, QColor(Qt::black));
}

void drawSelection(QPainter& painter, const MapGeometry& geometry, const level::CellArea& area)
{
    // Shrunk by one pixel so the frame's right and bottom lines fall on the area's last pixels
    // rather than one past them.
    const QRect rect =
        geometry.rectOf(cellsOf(level::offsetOf(area.topLeft), area.rows(), area.columns()))
            .adjusted(0, 0, -1, -1);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // A white line lies under a dashed blue one of the same width. The white shows in the dashes'
    // gaps, keeping the frame visible on dark and on blue cells alike.
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(rect);
    painter.setPen(QPen(QColor(0x00, 0x50, 0xC0), 2, Qt::DashLine));
    painter.drawRect(rect);
    painter.restore();
}

void drawCells(QPainter& painter, const MapGeometry& geometry,
               const std::vector<level::CellPosition>& cells)
{
    // Black at alpha 110 of 255 darkens a cell of any colour while leaving it recognisable.
    const QColor shade(0, 0, 0, 110);
    for (const level::CellPosition cell : cells) {
        painter.fillRect(geometry.rectOf(cell), shade);
    }
}

void drawCodes(QPainter& painter, const MapGeometry& geometry,
               std::span<const level::PlacedCode> codes)
{
    fillCodes(painter, geometry, codes);
    // Below kFramedFrom pixels the one-pixel frames would cover most of each cell, so only the
    // colours are drawn.
    if (geometry.cellSize >= kFramedFrom) {
        for (const level::PlacedCode& placed : codes) {
            outline(painter, geometry.rectOf(placed.position), 1, QColor(Qt::black));
        }
    }
}

void drawPainted(QPainter& painter, const MapGeometry& geometry, const PaintChoice& choice,
                 const std::vector<level::CellPosition>& cells)
{
    if (choice.random) {
        // Unframed: side by side, frames would hide the colours.
        fillCodes(painter, geometry, randomlyPainted(choice, cells));
    } else {
        drawCells(painter, geometry, cells);
    }
}

} // namespace block_preview
