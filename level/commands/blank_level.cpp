/*
 * Builds the text of an empty field. One row string is made, and the grid repeats it height times
 * with line breaks between the rows and the end-of-field marker after the last one. blankLevel
 * puts a size header and two empty lines before that grid.
 */
#include "level/commands/blank_level.h"

#include "level/append_line.h"
#include "level/markers.h"

namespace level {

std::string blankGrid(int width, int height)
{
    std::string row = "02,";
    // With a width below 3 this loop writes nothing, so the row is just 02,04,.
    for (int i = 0; i < width - 2; ++i) {
        row.append("01,");
    }
    row.append("04,");

    std::string grid;
    // The reserve counts at least one row, because the last row is written even when height is 0
    // or negative.
    const std::size_t rows = height > 0 ? static_cast<std::size_t>(height) : 1;
    grid.reserve(rows * (row.size() + kLineBreak.size()) + markers::kEndOfField.size());
    for (int i = 0; i < height - 1; ++i) {
        grid.append(row);
        grid.append(kLineBreak);
    }
    grid.append(row);
    grid.append(markers::kEndOfField);
    return grid;
}

std::string blankLevel(int width, int height)
{
    std::string text;
    appendLine(text, "Игровое поле " + std::to_string(width) + " x " + std::to_string(height));
    appendLine(text, "");
    appendLine(text, "");
    const std::string grid = blankGrid(width, height);
    text.reserve(text.size() + grid.size() + kLineBreak.size());
    appendLine(text, grid);
    return text;
}

} // namespace level
