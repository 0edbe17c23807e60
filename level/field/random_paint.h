#pragma once

#include "level/grid/cell_edits.h"
#include "level/grid/located_grid.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The palette's «Случайно»: each painted cell takes one of several codes at random, each as
// often as its weight.
//
// A stroke has a seed; the code of a cell depends on the seed and the cell alone, not on the
// order the cells are painted in or how often: a brush passing a cell twice, a rectangle
// growing under the mouse and the cursor's preview all give the cell the same code. Cell
// (row, column) draws SeededRandom(streamSeed(seed, (row << 32) ^ column)).below(the weights'
// sum) once and takes the code whose run of the weights, in the list's order, holds the draw.
namespace level {

struct WeightedCode {
    int code = 0;
    int weight = 1; // 1 or more: a code of weight 2 comes twice as often as one of weight 1

    friend bool operator==(const WeightedCode&, const WeightedCode&) = default;
};

// Why a stroke with codes paints nothing (UTF-8): no code chosen, a weight below 1, or a code
// randomCodeRefusal refuses. Nothing where it paints.
[[nodiscard]] std::optional<std::string> randomPaintRefusal(std::span<const WeightedCode> codes);

// The code the stroke of seed gives cell; kNoCell where randomPaintRefusal refuses codes.
[[nodiscard]] int randomCodeAt(std::span<const WeightedCode> codes, std::uint64_t seed,
                               CellPosition cell);

// Each cell with its code, in the cells' order: what placeCodes writes and the cursor's
// preview shows. Empty where randomPaintRefusal refuses codes.
[[nodiscard]] std::vector<PlacedCode> randomCodes(std::span<const WeightedCode> codes,
                                                  std::uint64_t seed,
                                                  std::span<const CellPosition> cells);

} // namespace level
