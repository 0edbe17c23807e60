/*
 * Turns corners, offsets and sizes into rectangles cut to the field. Every area comes through
 * areaAt, which clips its row span to the grid's height and its column span to its width, so a
 * span starting above or left of the field keeps only its part on it. offsetOf turns a cell plus a
 * step into a signed place, clamped so that the sums cannot overflow.
 */
#include "level/region/cell_area.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace level {
namespace {

// The first and last index of [first, first + count) that fall in [0, size).
std::optional<std::pair<std::size_t, std::size_t>> cut(std::ptrdiff_t first, std::size_t count,
                                                       std::size_t size)
{
    if (count == 0 || size == 0) {
        return std::nullopt;
    }
    if (first >= 0) {
        const auto begin = static_cast<std::size_t>(first);
        if (begin >= size) {
            return std::nullopt;
        }
        // For first 3, count 4 and size 5: the span is 3 to 3 + min(3, 1) = 4.
        return std::pair{begin, begin + std::min(count - 1, size - 1 - begin)};
    }
    // Unsigned, so that even the lowest offset has its distance.
    const std::size_t before = 0 - static_cast<std::size_t>(first);
    if (count <= before) {
        return std::nullopt;
    }
    // For first −2, count 5 and size 10: before is 2, and the span is 0 to min(2, 9) = 2, the
    // three cells that reach the field.
    return std::pair{std::size_t{0}, std::min(count - before - 1, size - 1)};
}

// Far enough beyond any field, near enough to zero that two of them add up without overflow.
constexpr std::ptrdiff_t kFar = PTRDIFF_MAX / 4;

std::ptrdiff_t signedIndex(std::size_t index) noexcept
{
    // Indexes past kFar are held at kFar, which no field reaches, so the signed sums in offsetOf
    // stay in range.
    return static_cast<std::ptrdiff_t>(std::min(index, static_cast<std::size_t>(kFar)));
}

} // namespace

CellOffset offsetOf(CellPosition position, CellOffset by) noexcept
{
    return {signedIndex(position.row) + std::clamp(by.rows, -kFar, kFar),
            signedIndex(position.column) + std::clamp(by.columns, -kFar, kFar)};
}

std::optional<CellArea> areaAt(const LocatedGrid& grid, CellOffset topLeft, std::size_t rows,
                               std::size_t columns)
{
    const auto rowSpan = cut(topLeft.rows, rows, grid.height());
    const auto columnSpan = cut(topLeft.columns, columns, grid.width());
    if (!rowSpan || !columnSpan) {
        return std::nullopt;
    }
    return CellArea{{rowSpan->first, columnSpan->first}, {rowSpan->second, columnSpan->second}};
}

std::optional<CellArea> areaBetween(const LocatedGrid& grid, CellPosition a, CellPosition b)
{
    const auto [top, bottom] = std::minmax(a.row, b.row);
    const auto [left, right] = std::minmax(a.column, b.column);
    const CellOffset topLeft = offsetOf({top, left});
    const CellOffset bottomRight = offsetOf({bottom, right});
    // Both corners come out of minmax, so the differences are never negative and each size is at
    // least 1.
    return areaAt(grid, topLeft, static_cast<std::size_t>(bottomRight.rows - topLeft.rows + 1),
                  static_cast<std::size_t>(bottomRight.columns - topLeft.columns + 1));
}

std::optional<CellArea> wholeField(const LocatedGrid& grid)
{
    return areaAt(grid, {}, grid.height(), grid.width());
}

std::optional<CellArea> shiftedArea(const LocatedGrid& grid, const CellArea& area,
                                    CellOffset offset)
{
    return areaAt(grid, offsetOf(area.topLeft, offset), area.rows(), area.columns());
}

KeyboardSelection extendSelection(const std::optional<KeyboardSelection>& current,
                                  CellPosition from, CellPosition to)
{
    // A running keyboard selection keeps its anchor, and the cursor always moves to `to`.
    return {current ? current->anchor : from, to};
}

std::string selectedSizeText(const CellArea& area)
{
    return "Выделено " + std::to_string(area.columns()) + " × " + std::to_string(area.rows());
}

} // namespace level
