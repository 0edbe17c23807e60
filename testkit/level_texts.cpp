/*
 * Writes the two level forms from cells. The array form opens with "urr=array (" and closes with
 * "999)"; the grid form breaks rows after every width cells and ends with "999". The int overloads
 * first turn codes into decimal cells through cellsOf. The field builders return codes row by row,
 * at index row * width + column, which the grid writer cuts back into rows. linesOf splits a
 * written text back into lines for comparison.
 */
#include "testkit/level_texts.h"

#include <cstddef>

namespace testkit {
namespace {

constexpr std::string_view kArrayOpening = "urr=array (";
constexpr std::string_view kEndOfField = "999";

// Every cell, the last included, gets a comma, so cells "2" and "4" give "urr=array (2,4,999)".
template <typename Cell> std::string writeArray(std::span<const Cell> cells)
{
    std::string text(kArrayOpening);
    for (const Cell& cell : cells) {
        text.append(cell).append(",");
    }
    return text.append(kEndOfField).append(")");
}

// Templated so that std::string and std::string_view spans share one writer; width must be
// positive, as it divides the index.
template <typename Cell>
std::string writeGrid(std::span<const Cell> cells, int width, Padding padding,
                      std::string_view lineBreak)
{
    const auto rowLength = static_cast<std::size_t>(width);
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string_view cell = cells[i];
        // Only one-character cells are padded: "7" becomes "07", while "123" and an empty cell
        // stay as written.
        if (padding == Padding::TwoDigits && cell.size() == 1) {
            text += '0';
        }
        text.append(cell).append(",");
        // A break follows each full row but the last, so with width 2 and cells a, b, c, d the
        // result is "a,b,\r\nc,d,999" with the default break.
        if ((i + 1) % rowLength == 0 && i + 1 < cells.size()) {
            text.append(lineBreak);
        }
    }
    return text.append(kEndOfField);
}

} // namespace

std::string arrayForm(std::span<const std::string> cells)
{
    return writeArray(cells);
}

std::string arrayForm(std::span<const int> codes)
{
    const std::vector<std::string> cells = cellsOf(codes);
    return writeArray(std::span<const std::string>(cells));
}

std::string gridForm(std::span<const std::string> cells, int width, Padding padding,
                     std::string_view lineBreak)
{
    return writeGrid(cells, width, padding, lineBreak);
}

std::string gridForm(std::span<const std::string_view> cells, int width, Padding padding,
                     std::string_view lineBreak)
{
    return writeGrid(cells, width, padding, lineBreak);
}

std::string gridForm(std::span<const int> codes, int width, std::string_view lineBreak)
{
    const std::vector<std::string> cells = cellsOf(codes);
    // Codes are always padded here, so code 1 is written "01".
    return writeGrid(std::span<const std::string>(cells), width, Padding::TwoDigits, lineBreak);
}

std::vector<std::string> cellsOf(std::span<const int> codes)
{
    std::vector<std::string> cells;
    cells.reserve(codes.size());
    for (const int code : codes) {
        cells.push_back(std::to_string(code));
    }
    return cells;
}

std::vector<std::string> linesOf(std::string_view text, std::string_view lineBreak)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(lineBreak, start);
        // When no break is left, end is npos and substr takes the rest of the text, so an empty
        // text gives one empty line.
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + lineBreak.size();
    }
}

std::string ins1Drawing(int width)
{
    std::string script = "function ins1() {document.all.rr.insertAdjacentHTML ('beforeend','";
    for (int i = 0; i < width; ++i) {
        script += "<img src=\"1.gif\" width=\"17\" Height=\"17\">";
    }
    return script + "<br>')}";
}

std::vector<int> fieldCodes(int width, int height)
{
    std::vector<int> codes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 1);
    const auto at = [&](int row, int column) -> int& {
        return codes[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(column)];
    };
    for (int column = 0; column < width; ++column) {
        at(0, column) = 3;
        at(height - 1, column) = 5;
    }
    // This loop runs after the top and bottom walls, so the corners end as 2 on the left and 4 on
    // the right.
    for (int row = 0; row < height; ++row) {
        at(row, 0) = 2;
        at(row, width - 1) = 4;
    }
    // A big stone and a big puddle of two by two cells each, repeated across the field.
    for (int row = 3; row + 1 < height - 2; row += 9) {
        for (int column = 4 + row % 7; column + 1 < width - 2; column += 13) {
            // Blocks in an even run of 13 columns start at code 7, the others at 12. Each block
            // takes four codes in a row: 7 to 10, or 12 to 15.
            const int first = (column / 13) % 2 == 0 ? 7 : 12;
            at(row, column) = first;
            at(row, column + 1) = first + 1;
            at(row + 1, column) = first + 2;
            at(row + 1, column + 1) = first + 3;
        }
    }
    for (int row = 6; row < height - 2; row += 5) {
        for (int column = 2 + (row * 3) % 11; column < width - 2; column += 17) {
            at(row, column) = 24 + (row + column) % 3;
        }
    }
    for (int i = 0; i < 5; ++i) {
        // Five cells of code 30, stepped by 7 rows and 23 columns and wrapped inside the border. A
        // height above 4 and a width above 6 keep both divisors positive.
        at(2 + (i * 7) % (height - 4), 3 + (i * 23) % (width - 6)) = 30;
    }
    at(height / 2, width / 2) = 11;
    at(height / 2 + 2, width / 3) = 6;
    at(2, width - 8) = 20;
    at(height - 4, width - 10) = 45;
    // The big bug's top left cell, with free space two cells to its right and below.
    for (int row = height - 6; row < height - 3; ++row) {
        for (int column = 5; column < 8; ++column) {
            // Clearing the block overwrites whatever the loops above placed there.
            at(row, column) = 1;
        }
    }
    at(height - 6, 5) = 49;
    return codes;
}

std::vector<int> blankCodes(int width, int height)
{
    const auto rowLength = static_cast<std::size_t>(width);
    std::vector<int> codes(rowLength * static_cast<std::size_t>(height), 1);
    // i steps by whole rows, so codes[i] is a row's first cell and i + rowLength - 1 its last.
    for (std::size_t i = 0; i < codes.size(); i += rowLength) {
        codes[i] = 2;
        codes[i + rowLength - 1] = 4;
    }
    return codes;
}

std::vector<std::string> mixedCells(int width, int height)
{
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::string> cells;
    cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // 37 and 100 share no factor, so each run of 100 cells holds every code 0..99 once: 11,
        // 48, 85, 22 and on.
        cells.push_back(std::to_string((i * 37 + 11) % 100));
    }
    cells.front() = "2";
    cells.back() = "4";
    return cells;
}

} // namespace testkit
