/*
 * Maps a code to the code it becomes under a mirror; a code outside the listed pairs comes back
 * unchanged.
 */
#include "level/region/mirror_codes.h"

#include <optional>
#include <utility>

namespace level {
namespace {

// code's partner in pair, or nothing.
std::optional<int> partner(std::pair<int, int> pair, int code)
{
    if (code == pair.first) {
        return pair.second;
    }
    if (code == pair.second) {
        return pair.first;
    }
    return std::nullopt;
}

constexpr std::pair<int, int> kShadowsLeftRight{2, 4};
constexpr std::pair<int, int> kShadowsTopBottom{3, 5};
// Pairs the two big bug codes so that partner can swap them the same way it swaps walls.
constexpr std::pair<int, int> kBigBugFacings{kBigBugUp, kBigBugDown};

} // namespace

int mirroredWall(int code, MirrorAxis axis) noexcept
{
    return partner(axis == MirrorAxis::LeftRight ? kShadowsLeftRight : kShadowsTopBottom, code)
        .value_or(code);
}

int mirroredQuarter(const Stamp& picture, std::size_t row, std::size_t column,
                    MirrorAxis axis) noexcept
{
    // On X the quarter at (0, 0) takes the code of (0, 1); on Y it takes the code of (1, 0).
    return axis == MirrorAxis::LeftRight ? picture.codes[row][1 - column]
                                         : picture.codes[1 - row][column];
}

int mirroredBigBug(int code, MirrorAxis axis) noexcept
{
    return axis == MirrorAxis::TopBottom ? partner(kBigBugFacings, code).value_or(code) : code;
}

} // namespace level
