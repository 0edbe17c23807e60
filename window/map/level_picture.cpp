/*
 * Draws a block of level cells with QPainter in three layers: the cell colours as one image from
 * cell_image, a hatch past the end of rows shorter than the block, then each cell's code over it.
 * The code is its digits from the document text once cells reach kDigitsFrom pixels, and below
 * that only a red square on marked codes. paintCells lays the layers in that order, so the hatch
 * and the codes lie over the base image. of() renders a whole grid into a new image through the
 * same path.
 */
#include "level_picture.h"

#include "cell_image.h"
#include "cell_palette.h"

#include <QPainter>
#include <algorithm>

namespace level_picture {
namespace {

// Opaque colour of the square that stands for a marked code when cells are too small for digits.
constexpr QRgb kMarked = 0xFFC00000;

// Pixels: the largest field the game has (230 x 150) at 64 pixels a cell fits; a pasted
// heap of one-cell rows does not take gigabytes.
constexpr qint64 kLargestPicture = 160LL * 1000 * 1000;

// The two kinds whose codes get the marked look: a small square, or the palette's format for their
// digits.
bool isMarked(level::CellKind kind)
{
    return kind == level::CellKind::NotToBePlaced || kind == level::CellKind::NoMeaning;
}

// For each row of the block, the columns from the row's length (or from the block's left edge,
// where that lies further right) up to the right edge hold no cell. For a row of 5 cells and a
// block over columns 2..9, columns 5..9 are hatched. Rows reaching the right edge are left alone.
void hatchMissingCells(QPainter& painter, const level::LocatedGrid& grid,
                       const MapGeometry& geometry, QRect cells)
{
    const QBrush hatch(QColor(0x60, 0x60, 0x60), Qt::BDiagPattern);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        // Every row from cells.top() to cells.bottom() is read from grid.rows, so the block must
        // lie within the grid's height.
        const int length = static_cast<int>(grid.rows[static_cast<std::size_t>(row)].cells.size());
        if (length <= cells.right()) {
            const int from = std::max(length, cells.left());
            painter.fillRect(geometry.rectOf(QRect(from, row, cells.right() - from + 1, 1)), hatch);
        }
    }
}

// The digits in the cell's own look from the text area (bold underlined red for the
// marked codes); below that size only a red square marks a marked code.
void drawCodes(QPainter& painter, const level::LocatedGrid& grid, std::u16string_view text,
               const MapGeometry& geometry, QRect cells)
{
    const bool digits = geometry.cellSize >= kDigitsFrom;
    QFont font = painter.font();
    // Digits fill about 45% of the cell: 32 pixels give 14, and 10 pixels give 4, which is raised
    // to the 6-pixel floor.
    font.setPixelSize(std::max(6, geometry.cellSize * 9 / 20));
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        const level::LocatedRow& located = grid.rows[static_cast<std::size_t>(row)];
        // Columns past the row's end have no cell and were hatched instead, so the loop stops at
        // the shorter of the row and the block.
        const auto last =
            std::min(located.cells.size(), static_cast<std::size_t>(cells.right()) + 1);
        for (auto column = static_cast<std::size_t>(cells.left()); column < last; ++column) {
            const level::GridCell& cell = located.cells[column];
            const QRect rect = geometry.rectOf({static_cast<std::size_t>(row), column});
            if (!digits) {
                if (isMarked(cell.code.kind)) {
                    // A quarter of the cell is cut off each side, so a 12-pixel cell gets a
                    // centred 6 x 6 square.
                    const int inset = geometry.cellSize / 4;
                    painter.fillRect(rect.adjusted(inset, inset, -inset, -inset), QColor(kMarked));
                }
                continue;
            }
            // Bold, underline and colour follow the palette's text format for this code; with no
            // foreground set, the digits are black.
            const QTextCharFormat& look = cell_palette::digitsFormatFor(cell.code);
            font.setBold(look.fontWeight() >= QFont::Bold);
            font.setUnderline(look.fontUnderline());
            painter.setFont(font);
            painter.setPen(look.hasProperty(QTextFormat::ForegroundBrush)
                               ? look.foreground().color()
                               : QColor(Qt::black));
            // The digits start at the row's line offset plus the cell's offset in text, and at
            // most 4 characters of the cell are drawn.
            const std::u16string_view cellDigits = text.substr(
                located.lineOffset + cell.offset, std::min<std::size_t>(cell.length, 4));
            painter.drawText(
                rect, Qt::AlignCenter,
                QString::fromUtf16(cellDigits.data(), static_cast<qsizetype>(cellDigits.size())));
        }
    }
}

} // namespace

void paintCells(QPainter& painter, const level::LocatedGrid& grid, std::u16string_view text,
                const MapGeometry& geometry, QRect cells)
{
    // The base image goes first because it covers the whole block; the hatch and the digits are
    // drawn over it.
    painter.drawImage(geometry.rectOf(cells), cell_image::of(grid, cells));
    hatchMissingCells(painter, grid, geometry, cells);
    drawCodes(painter, grid, text, geometry, cells);
}

QImage of(const level::LocatedGrid& grid, std::u16string_view text, int cellSize)
{
    // The origin is zero, so cell (0, 0) lands at the image's top-left pixel.
    const MapGeometry geometry{.cellSize = cellSize,
                               .origin = {},
                               .columns = static_cast<int>(grid.width()),
                               .rows = static_cast<int>(grid.height())};
    const QRect cells(0, 0, geometry.columns, geometry.rows);
    const QRect area = geometry.rectOf(cells);
    // The area is multiplied in 64 bits so that a huge grid cannot overflow int. The largest
    // field, 230 x 150 cells at 64 pixels, is 14720 x 9600 = 141,312,000 pixels, under the limit.
    // An empty grid also yields a null image.
    if (cells.isEmpty() || qint64{area.width()} * area.height() > kLargestPicture) {
        return {};
    }
    QImage image(area.size(), QImage::Format_RGB32);
    // QImage stays null when its memory cannot be allocated; a null image is returned then, just
    // as for a picture over the limit.
    if (image.isNull()) {
        return {};
    }
    // Pixels the cell image leaves unpainted keep the missing-cell colour.
    image.fill(cell_image::kMissingCell);
    QPainter painter(&image);
    paintCells(painter, grid, text, geometry, cells);
    return image;
}

} // namespace level_picture
