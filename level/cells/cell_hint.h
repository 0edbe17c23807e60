#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace level {

// The hint for one cell of a grid, shown where the mouse rests on it: the cell's row and
// column in the field (1-based, the row counted from the grid's first line), its digits,
// and on a second line the meaning of its code exactly as the cell codes text gives it,
// so that the two never disagree. UTF-8, the two lines separated by '\n'.
[[nodiscard]] std::string cellHint(std::int64_t row, std::int64_t column, std::string_view digits);

// The same on one short line, for the map's status line: the place, the digits and the code's
// kind in a few words ("Ряд 3, столбец 17: 02 — стена, тень вправо"); the hint says it whole.
[[nodiscard]] std::string cellBrief(std::int64_t row, std::int64_t column, std::string_view digits);

} // namespace level
