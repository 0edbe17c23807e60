#pragma once

namespace level {

// The number of a cell that is not there: a short row of the field ended before it, or a
// block or a level lacks it. No cell code is negative.
inline constexpr int kNoCell = -1;

} // namespace level
