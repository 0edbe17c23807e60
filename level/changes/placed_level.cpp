/*
 * Finds a page's level in its text and writes a level back out as text. placedLevel tries the grid
 * form first and the array form only where no grid is found. The array is split by the sizes the
 * page assigns itself, then by the given sizes. Both forms fill a PlacedLevel through readCells:
 * its cells row by row with leading zeros dropped, the digits' place in the text, and the span the
 * level covers. writtenLevel does the reverse, turning cells into grid or array text.
 */
#include "level/changes/placed_level.h"

#include "level/changes/level_codes.h"
#include "level/grid/located_grid.h"
#include "level/markers.h"
#include "page/page_sizes.h"

#include <algorithm>

namespace level {
namespace {

// "007" gives "7", "000" gives "0" and an empty cell stays empty, so padded and unpadded codes
// compare equal.
std::u16string withoutZerosBefore(std::u16string_view digits)
{
    const std::size_t first = digits.find_first_not_of(u'0');
    if (first == std::u16string_view::npos) {
        return digits.empty() ? std::u16string() : std::u16string(u"0");
    }
    return std::u16string(digits.substr(first));
}

bool startsWith(std::u16string_view text, std::size_t at, std::string_view ascii)
{
    // at is checked against the size first, so that size - at cannot wrap around.
    return at <= text.size() && text.size() - at >= ascii.size() &&
           std::equal(ascii.begin(), ascii.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, char16_t b) { return char16_t(a) == b; });
}

// The cells of grid, located in text.
void readCells(const LocatedGrid& grid, std::u16string_view text, PlacedLevel& level)
{
    level.width = grid.width();
    level.height = grid.height();
    // Cells are sized width × height before reading, so a row shorter than the width leaves its
    // last cells empty, with zero-length digit spans.
    level.cells.assign(level.width * level.height, std::u16string());
    level.digits.assign(level.width * level.height, TextSpan{});
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const LocatedRow& row = grid.rows[r];
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            // Row-major: with width 4, row 2 and column 1 give index 9.
            const std::size_t index = r * level.width + c;
            level.digits[index] = {row.lineOffset + row.cells[c].offset, row.cells[c].length};
            level.cells[index] = withoutZerosBefore(cellDigits(grid, {r, c}, text));
        }
    }
}

std::optional<PlacedLevel> gridLevel(std::u16string_view text)
{
    // The locator reads lines ended by '\n': the document's U+2029 is one too, and the
    // offsets stay those of text.
    std::u16string lines(text);
    std::replace(lines.begin(), lines.end(), u'\u2029', u'\n');
    const LocatedGrid grid = locateGrid(lines);
    // A grid whose first row holds no cell is not taken for a level.
    if (grid.empty() || grid.rows.front().cells.empty()) {
        return std::nullopt;
    }
    PlacedLevel level;
    readCells(grid, lines, level);
    const LocatedRow& last = grid.rows.back();
    const GridCell& lastCell = last.cells.back();
    // Steps one character past the last cell's digits, where writtenLevel puts its comma, so that
    // an end-of-field marker right after it joins the span.
    std::size_t end = last.lineOffset + lastCell.offset + lastCell.length + 1;
    if (startsWith(lines, end, markers::kEndOfField)) {
        end += markers::kEndOfField.size();
    }
    // The span begins at the first cell's digits, so text before them on that line stays outside
    // the level.
    const std::size_t start = textOffset(grid, {0, 0});
    level.span = {start, end - start};
    return level;
}

std::optional<PlacedLevel> arrayLevel(std::u16string_view text, page::FieldSizes sizes)
{
    const std::u16string_view array = levelArray(text);
    if (array.empty()) {
        return std::nullopt;
    }
    // The page's own sizes first: the other side of a merge may have resized the field.
    const std::optional<page::FieldSizes> own = page::assignedSizes(text);
    // Where the page assigns no sizes, the given sizes are tried twice. The first split that
    // succeeds is used.
    for (const page::FieldSizes tried : {own.value_or(sizes), sizes}) {
        const std::optional<std::u16string> rows = splitArray(array, tried.width, tried.height);
        if (!rows) {
            continue;
        }
        PlacedLevel level;
        level.form = LevelForm::Array;
        readCells(locateGrid(*rows), *rows, level);
        level.digits.clear(); // they are the split's, not the text's
        level.span = {static_cast<std::size_t>(array.data() - text.data()), array.size()};
        return level;
    }
    return std::nullopt;
}

} // namespace

std::optional<PlacedLevel> placedLevel(std::u16string_view text, page::FieldSizes sizes)
{
    if (auto grid = gridLevel(text)) {
        return grid;
    }
    return arrayLevel(text, sizes);
}

std::u16string writtenLevel(LevelForm form, const std::vector<std::u16string>& cells,
                            std::size_t width, std::u16string_view rowBreak)
{
    std::u16string text;
    const bool grid = form == LevelForm::Grid;
    if (!grid) {
        text.append(markers::kArrayOpening.begin(), markers::kArrayOpening.end());
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Each row after the first is preceded by a break: with width 3, breaks come before cells
        // 3, 6 and so on. Width 0 writes none.
        if (grid && i > 0 && width > 0 && i % width == 0) {
            text.append(rowBreak);
        }
        const std::u16string& cell = cells[i];
        // An empty cell writes nothing, not even its comma, so a short row is written short again.
        if (cell.empty()) {
            continue;
        }
        // A one-digit code is written with two digits in a grid: "7" becomes "07".
        if (grid && cell.size() == 1) {
            text.push_back(u'0');
        }
        text.append(cell);
        text.push_back(u',');
    }
    text.append(markers::kEndOfField.begin(), markers::kEndOfField.end());
    if (!grid) {
        text.push_back(u')');
    }
    return text;
}

} // namespace level
