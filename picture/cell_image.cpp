/*
 * Draws a block of a grid's cells as an image of one pixel per cell, each pixel the background
 * that cell_palette gives the cell's kind and step. The colours are worked out once, on the first
 * call of colourOf, into a table of every kind up to NoMeaning by twelve steps, so drawing costs
 * one table lookup per cell.
 */
#include "picture/cell_image.h"

#include "picture/cell_palette.h"

#include <algorithm>
#include <array>

namespace cell_image {
namespace {

constexpr std::size_t kKinds = static_cast<std::size_t>(level::CellKind::NoMeaning) + 1;
constexpr std::size_t kSteps = 12; // the water's, the most of any kind

struct ColourTable {
    std::array<std::array<QRgb, kSteps>, kKinds> colours{};

    ColourTable()
    {
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            for (std::size_t step = 0; step < kSteps; ++step) {
                const QColor colour = cell_palette::backgroundFor(
                    {static_cast<level::CellKind>(kind), static_cast<int>(step)});
                // Free space has no background (an invalid colour), so its pixels are white.
                colours[kind][step] = colour.isValid() ? colour.rgb() : qRgb(255, 255, 255);
            }
        }
    }
};

} // namespace

QRgb colourOf(level::CellCode code)
{
    static const ColourTable table;
    // A step past the table, or a negative one (which the cast turns into a huge value), falls
    // back to step 0.
    const auto step = static_cast<std::size_t>(code.step) < kSteps
                          ? static_cast<std::size_t>(code.step)
                          : std::size_t{0};
    return table.colours[static_cast<std::size_t>(code.kind)][step];
}

QImage of(const level::LocatedGrid& grid, QRect cells)
{
    QImage image(cells.size(), QImage::Format_RGB32);
    // Filled first so that rows below the grid's end, and columns past the end of a shorter row,
    // keep the missing-cell grey.
    image.fill(kMissingCell);
    for (int y = 0; y < cells.height(); ++y) {
        const auto row = static_cast<std::size_t>(cells.top() + y);
        if (row >= grid.rows.size()) {
            break;
        }
        const std::vector<level::GridCell>& rowCells = grid.rows[row].cells;
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto first = static_cast<std::size_t>(cells.left());
        const std::size_t last =
            std::min(rowCells.size(), first + static_cast<std::size_t>(cells.width()));
        for (std::size_t column = first; column < last; ++column) {
            *pixels++ = colourOf(rowCells[column].code);
        }
    }
    return image;
}

} // namespace cell_image
