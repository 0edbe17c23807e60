#include "paint_choice.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace {

// Which of a tile's two rows or columns the cell's index falls on; cells above or to the
// left of origin count too.
std::size_t quarterOf(std::size_t index, std::size_t origin)
{
    const auto distance = static_cast<std::int64_t>(index) - static_cast<std::int64_t>(origin);
    return static_cast<std::size_t>(((distance % 2) + 2) % 2);
}

} // namespace

std::vector<level::CellEdit> paintEdits(const level::LocatedGrid& grid, std::u16string_view text,
                                        const std::vector<level::CellPosition>& cells,
                                        level::CellPosition origin, const PaintChoice& choice)
{
    if (!choice.stamp) {
        return level::paintCells(grid, cells, choice.code, text);
    }
    std::vector<level::CellEdit> edits;
    std::array<std::vector<level::CellPosition>, 4> quarters;
    for (const level::CellPosition cell : cells) {
        quarters[quarterOf(cell.row, origin.row) * 2 + quarterOf(cell.column, origin.column)]
            .push_back(cell);
    }
    for (std::size_t quarter = 0; quarter < quarters.size(); ++quarter) {
        const int code = choice.stamp->codes[quarter / 2][quarter % 2];
        std::vector<level::CellEdit> part = level::paintCells(grid, quarters[quarter], code, text);
        std::move(part.begin(), part.end(), std::back_inserter(edits));
    }
    std::sort(edits.begin(), edits.end(), [](const level::CellEdit& a, const level::CellEdit& b) {
        return a.offset < b.offset;
    });
    return edits;
}

std::vector<level::CellPosition> stampTile(level::CellPosition cell, level::CellPosition origin)
{
    // A tile that begins one row or column before the field's first wraps round to a
    // position no grid has, which painting leaves out, and back to 0 for its second half.
    const std::size_t row = cell.row - quarterOf(cell.row, origin.row);
    const std::size_t column = cell.column - quarterOf(cell.column, origin.column);
    return {{row, column}, {row, column + 1}, {row + 1, column}, {row + 1, column + 1}};
}
