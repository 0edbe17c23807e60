#pragma once

#include "level/commands/outcome.h"

#include <cstddef>
#include <string_view>

namespace level {

// Rewrites the first level in array form found in text ("urr=array (2,...,4,999)")
// as a grid of height lines of width cells; the text around it comes back unchanged.
[[nodiscard]] Outcome splitLevel(std::string_view text, int width, int height);

// The same split of the level whose array start "urr=array (2," begins at start (0-based,
// in the text's bytes), found by the caller; where none begins there, the split's message
// that no level was found.
[[nodiscard]] Outcome splitLevelAt(std::string_view text, std::size_t start, int width, int height);

} // namespace level
