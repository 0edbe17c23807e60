#pragma once

#include "level/grid/cell_edits.h"

#include <array>
#include <cstddef>

// What mirroring does to the codes whose pictures face a side: the one place that says
// which codes a mirror changes.
namespace level {

enum class MirrorAxis {
    LeftRight, // X: columns change places
    TopBottom, // Y: rows change places
};

// A wall keeps its shadow on the mirrored side: on X 2 (right) and 4 (left) swap, on Y
// 3 (down) and 5 (up). Every other code comes back as it is.
[[nodiscard]] int mirroredWall(int code, MirrorAxis axis) noexcept;

// The 2 x 2 pictures, whose quarters a mirror lays again in their order.
inline constexpr std::array<Stamp, 3> kQuarteredPictures = {kBigStone, kBigPuddleOne,
                                                            kBigPuddleTwo};

// The quarter that takes the place of `quarter` (row, column within the picture) when the
// whole picture is mirrored.
[[nodiscard]] int mirroredQuarter(const Stamp& picture, std::size_t row, std::size_t column,
                                  MirrorAxis axis) noexcept;

// The big bug: the code of its top-left cell, which stands for its 3 x 3 cells.
inline constexpr int kBigBugUp = 49;
inline constexpr int kBigBugDown = 69;
inline constexpr std::size_t kBigBugCells = 3;

// On Y a bug facing up faces down and back; on X it keeps its facing.
[[nodiscard]] int mirroredBigBug(int code, MirrorAxis axis) noexcept;

} // namespace level
