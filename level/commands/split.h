#pragma once

#include "level/commands/outcome.h"

#include <string_view>

namespace level {

// Rewrites the first level in array form found in text ("urr=array (2,...,4,999)")
// as a grid of height lines of width cells; the text around it comes back unchanged.
[[nodiscard]] Outcome splitLevel(std::string_view text, int width, int height);

} // namespace level
