#include "level/grid/grid_update.h"

#include "level/grid/grid_row.h"

#include <algorithm>
#include <vector>

namespace level {
namespace {

constexpr auto kNoBreak = std::u16string_view::npos;

// The line of text that begins at start, without its line break.
std::u16string_view lineAt(std::u16string_view text, std::size_t start)
{
    const std::size_t end = text.find(u'\n', start);
    return text.substr(start, (end == kNoBreak ? text.size() : end) - start);
}

// Whether the line is a grid row as locateGrid takes it, with its cells.
bool isRow(std::u16string_view line, std::vector<GridCell>& cells)
{
    return line.size() <= kLongestGridLine && scanGridRow(line, cells);
}

// Whether any line from the one that holds from to the one that holds to is a grid row.
bool holdsRow(std::u16string_view text, std::size_t from, std::size_t to)
{
    const std::size_t before = from == 0 ? kNoBreak : text.rfind(u'\n', from - 1);
    std::size_t start = before == kNoBreak ? 0 : before + 1;
    std::vector<GridCell> cells;
    for (;;) {
        const std::u16string_view line = lineAt(text, start);
        if (isRow(line, cells)) {
            return true;
        }
        start += line.size() + 1;
        if (start > to || start > text.size()) {
            return false;
        }
    }
}

std::size_t cellCount(const LocatedGrid& grid)
{
    std::size_t count = 0;
    for (const LocatedRow& row : grid.rows) {
        count += row.cells.size();
    }
    return count;
}

// The row whose line holds offset; offset is at or after the first row's line.
std::size_t rowAt(const LocatedGrid& grid, std::size_t offset)
{
    const auto after =
        std::upper_bound(grid.rows.begin(), grid.rows.end(), offset,
                         [](std::size_t at, const LocatedRow& row) { return at < row.lineOffset; });
    return static_cast<std::size_t>(after - grid.rows.begin()) - 1;
}

void moveRows(LocatedGrid& grid, std::size_t from, std::ptrdiff_t shift)
{
    for (std::size_t r = from; r < grid.rows.size(); ++r) {
        grid.rows[r].lineOffset =
            static_cast<std::size_t>(static_cast<std::ptrdiff_t>(grid.rows[r].lineOffset) + shift);
    }
}

// The rows [first, last] read again where the change stayed within their lines and kept
// them: gives whether it did.
bool rereadRows(LocatedGrid& grid, std::u16string_view text, std::size_t first, std::size_t last)
{
    std::vector<LocatedRow> rows;
    std::size_t start = grid.rows[first].lineOffset;
    for (std::size_t r = first; r <= last; ++r) {
        LocatedRow row{start, {}};
        const std::u16string_view line = lineAt(text, start);
        if (!isRow(line, row.cells)) {
            return false;
        }
        rows.push_back(std::move(row));
        start += line.size() + 1;
    }
    std::move(rows.begin(), rows.end(), grid.rows.begin() + static_cast<std::ptrdiff_t>(first));
    return true;
}

std::optional<RowRange> locatedAfresh(LocatedGrid& grid, std::u16string_view text)
{
    grid = locateGrid(text);
    return std::nullopt;
}

} // namespace

std::optional<RowRange> updateGrid(LocatedGrid& grid, std::u16string_view text,
                                   const TextChange& change)
{
    // A grid cut short by the most cells the locator takes may grow or shrink by any row.
    if (grid.empty() || cellCount(grid) >= kMostLocatedCells) {
        return locatedAfresh(grid, text);
    }
    const std::size_t addedEnd = change.offset + change.added;
    if (addedEnd > text.size()) {
        return locatedAfresh(grid, text);
    }
    const std::size_t addedLineBreaks = static_cast<std::size_t>(
        std::count(text.begin() + static_cast<std::ptrdiff_t>(change.offset),
                   text.begin() + static_cast<std::ptrdiff_t>(addedEnd), u'\n'));
    const auto shift =
        static_cast<std::ptrdiff_t>(change.added) - static_cast<std::ptrdiff_t>(change.removed);
    const std::size_t gridStart = grid.rows.front().lineOffset;

    // Before the grid's first line: the grid moves, unless the change made a row there.
    if (change.offset + change.removed < gridStart) {
        if (holdsRow(text, change.offset, addedEnd)) {
            return locatedAfresh(grid, text);
        }
        moveRows(grid, 0, shift);
        grid.firstLine = grid.firstLine + addedLineBreaks - change.removedLineBreaks;
        return RowRange{};
    }

    if (change.offset < gridStart) {
        return locatedAfresh(grid, text); // across the grid's first line
    }

    // After the last row's line break: the grid stays, unless the line after it became a row.
    const std::size_t lastBreak = text.find(u'\n', grid.rows.back().lineOffset);
    if (lastBreak != kNoBreak && lastBreak < change.offset) {
        std::vector<GridCell> cells;
        if (isRow(lineAt(text, lastBreak + 1), cells)) {
            return locatedAfresh(grid, text);
        }
        return RowRange{};
    }

    // Within the grid's lines, as many line breaks written as removed: those rows are read
    // again, the rows after them move.
    const std::size_t first = rowAt(grid, change.offset);
    const std::size_t last = rowAt(grid, change.offset + change.removed);
    if (change.removedLineBreaks != last - first || addedLineBreaks != change.removedLineBreaks) {
        return locatedAfresh(grid, text);
    }
    moveRows(grid, last + 1, shift);
    if (!rereadRows(grid, text, first, last) || cellCount(grid) >= kMostLocatedCells) {
        return locatedAfresh(grid, text);
    }
    return RowRange{first, last + 1};
}

} // namespace level
