#pragma once

#include "level/grid/located_grid.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The grid kept up to date while its text is edited: after a change only the lines it
// touched are read again, where that tells the new grid; else the grid is located afresh.
// locateGrid stays the reference: the grid after each change equals the grid it locates.
namespace level {

// Rows [first, end) of a grid; none where first >= end.
struct RowRange {
    std::size_t first = 0;
    std::size_t end = 0;

    [[nodiscard]] bool none() const noexcept { return first >= end; }
    friend bool operator==(const RowRange&, const RowRange&) = default;
};

// One change of a text: at offset, removed code units gave way to added ones.
struct TextChange {
    std::size_t offset = 0;
    std::size_t removed = 0;
    std::size_t added = 0;
    std::size_t removedLineBreaks = 0; // the '\n' among the removed units
};

// Brings grid, located in the text before change, up to date with text, the text after it.
// Gives the rows whose cells the change may have changed, none where it changed only text
// outside the grid's lines; nothing where the grid was located afresh (the change made or
// unmade a row, changed the number of a row's lines, or reached past the grid's rows).
[[nodiscard]] std::optional<RowRange> updateGrid(LocatedGrid& grid, std::u16string_view text,
                                                 const TextChange& change);

} // namespace level
