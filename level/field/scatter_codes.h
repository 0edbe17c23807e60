#pragma once

#include "level/grid/cell_edits.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Which codes «Рассыпать…» and the palette's «Случайно» lay, and the cells one item covers.
//
//   Both lay only codes the field may hold and the game gives a meaning: never 31 to 44 (the
//   game's own pictures), a number without meaning or one above 99. The scatter lays a 2 x 2
//   picture whole, named by its first quarter's code (7, 12, 16), and the big bug on its
//   3 x 3; it does not lay free space (1), on which it lays the rest. «Случайно» paints one
//   cell at a time: free space, walls and every other one-cell code, never a quarter of a
//   2 x 2 picture or the big bug. The small puddles 20 to 23 are four one-cell pictures, as
//   the game's help has them, not a 2 x 2 one.
namespace level {

enum class Footprint {
    Cell,    // the code's own cell
    Picture, // a 2 x 2 picture from its top-left cell, its quarters in the order of its codes
    BigBug,  // 3 x 3 cells, the code on the top-left one and free space (1) on the others
};

// What one item of code covers: Picture for a picture's first code, BigBug for 49 and 69.
[[nodiscard]] Footprint footprintOf(int code) noexcept;

// The cells of a footprint's side: 1, 2 or 3.
[[nodiscard]] std::size_t sideOf(Footprint footprint) noexcept;

// The picture whose first quarter is code; none for any other code.
[[nodiscard]] std::optional<Stamp> pictureFrom(int code) noexcept;

// Why a scatter request may not name code, or a random stroke paint it (UTF-8); nothing
// where it may.
[[nodiscard]] std::optional<std::string> scatterCodeRefusal(int code);
[[nodiscard]] std::optional<std::string> randomCodeRefusal(int code);

// Every code that a request may name, or «Случайно» paint, rising: what the dialog and the
// palette offer.
[[nodiscard]] std::vector<int> scatterCodes();
[[nodiscard]] std::vector<int> randomPaintCodes();

} // namespace level
