#pragma once

#include "level/commands/outcome.h"

#include <string_view>

namespace level {

// Rewrites the first level in grid form found in text (from "02," through ",04,999")
// as the one-line array "urr=array (2,...,4,999)", after checking every cell and that
// there are width x height of them; the text around it comes back unchanged.
[[nodiscard]] Outcome joinLevel(std::string_view text, int width, int height);

} // namespace level
