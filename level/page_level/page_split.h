#pragma once

#include "level/commands/outcome.h"

#include <string_view>

namespace level {

// «Разбить» with a page open: the split of the level the game reads, the page's first
// "urr=array (2," outside its comments (levelArrayStart); an old level kept in a comment
// stays as it stands. The messages are the split's own.
[[nodiscard]] Outcome splitPageLevel(std::string_view text, int width, int height);

} // namespace level
