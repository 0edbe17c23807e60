/*
 * Finds the first run of consecutive lines that scan as grid rows. Lines end at '\n', or also at
 * U+2029 in the paragraph variant. Scanning stops where the run ends or once the number of cells
 * reaches kMostLocatedCells. The lookup helpers map a cell position to its cell, its text offset
 * and its digits. cellAtOffset maps a text offset back to a position with binary searches, which
 * relies on rows being stored in increasing lineOffset order.
 */
#include "level/grid/located_grid.h"

#include "strutil/unit_search.h"

#include <algorithm>

namespace level {

namespace {

// Where the line that begins at start ends: at the first of the line breaks.
template <bool paragraphs>
std::size_t lineEndOf(std::u16string_view text, std::size_t start) noexcept
{
    if constexpr (paragraphs) {
        return strutil::findEitherUnit(text, u'\n', u'\u2029', start);
    } else {
        return strutil::findUnits(text, u"\n", start);
    }
}

template <bool paragraphs> LocatedGrid locate(std::u16string_view text)
{
    LocatedGrid grid;
    std::vector<GridCell> cells;
    std::size_t lineStart = 0;
    std::size_t lineNumber = 0;
    std::size_t cellCount = 0;
    // <= lets an empty last line after a trailing break be read; the cell cap is checked only
    // between lines, so the row that crosses it is still kept whole.
    while (lineStart <= text.size() && cellCount < kMostLocatedCells) {
        std::size_t lineEnd = lineEndOf<paragraphs>(text, lineStart);
        const bool lastLine = lineEnd == std::u16string_view::npos;
        if (lastLine) {
            lineEnd = text.size();
        }
        const auto line = text.substr(lineStart, lineEnd - lineStart);
        // Lines longer than kLongestGridLine are not scanned at all and count as non-rows.
        const bool row = line.size() <= kLongestGridLine && scanGridRow(line, cells);
        if (row) {
            if (grid.rows.empty()) {
                grid.firstLine = lineNumber;
            }
            cellCount += cells.size();
            const std::size_t width = cells.size();
            grid.rows.push_back({lineStart, std::move(cells)});
            // The next row is most likely as wide: room for it at once, not grown cell by cell.
            cells = {};
            cells.reserve(width);
        } else if (!grid.rows.empty()) {
            // Only the first run of rows counts; later runs are never read.
            break; // the end of the first run of rows
        }
        if (lastLine) {
            break;
        }
        lineStart = lineEnd + 1;
        ++lineNumber;
    }
    return grid;
}

} // namespace

LocatedGrid locateGrid(std::u16string_view text)
{
    return locate<false>(text);
}

LocatedGrid locateGridInParagraphs(std::u16string_view text)
{
    return locate<true>(text);
}

std::size_t LocatedGrid::width() const noexcept
{
    std::size_t widest = 0;
    for (const LocatedRow& row : rows) {
        widest = std::max(widest, row.cells.size());
    }
    return widest;
}

const GridCell* cellAt(const LocatedGrid& grid, CellPosition position) noexcept
{
    if (position.row >= grid.rows.size()) {
        return nullptr;
    }
    const std::vector<GridCell>& cells = grid.rows[position.row].cells;
    return position.column < cells.size() ? &cells[position.column] : nullptr;
}

std::size_t textOffset(const LocatedGrid& grid, CellPosition position) noexcept
{
    const GridCell* cell = cellAt(grid, position);
    return cell ? grid.rows[position.row].lineOffset + cell->offset : kNoOffset;
}

std::u16string_view cellDigits(const LocatedGrid& grid, CellPosition position,
                               std::u16string_view text) noexcept
{
    const GridCell* cell = cellAt(grid, position);
    const std::size_t offset = textOffset(grid, position);
    // Guards against a text shorter than the one the grid was located in, which gives empty digits
    // instead of reading out of range.
    if (cell == nullptr || offset > text.size() || cell->length > text.size() - offset) {
        return {};
    }
    return text.substr(offset, cell->length);
}

std::optional<CellPosition> cellAtOffset(const LocatedGrid& grid, std::size_t offset) noexcept
{
    // The last row whose line begins at or before offset.
    const auto after =
        std::upper_bound(grid.rows.begin(), grid.rows.end(), offset,
                         [](std::size_t o, const LocatedRow& row) { return o < row.lineOffset; });
    // An offset before the first row's line lies in no row.
    if (after == grid.rows.begin()) {
        return std::nullopt;
    }
    const LocatedRow& row = *(after - 1);
    const std::size_t inLine = offset - row.lineOffset;
    // The first cell whose comma stands at or after inLine.
    const auto cell =
        std::lower_bound(row.cells.begin(), row.cells.end(), inLine,
                         [](const GridCell& c, std::size_t o) { return c.offset + c.length < o; });
    // Offsets in leading blanks, or after the last comma, fall on no cell.
    if (cell == row.cells.end() || inLine < cell->offset) {
        return std::nullopt;
    }
    return CellPosition{static_cast<std::size_t>(after - 1 - grid.rows.begin()),
                        static_cast<std::size_t>(cell - row.cells.begin())};
}

} // namespace level
