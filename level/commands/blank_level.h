#pragma once

#include <string>

namespace level {

// The whole text of an empty field of width x height in grid form: a header line, two
// empty lines, then rows of a wall 2, width - 2 cells of free space and a wall 4.
[[nodiscard]] std::string blankLevel(int width, int height);

// The rows of that field alone, CR LF between them and "999" after the last: what stands in
// a page in place of its level.
[[nodiscard]] std::string blankGrid(int width, int height);

} // namespace level
