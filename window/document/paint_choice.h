#pragma once

#include "level/field/random_paint.h"
#include "level/grid/cell_edits.h"

#include <cstdint>
#include <optional>
#include <vector>

// The palette's «Случайно»: each cell painted takes one of codes at random, as often as its
// weight; the cell's code depends on the stroke's seed and the cell alone
// (level/field/random_paint.h), so that the preview and the paint agree. The palette chooses
// the codes, the map gives each stroke a seed of its own.
struct RandomCodes {
    std::vector<level::WeightedCode> codes;
    std::uint64_t seed = 0;

    friend bool operator==(const RandomCodes&, const RandomCodes&) = default;
};

// What the map paints: one code, or a 2 x 2 stamp laid in tiles from an origin cell, or the
// rule wall: walls whose shadows, and those of the walls beside them, the rule of
// level/field/wall_shadows.h sets; or, where random is given, codes drawn at random.
struct PaintChoice {
    int code = 2;
    std::optional<level::Stamp> stamp;
    bool ruleWall = false;
    std::optional<RandomCodes> random;

    friend bool operator==(const PaintChoice&, const PaintChoice&) = default;
};

// The code each of cells takes when painted with choice's random codes: what the paint
// writes and the tools' previews show. Empty where choice is not random or paints nothing.
[[nodiscard]] inline std::vector<level::PlacedCode>
randomlyPainted(const PaintChoice& choice, const std::vector<level::CellPosition>& cells)
{
    if (!choice.random) {
        return {};
    }
    return level::randomCodes(choice.random->codes, choice.random->seed, cells);
}
