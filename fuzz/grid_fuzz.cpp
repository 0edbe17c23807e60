// The grid locator, the flood fill, rectangles, stamps and cell edits on any text: the
// located rows are the first run of grid rows, every cell lies in the text and is digits,
// a fill region is connected, of one code and closed, and edits keep every other byte.
#include "fuzz/fuzz_failure.h"
#include "fuzz/fuzz_input.h"
#include "level/cells/cell_digits.h"
#include "level/grid/cell_edits.h"
#include "level/grid/located_grid.h"
#include "strutil/strutil.h"
#include "testkit/utf16_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace {

using level::CellEdit;
using level::CellPosition;
using level::LocatedGrid;

// Bundles the input text, its widened copy and the field size, so that any failed check can report
// the whole input. The two texts must be the same length, because every check reads offsets in one
// and looks them up in the other.
struct Context {
    std::string_view text;
    std::u16string_view wide; // text with each byte one UTF-16 unit, so offsets agree
    page::FieldSizes size;

    [[noreturn]] void fail(std::string_view reason) const { fuzz::fail(reason, text, size); }
    void require(bool holds, std::string_view reason) const
    {
        if (!holds) {
            fail(reason);
        }
    }
};

// Gives the offset of the next '\n' at or after start, or the text's size when there is none, so a
// last line without a break still ends. For example, "ab\ncd" from start 3 gives 5.
std::size_t lineEnd(std::string_view text, std::size_t start)
{
    const std::size_t end = text.find('\n', start);
    return end == std::string_view::npos ? text.size() : end;
}

// cells is the scan's room, kept from line to line.
bool isRowLine(std::u16string_view line, std::vector<level::GridCell>& cells)
{
    // The length test comes first, so a line longer than kLongestGridLine is never a row and is
    // never scanned, whatever it holds.
    return line.size() <= level::kLongestGridLine && level::scanGridRow(line, cells);
}

// Walks the text line by line on its own: no row line before the grid's first line, the
// grid's rows at their lines, and no row line right after them unless they hold the most
// cells the locator takes.
void checkRows(const Context& c, const LocatedGrid& grid)
{
    const std::size_t first = grid.firstLine;
    const std::size_t past = first + grid.height();
    // start is the byte offset of the current line and line is its index; the two advance together
    // at the loop's end.
    std::size_t start = 0;
    std::size_t line = 0;
    std::vector<level::GridCell> scanned;
    while (true) {
        const std::size_t end = lineEnd(c.text, start);
        const bool isRow = isRowLine(c.wide.substr(start, end - start), scanned);
        // With no grid located, no line at all may scan as a row.
        if (grid.empty() || line < first) {
            c.require(!isRow, "a row line was left out");
        } else if (line < past) {
            // Matching by offset ties the located rows one to one to the consecutive lines first
            // to past - 1.
            c.require(isRow && grid.rows[line - first].lineOffset == start,
                      "a located row is not the next row line");
        } else {
            // Only the first line after the run is checked, and then the walk stops. A row line
            // there is allowed only when the run already holds the capped number of cells.
            std::size_t cells = 0;
            for (const level::LocatedRow& r : grid.rows) {
                cells += r.cells.size();
            }
            c.require(!isRow || cells >= level::kMostLocatedCells, "the run of rows ended early");
            break;
        }
        if (end == c.text.size()) {
            break;
        }
        start = end + 1;
        ++line;
    }
    // If the text ran out before the run ended, line + 1 is the number of lines. For example, with
    // 3 lines, firstLine 1 and height 2, past is 3 and 3 >= 3 holds.
    c.require(grid.empty() || line + 1 >= past, "located rows past the text's lines");
}

void checkCells(const Context& c, const LocatedGrid& grid)
{
    for (std::size_t r = 0; r < grid.height(); ++r) {
        const std::size_t end = lineEnd(c.text, grid.rows[r].lineOffset);
        for (std::size_t col = 0; col < grid.rows[r].cells.size(); ++col) {
            const std::size_t offset = level::textOffset(grid, {r, col});
            const std::size_t length = grid.rows[r].cells[col].length;
            c.require(length > 0 && offset + length <= end, "a cell outside its line");
            c.require(strutil::IsAllDigits(c.text.substr(offset, length)), "a cell not of digits");
            // Both a cell's first byte and the byte just past it must map back to the cell. For a
            // cell at offset 10 with length 2, offsets 10 and 12 both give {r, col}.
            c.require(level::cellAtOffset(grid, offset) == CellPosition{r, col} &&
                          level::cellAtOffset(grid, offset + length) == CellPosition{r, col},
                      "a cell's offset names another cell");
        }
    }
}

// Digits that decode to a code are compared by that code, so two spellings of one code match.
// Digits without a code are compared as exact text.
bool sameCode(std::u16string_view a, std::u16string_view b)
{
    const auto codeA = level::codeOfDigits(a);
    return codeA ? level::codeOfDigits(b) == codeA : a == b;
}

void checkFill(const Context& c, const LocatedGrid& grid, CellPosition start,
               const std::vector<CellPosition>& region)
{
    const std::u16string_view startDigits = level::cellDigits(grid, start, c.wide);
    // Empty digits mean start names no cell, since checkCells proved every cell is non-empty.
    if (startDigits.empty()) {
        c.require(region.empty(), "a fill from a cell the grid lacks");
        return;
    }
    // One mark per cell of the grid, in a flat list: row by row.
    std::vector<std::size_t> firstOfRow(grid.height() + 1, 0);
    // These are prefix sums, so firstOfRow[r] is the flat index of row r's first cell. Rows of 3
    // and 5 cells give 0, 3, 8, and index({1, 2}) is 5.
    for (std::size_t r = 0; r < grid.height(); ++r) {
        firstOfRow[r + 1] = firstOfRow[r] + grid.rows[r].cells.size();
    }
    auto index = [&firstOfRow](CellPosition p) { return firstOfRow[p.row] + p.column; };
    std::vector<char> inRegion(firstOfRow.back(), 0);
    for (const CellPosition& p : region) {
        c.require(sameCode(level::cellDigits(grid, p, c.wide), startDigits),
                  "a filled cell of another code");
        c.require(inRegion[index(p)] == 0, "a cell filled twice");
        inRegion[index(p)] = 1;
    }
    // By this point every region cell has the start's code and occurs once.
    c.require(inRegion[index(start)] == 1, "the fill left out its start");
    // Connected: a search within the region from start reaches all of it; closed: no
    // neighbour of the same code is left out.
    std::vector<char> reached(firstOfRow.back(), 0);
    reached[index(start)] = 1;
    std::size_t reachedCount = 1;
    std::deque<CellPosition> pending{start};
    while (!pending.empty()) {
        const CellPosition p = pending.front();
        pending.pop_front();
        // The order is right, down, left, up. At column or row 0, subtracting 1 wraps the unsigned
        // value to its largest, a position past any row.
        const std::array<CellPosition, 4> next = {{{p.row, p.column + 1},
                                                   {p.row + 1, p.column},
                                                   {p.row, p.column - 1},
                                                   {p.row - 1, p.column}}};
        for (const CellPosition& n : next) {
            const std::u16string_view digits = level::cellDigits(grid, n, c.wide);
            if (digits.empty() || !sameCode(digits, startDigits)) {
                continue;
            }
            // This is the closedness test: every same-code neighbour of a reached cell must
            // already be in the region.
            c.require(inRegion[index(n)] == 1, "the fill stopped short of a cell");
            if (reached[index(n)] == 0) {
                reached[index(n)] = 1;
                ++reachedCount;
                pending.push_back(n);
            }
        }
    }
    // Every reached cell is a distinct region cell, and the region has no duplicates. Equal counts
    // therefore mean the search reached all of it.
    c.require(reachedCount == region.size(), "the fill region is not connected");
}

// The edits name the digits they replace, in text order, and nothing else changes.
void checkEdits(const Context& c, const std::vector<CellEdit>& edits)
{
    const std::string edited = level::applyEdits(c.text, edits);
    // from walks the original text and to walks the edited one; each stops just past the last edit
    // handled.
    std::size_t from = 0;
    std::size_t to = 0;
    for (const CellEdit& edit : edits) {
        // Requiring offset >= from also rules out two edits that overlap.
        c.require(edit.offset >= from, "edits out of text order");
        c.require(c.text.substr(edit.offset, edit.before.size()) == edit.before,
                  "an edit names digits that are not there");
        c.require(edit.after.size() >= 2 && strutil::IsAllDigits(edit.after) &&
                      edit.after != edit.before,
                  "an edit not in grid form or without a change");
        // Take text "a12b34" with edits "12"→"05" at 1 and "34"→"99" at 4. The first has kept 1,
        // so to becomes 3 and from 3. The second keeps 'b', so to becomes 6 and from 6.
        const std::size_t kept = edit.offset - from;
        c.require(edited.compare(to, kept, c.text, from, kept) == 0, "an edit changed other text");
        to += kept;
        c.require(edited.compare(to, edit.after.size(), edit.after) == 0, "an edit not applied");
        to += edit.after.size();
        from = edit.offset + edit.before.size();
    }
    // Whatever follows the last edit must match in both length and bytes.
    c.require(edited.size() - to == c.text.size() - from &&
                  edited.compare(to, std::string::npos, c.text, from) == 0,
              "the text after the edits changed");
}

void checkRectangle(const Context& c, const LocatedGrid& grid, CellPosition a, CellPosition b)
{
    const std::vector<CellPosition> cells = level::rectangleCells(grid, a, b);
    std::size_t expected = 0;
    const std::size_t left = std::min(a.column, b.column);
    const std::size_t right = std::max(a.column, b.column);
    // Rows past the grid's height add nothing.
    for (std::size_t r = std::min(a.row, b.row); r <= std::max(a.row, b.row) && r < grid.height();
         ++r) {
        const std::size_t size = grid.rows[r].cells.size();
        // Each row adds its columns left to right, clipped to the row's length. A row of 4 cells
        // with columns 2..6 adds min(7, 4) - 2 = 2, and a row whose length does not reach left
        // adds 0.
        expected += size > left ? std::min(right + 1, size) - left : 0;
    }
    c.require(cells.size() == expected, "a rectangle of the wrong number of cells");
    for (const CellPosition& p : cells) {
        c.require(level::cellAt(grid, p) != nullptr && p.column >= left && p.column <= right,
                  "a rectangle cell outside the rectangle or the grid");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    page::FieldSizes field = fuzz::consumeFieldSize(data);
    // code ranges from -1 to 120, so paintCells also gets values outside 0..99.
    const auto code = data.ConsumeIntegralInRange<int>(-1, 120);
    // stampPick picks one of the three stamps below.
    const auto stampPick = data.ConsumeIntegralInRange<int>(0, 2);
    const bool generated = data.ConsumeBool();
    // The positions come from the end of the input, before the text takes what is left.
    const std::array<std::uint8_t, 6> picks{
        data.ConsumeIntegral<std::uint8_t>(), data.ConsumeIntegral<std::uint8_t>(),
        data.ConsumeIntegral<std::uint8_t>(), data.ConsumeIntegral<std::uint8_t>(),
        data.ConsumeIntegral<std::uint8_t>(), data.ConsumeIntegral<std::uint8_t>()};
    if (generated) {
        // The picks are already consumed here, so the field is fitted to the bytes actually left
        // for the generated grid.
        field = fuzz::fittedToInput(field, data.remaining_bytes());
    }
    const std::string text =
        generated ? fuzz::makeGridText(data, field) : data.ConsumeRemainingBytesAsString();
    const std::u16string wide = testkit::widened(text);
    const Context c{text, wide, field};

    // Rows and cells are checked before any position built from the grid is used.
    const LocatedGrid grid = level::locateGrid(wide);
    checkRows(c, grid);
    checkCells(c, grid);

    auto position = [&grid](std::uint8_t rowPick, std::uint8_t columnPick) {
        // Now and then one past the grid's edge.
        return CellPosition{rowPick % (grid.height() + 1), columnPick % (grid.width() + 1)};
    };
    const CellPosition start = position(picks[0], picks[1]);
    const std::vector<CellPosition> region = level::floodRegion(grid, start, wide);
    checkFill(c, grid, start, region);
    // The fill's region is painted with code, and the resulting edits must keep every other byte.
    checkEdits(c, level::paintCells(grid, region, code, wide));

    const CellPosition corner = position(picks[2], picks[3]);
    checkRectangle(c, grid, start, corner);
    // The rectangle from start to corner is painted with the same code.
    checkEdits(c, level::paintCells(grid, level::rectangleCells(grid, start, corner), code, wide));

    const std::array<level::Stamp, 3> stamps = {level::kBigStone, level::kBigPuddleOne,
                                                level::kBigPuddleTwo};
    const CellPosition topLeft = position(picks[4], picks[5]);
    // The stamp is placed at topLeft, which can also lie one past the grid's edge.
    checkEdits(c, level::stampAt(grid, topLeft, stamps[static_cast<std::size_t>(stampPick)], wide));
    return 0;
}
