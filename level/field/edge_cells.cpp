/*
 * Locates a grid's first and last cells and keeps them as markers. MarkerBreak turns both
 * positions into text offsets once. It then flags any edit at either offset whose new digits are
 * not the marker ones. breaksEdgeCells only asks whether any edit would be flagged, and
 * keepEdgeCells removes the flagged edits.
 */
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
    // The last cell lies in the last row's own length, so in a ragged grid it need not be at
    // column width - 1.
    return CellPosition{grid.rows.size() - 1, grid.rows.back().cells.size() - 1};
}

namespace {

// Whether an edit writes anything but "02" into the first cell or "04" into the last.
class MarkerBreak {
public:
    explicit MarkerBreak(const LocatedGrid& grid)
        : m_first(offsetOf(grid, firstCellOf(grid))), m_last(offsetOf(grid, lastCellOf(grid)))
    {
    }
    bool operator()(const CellEdit& edit) const
    {
        // Edits are matched by offset alone, so an edit that writes "02" into the first cell
        // passes.
        return (edit.offset == m_first && edit.after != kFirstCellDigits) ||
               (edit.offset == m_last && edit.after != kLastCellDigits);
    }

private:
    static std::size_t offsetOf(const LocatedGrid& grid, std::optional<CellPosition> cell)
    {
        // A missing cell gets kNoOffset instead of a text position.
        return cell ? textOffset(grid, *cell) : kNoOffset;
    }

    std::size_t m_first;
    std::size_t m_last;
};

} // namespace

bool breaksEdgeCells(const LocatedGrid& grid, const std::vector<CellEdit>& edits)
{
    return std::any_of(edits.begin(), edits.end(), MarkerBreak(grid));
}

bool keepEdgeCells(const LocatedGrid& grid, std::vector<CellEdit>& edits)
{
    // remove_if keeps the order of the edits that stay; the erase then drops the leftover tail.
    const auto kept = std::remove_if(edits.begin(), edits.end(), MarkerBreak(grid));
    const bool dropped = kept != edits.end();
    edits.erase(kept, edits.end());
    return dropped;
}

} // namespace level
