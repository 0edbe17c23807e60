#pragma once

#include "level/check/field_codes.h"
#include "level/check/level_check.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The level check's findings about single cells: codes without meaning or that the game makes
// itself, the first and the last cell, the big bug's room, the 2 x 2 pictures, the walls'
// shadows.
namespace level {

// The cells a row's findings read besides the row's own: the big bug's 3 x 3 square reaches
// two rows down, a picture's quarters and a wall's neighbours one row up and one down. An
// edit of row r changes the findings of rows r - kRowsReadBelow to r + kRowsReadAbove.
inline constexpr std::size_t kRowsReadBelow = 2;
inline constexpr std::size_t kRowsReadAbove = 1;

// Adds the findings of the cells of the field's row (0-based) in column order. field holds
// the codes of grid, located in text.
void checkRowCells(const FieldCodes& field, const LocatedGrid& grid, std::u16string_view text,
                   std::size_t row, std::vector<Finding>& findings);

} // namespace level
