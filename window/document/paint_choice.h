#pragma once

#include "level/grid/cell_edits.h"

#include <optional>

// What the map paints: one code, or a 2 x 2 stamp laid in tiles from an origin cell, or the
// rule wall: walls whose shadows, and those of the walls beside them, the rule of
// level/field/wall_shadows.h sets.
struct PaintChoice {
    int code = 2;
    std::optional<level::Stamp> stamp;
    bool ruleWall = false;

    friend bool operator==(const PaintChoice&, const PaintChoice&) = default;
};
