#pragma once

#include "level/commands/outcome.h"
#include "level/page_level/page_size_edits.h"

#include <string_view>
#include <variant>

namespace level {

// «Сгенерировать пустой» with the game's page in the text area: only the page's level becomes
// the blank level of width x height in grid form (blankGrid), and the page's poleLen, poleVs
// and ins1() follow as with a new field size (pageSizeEdits). The level is the grid where the
// text holds one (the text a new field replaces, fieldText), else the array the split takes:
// from the level's start (levelArrayStart) through the first "4,999)" after it. text's lines
// end in '\n', as the map reads it; the edits count its code units, in text order. Gives
// messages::noLevelInPage() where there is no level to replace.
[[nodiscard]] std::variant<PageSizeEdits, Message> blankLevelInPage(std::u16string_view text,
                                                                    int width, int height);

} // namespace level
