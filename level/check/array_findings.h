#pragma once

#include "level/check/level_check.h"
#include "page/field_sizes.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The level's array as the split refuses it, told as the check tells a level's faults: the
// command line's check of a page whose array the game would read wrong.
namespace level {

// A pasted heap of cells that are no numbers is not listed whole: the first this many are.
inline constexpr std::size_t kMostListedArrayCells = 100000;

// The errors of the array whose start "urr=array (2," stands at start in text (UTF-8), read
// with width x height as the split reads it: each cell of the field that is not all digits,
// at its row and column, and a number of cells other than width x height, with both
// numbers. None where the array has no end, or neither fault.
[[nodiscard]] std::vector<Finding> arrayFindings(std::string_view text, std::size_t start,
                                                 page::FieldSizes sizes);

} // namespace level
