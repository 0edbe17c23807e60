#include "level/field/edge_cells.h"

#include <algorithm>

namespace level {

std::optional<CellPosition> firstCellOf(const LocatedGrid& grid) noexcept
{
    if (grid.rows.empty() || grid.rows.front().cells.empty()) {
        return std::nullopt;
    }
    return CellPosition{0, 0};
}

std::optional<CellPosition> lastCellOf(const LocatedGrid& grid) noexcept
{
    if (grid.rows.empty() || grid.rows.back().cells.empty()) {
        return std::nullopt;
    }
    return CellPosition{grid.rows.size() - 1, grid.rows.back().cells.size() - 1};
}

bool keepEdgeCells(const LocatedGrid& grid, std::vector<CellEdit>& edits)
{
    const auto offsetOf = [&grid](std::optional<CellPosition> cell) {
        return cell ? textOffset(grid, *cell) : kNoOffset;
    };
    const std::size_t first = offsetOf(firstCellOf(grid));
    const std::size_t last = offsetOf(lastCellOf(grid));
    const auto breaksMarker = [first, last](const CellEdit& edit) {
        return (edit.offset == first && edit.after != kFirstCellDigits) ||
               (edit.offset == last && edit.after != kLastCellDigits);
    };
    const auto kept = std::remove_if(edits.begin(), edits.end(), breaksMarker);
    const bool dropped = kept != edits.end();
    edits.erase(kept, edits.end());
    return dropped;
}

} // namespace level
