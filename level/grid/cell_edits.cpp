/*
 * Turns wanted cell codes into replacements of digits in the text and applies them. Painting,
 * stamping, tiled painting and placeCodes each build a list of PlacedCode and hand it to editsFor.
 * editsFor reads each cell's present digits from the text the grid was located in, drops cells
 * that are absent or already right, and gives the edits sorted by offset, one per cell. applyEdits
 * then splices those edits into a UTF-8 or UTF-16 text and skips any whose before no longer stands
 * there. floodRegion, rectangleCells and stampTiles choose which cells to paint.
 */
#include "level/grid/cell_edits.h"

#include "level/cells/cell_digits.h"

#include <algorithm>
#include <cstdint>

namespace level {
namespace {

// Which of a tile's two rows or columns the cell's index falls on; cells above or to the
// left of origin count too.
std::size_t quarterOf(std::size_t index, std::size_t origin)
{
    const auto distance = static_cast<std::int64_t>(index) - static_cast<std::int64_t>(origin);
    // Adding 2 before the second % keeps the result 0 or 1 for negative distances: index 3, origin
    // 6 gives -3 % 2 = -1, then (-1 + 2) % 2 = 1; index 4 gives -2 % 2 = 0, so 0.
    return static_cast<std::size_t>(((distance % 2) + 2) % 2);
}

// Builds the edits shared by every painting call; wanted gives one code per position, and a
// position may appear more than once.
std::vector<CellEdit> editsFor(const LocatedGrid& grid, std::vector<PlacedCode> wanted,
                               std::u16string_view text)
{
    std::vector<CellEdit> edits;
    edits.reserve(wanted.size());
    int lastCode = -1;
    std::string lastDigits;
    for (const PlacedCode& cell : wanted) {
        const auto present = cellDigits(grid, cell.position, text);
        // Empty digits mean the grid has no such cell, since every located cell has at least one
        // digit; negative codes give no edit.
        if (present.empty() || cell.code < 0) {
            continue;
        }
        // Consecutive cells usually share a code, as in a fill, so the digits are worked out once
        // per run of equal codes.
        if (cell.code != lastCode) {
            lastCode = cell.code;
            // Array form writes plain digits (5 as "5"); grid form pads to two (5 as "05").
            lastDigits = grid.arrayForm ? std::to_string(cell.code) : gridDigits(cell.code);
        }
        std::string after = lastDigits;
        // Only an exact match is skipped, so a grid cell reading "5" that is painted 5 is still
        // rewritten to "05".
        if (std::equal(present.begin(), present.end(), after.begin(), after.end())) {
            continue;
        }
        // The cells of a grid row are ASCII digits, so each code unit is one character.
        std::string before(present.size(), '\0');
        std::transform(present.begin(), present.end(), before.begin(),
                       [](char16_t c) { return static_cast<char>(c); });
        edits.push_back({textOffset(grid, cell.position), std::move(before), std::move(after)});
    }
    const auto byOffset = [](const CellEdit& a, const CellEdit& b) { return a.offset < b.offset; };
    // A fill or a rectangle lists its cells in text order already.
    if (!std::is_sorted(edits.begin(), edits.end(), byOffset)) {
        // stable_sort keeps equal offsets in listing order, so the std::unique below keeps the
        // earliest listed edit for a cell.
        std::stable_sort(edits.begin(), edits.end(), byOffset);
    }
    // A cell listed twice is edited once.
    edits.erase(
        std::unique(edits.begin(), edits.end(),
                    [](const CellEdit& a, const CellEdit& b) { return a.offset == b.offset; }),
        edits.end());
    return edits;
}

template <typename Char>
std::basic_string<Char> applied(std::basic_string_view<Char> text,
                                const std::vector<CellEdit>& edits)
{
    std::basic_string<Char> result;
    result.reserve(text.size());
    std::size_t copied = 0;
    for (const CellEdit& edit : edits) {
        // An edit is taken only if it starts at or after the end of the previous one and its
        // before matches the text there; substr clamps at the end of text, so a before running
        // past the end compares unequal.
        const bool fits = edit.offset >= copied && edit.offset <= text.size() &&
                          std::equal(edit.before.begin(), edit.before.end(),
                                     text.substr(edit.offset, edit.before.size()).begin(),
                                     text.substr(edit.offset, edit.before.size()).end(),
                                     [](char a, Char b) { return Char(a) == b; });
        if (!fits) {
            continue;
        }
        result.append(text.substr(copied, edit.offset - copied));
        result.append(edit.after.begin(), edit.after.end());
        // copied moves past the replaced digits, so the next append resumes right after them.
        copied = edit.offset + edit.before.size();
    }
    result.append(text.substr(copied));
    return result;
}

} // namespace

// Negative codes give an empty string; 7 gives "07", 12 gives "12", 123 stays "123".
std::string gridDigits(int code)
{
    if (code < 0) {
        return {};
    }
    std::string digits = std::to_string(code);
    if (digits.size() < 2) {
        digits.insert(digits.begin(), '0');
    }
    return digits;
}

std::vector<CellEdit> paintCells(const LocatedGrid& grid, const std::vector<CellPosition>& cells,
                                 int code, std::u16string_view text)
{
    std::vector<PlacedCode> wanted;
    wanted.reserve(cells.size());
    for (const CellPosition& position : cells) {
        wanted.push_back({position, code});
    }
    return editsFor(grid, std::move(wanted), text);
}

std::vector<CellEdit> stampAt(const LocatedGrid& grid, CellPosition topLeft, const Stamp& stamp,
                              std::u16string_view text)
{
    std::vector<PlacedCode> wanted;
    for (std::size_t dr = 0; dr < 2; ++dr) {
        for (std::size_t dc = 0; dc < 2; ++dc) {
            // Quarters beyond the grid's edge have no cell, so editsFor drops them.
            wanted.push_back({{topLeft.row + dr, topLeft.column + dc}, stamp.codes[dr][dc]});
        }
    }
    return editsFor(grid, std::move(wanted), text);
}

std::vector<CellPosition> floodRegion(const LocatedGrid& grid, CellPosition start,
                                      std::u16string_view text)
{
    // Empty when start is not a cell of the grid.
    const auto digits = cellDigits(grid, start, text);
    if (digits.empty()) {
        return {};
    }
    // Where each row's cells begin in one flat list of every cell.
    std::vector<std::size_t> firstOfRow(grid.rows.size() + 1, 0);
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        firstOfRow[r + 1] = firstOfRow[r] + grid.rows[r].cells.size();
    }
    // Each cell read once: "7" and "07" are one code; cells of no code join only cells of
    // the same digits.
    enum Mark : unsigned char { kOther, kSame, kReached };
    std::vector<Mark> marks(firstOfRow.back(), kOther);
    // When start's digits parse as a code, cells are compared by code, so "7" matches "07";
    // otherwise only identical digits match.
    const std::optional<int> code = codeOfDigits(digits);
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        for (std::size_t c = 0; c < grid.rows[r].cells.size(); ++c) {
            const auto other = cellDigits(grid, {r, c}, text);
            const bool same = code ? codeOfDigits(other) == code : other == digits;
            marks[firstOfRow[r] + c] = same ? kSame : kOther;
        }
    }
    // Row by row: a cell taken takes the run of same cells about it in its row, and each run
    // of same cells touching that run in the rows above and below is to be taken next.
    const auto width = [&grid](std::size_t r) { return grid.rows[r].cells.size(); };
    // A scanline fill with an explicit stack: each popped position takes its whole horizontal run,
    // so the stack holds runs, not single cells.
    std::vector<CellPosition> pending{start};
    while (!pending.empty()) {
        const CellPosition p = pending.back();
        pending.pop_back();
        Mark* const row = marks.data() + firstOfRow[p.row];
        // The same run can be pushed twice, from above and from below; the second pop finds it
        // already reached, or finds an unmatched cell, and does nothing.
        if (row[p.column] != kSame) {
            continue;
        }
        std::size_t left = p.column;
        while (left > 0 && row[left - 1] == kSame) {
            --left;
        }
        std::size_t right = p.column;
        while (right + 1 < width(p.row) && row[right + 1] == kSame) {
            ++right;
        }
        std::fill(row + left, row + right + 1, kReached);
        // For row 0, p.row - 1 wraps to the largest size_t, which the check below rejects along
        // with the row past the last.
        for (const std::size_t next : {p.row - 1, p.row + 1}) {
            if (next >= grid.rows.size()) {
                continue; // above the first row, or below the last
            }
            const Mark* const beside = marks.data() + firstOfRow[next];
            // Rows may differ in width, so the scan also stops at the neighbouring row's last
            // cell.
            for (std::size_t c = left; c <= right && c < width(next); ++c) {
                // Only the leftmost cell of each matching run within [left, right] is pushed; the
                // run itself is found when that cell is popped.
                if (beside[c] == kSame && (c == left || beside[c - 1] != kSame)) {
                    pending.push_back({next, c});
                }
            }
        }
    }

    std::vector<CellPosition> region;
    region.reserve(static_cast<std::size_t>(std::count(marks.begin(), marks.end(), kReached)));
    // Collected in a second pass so the region comes out in row order, whatever order the fill
    // reached it in.
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        for (std::size_t c = 0; c < grid.rows[r].cells.size(); ++c) {
            if (marks[firstOfRow[r] + c] == kReached) {
                region.push_back({r, c});
            }
        }
    }
    return region;
}

std::vector<CellEdit> placeCodes(const LocatedGrid& grid, std::vector<PlacedCode> cells,
                                 std::u16string_view text)
{
    return editsFor(grid, std::move(cells), text);
}

std::vector<CellEdit> paintTiled(const LocatedGrid& grid, const std::vector<CellPosition>& cells,
                                 CellPosition origin, const Stamp& stamp, std::u16string_view text)
{
    std::vector<PlacedCode> wanted;
    wanted.reserve(cells.size());
    for (const CellPosition& position : cells) {
        // The stamp quarter is chosen by parity relative to origin: origin (1,1) and cell (4,2)
        // give quarterOf 1 and 1, so codes[1][1].
        wanted.push_back({position, stamp.codes[quarterOf(position.row, origin.row)]
                                               [quarterOf(position.column, origin.column)]});
    }
    return editsFor(grid, std::move(wanted), text);
}

std::vector<CellPosition> stampTile(CellPosition cell, CellPosition origin)
{
    // A tile that begins one row or column before the field's first wraps round to a
    // position no grid has, which painting leaves out, and back to 0 for its second half.
    const std::size_t row = cell.row - quarterOf(cell.row, origin.row);
    const std::size_t column = cell.column - quarterOf(cell.column, origin.column);
    return {{row, column}, {row, column + 1}, {row + 1, column}, {row + 1, column + 1}};
}

std::vector<CellPosition> stampTiles(const LocatedGrid& grid,
                                     const std::vector<CellPosition>& cells, CellPosition origin)
{
    std::vector<CellPosition> tiles;
    tiles.reserve(cells.size() * 4);
    for (const CellPosition cell : cells) {
        for (const CellPosition quarter : stampTile(cell, origin)) {
            // Tile cells the grid lacks, including wrapped positions, are dropped here.
            if (cellAt(grid, quarter) != nullptr) {
                tiles.push_back(quarter);
            }
        }
    }
    const auto inRowOrder = [](const CellPosition& a, const CellPosition& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    };
    // Neighbouring cells in one tile each add all four of its cells; sorting and then unique leave
    // each cell once.
    std::sort(tiles.begin(), tiles.end(), inRowOrder);
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    return tiles;
}

std::vector<CellPosition> rectangleCells(const LocatedGrid& grid, CellPosition a, CellPosition b)
{
    std::vector<CellPosition> cells;
    // Checked first because rows.size() - 1 would wrap for an empty grid.
    if (grid.rows.empty()) {
        return cells;
    }
    const std::size_t top = std::min(a.row, b.row);
    // Only the bottom is clamped; a top past the last row leaves top > bottom, so no cells come
    // out.
    const std::size_t bottom = std::min(std::max(a.row, b.row), grid.rows.size() - 1);
    const std::size_t left = std::min(a.column, b.column);
    const std::size_t right = std::max(a.column, b.column);
    for (std::size_t r = top; r <= bottom; ++r) {
        const std::size_t size = grid.rows[r].cells.size();
        // Columns are clipped row by row, because rows may differ in width.
        for (std::size_t c = left; c <= right && c < size; ++c) {
            cells.push_back({r, c});
        }
    }
    return cells;
}

std::string applyEdits(std::string_view text, const std::vector<CellEdit>& edits)
{
    return applied(text, edits);
}

std::u16string applyEdits(std::u16string_view text, const std::vector<CellEdit>& edits)
{
    return applied(text, edits);
}

} // namespace level
