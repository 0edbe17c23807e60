#pragma once

#include "level/grid/cell_edits.h"

#include <optional>

// What the map paints: one code, or a 2 x 2 stamp laid in tiles from an origin cell.
struct PaintChoice {
    int code = 2;
    std::optional<level::Stamp> stamp;

    friend bool operator==(const PaintChoice&, const PaintChoice&) = default;
};
