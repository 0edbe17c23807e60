#pragma once

#include "level/grid/cell_edits.h"
#include "level/grid/located_grid.h"
#include "level/text_span.h"

#include <array>
#include <optional>
#include <string_view>

// Rewriting a level in grid form at another width and height.
namespace level {

// Where the old field goes in the new one, row by row as nine buttons show it.
enum class FieldAnchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

inline constexpr std::array<FieldAnchor, 9> kFieldAnchors = {
    FieldAnchor::TopLeft,    FieldAnchor::Top,    FieldAnchor::TopRight,
    FieldAnchor::Left,       FieldAnchor::Centre, FieldAnchor::Right,
    FieldAnchor::BottomLeft, FieldAnchor::Bottom, FieldAnchor::BottomRight,
};

// The anchor's name for its button, «Сверху слева» (UTF-8).
[[nodiscard]] std::string_view anchorName(FieldAnchor anchor) noexcept;

// The text that a new field replaces: from the grid's first cell through the comma after its
// last, and the "999" after that where it stands there. None for an empty grid.
[[nodiscard]] std::optional<TextSpan> fieldText(const LocatedGrid& grid, std::u16string_view text);

// The grid rewritten as width x height cells, as one replacement of its text from its first
// cell through the "999" after its last: the old cells keep their digits at their new
// places (a one-digit cell gets its "0"), new cells are free space "01", cells that fall
// outside are dropped; then the first cell is "02" and the last "04". Rows are written as
// the split writes them, CR LF between them; a level in array form stays an array, its codes
// as the join writes them. Where the difference in size is odd, the centre
// anchors add or drop the odd row at the bottom and the odd column at the right.
// text is the one the grid was located in, lines ended by "\n" as the map reads it (the
// replaced text is then ASCII). None for an empty grid, or a size below 1 x 2 /
// 2 x 1 or of more than kMostLocatedCells cells.
[[nodiscard]] std::optional<CellEdit> resizeGrid(const LocatedGrid& grid, std::u16string_view text,
                                                 int width, int height, FieldAnchor anchor);

} // namespace level
