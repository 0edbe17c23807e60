#pragma once

#include "level/changes/level_codes.h"
#include "level/grid/located_grid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace level {

// The cells of the grid being edited whose number differs from a base level's (the level of
// the page as the editor last read or wrote it), for marking them on the map and moving
// between them. A cell the base lacks counts as changed; a base cell the grid lacks is not
// counted (nothing on the map could show it).
class ChangedCells {
public:
    ChangedCells() = default;
    explicit ChangedCells(LevelCodes base) : m_base(std::move(base)) {}

    // A new base; compare() again after it.
    void setBase(LevelCodes base);
    [[nodiscard]] const LevelCodes& base() const noexcept { return m_base; }

    // Compares every cell of grid, located in text.
    void compare(const LocatedGrid& grid, std::u16string_view text);
    // Compares rows [first, end) of grid again (a change that touched only them), keeping the
    // other rows as last compared; a grid of another height than last time is compared whole.
    void compareRows(const LocatedGrid& grid, std::u16string_view text, std::size_t first,
                     std::size_t end);

    [[nodiscard]] std::size_t count() const noexcept { return m_count; }
    [[nodiscard]] bool isChanged(CellPosition cell) const noexcept;

    // The next changed cell after from, row by row, from the field's first cell again after
    // its last (a from below the field: its first); from itself when it is the only one.
    // None without a changed cell.
    [[nodiscard]] std::optional<CellPosition> next(CellPosition from) const noexcept;
    // The same backwards.
    [[nodiscard]] std::optional<CellPosition> previous(CellPosition from) const noexcept;

private:
    void compareRow(const LocatedGrid& grid, std::u16string_view text, std::size_t row);
    // The first or the last changed column of row in [begin, end).
    [[nodiscard]] std::optional<std::size_t> firstIn(std::size_t row, std::size_t begin,
                                                     std::size_t end) const noexcept;
    [[nodiscard]] std::optional<std::size_t> lastIn(std::size_t row, std::size_t begin,
                                                    std::size_t end) const noexcept;

    LevelCodes m_base;
    std::vector<std::vector<std::uint8_t>> m_marks; // per grid row, per cell: 1 changed
    std::vector<std::size_t> m_rowCounts;
    std::size_t m_count = 0;
};

} // namespace level
