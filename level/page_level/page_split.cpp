/*
 * Splits the level the game reads by passing the split the offset of the first array start outside
 * comments.
 */
#include "level/page_level/page_split.h"

#include "level/commands/split.h"
#include "level/page_level/level_arrays.h"

namespace level {

Outcome splitPageLevel(std::string_view text, int width, int height)
{
    return splitLevelAt(text, levelArrayStart(text), width, height);
}

} // namespace level
