#pragma once

#include "grid/cell_edits.h"

#include <optional>
#include <vector>

// What the map paints: one code, or a 2 x 2 stamp laid in tiles from an origin cell.
struct PaintChoice {
    int code = 2;
    std::optional<level::Stamp> stamp;

    friend bool operator==(const PaintChoice&, const PaintChoice&) = default;
};

// The edits that give each listed cell the choice: its code, or the quarter of the stamp
// that falls on the cell when stamps are laid edge to edge from origin. text is the one
// the grid was located in.
[[nodiscard]] std::vector<level::CellEdit> paintEdits(const level::LocatedGrid& grid,
                                                      std::u16string_view text,
                                                      const std::vector<level::CellPosition>& cells,
                                                      level::CellPosition origin,
                                                      const PaintChoice& choice);
