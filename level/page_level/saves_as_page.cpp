/*
 * Tells whether saving text would write page unchanged; the join is run only when the two texts
 * differ as they stand.
 */
#include "level/page_level/saves_as_page.h"

#include "level/page_level/save_join.h"

namespace level {

bool savesAsPage(std::u16string_view text, std::u16string_view page, int width, int height)
{
    if (text == page) {
        return true;
    }
    const SaveJoin joined = joinForSave(text, width, height);
    return joined.result == SaveJoin::Result::Joined && joined.text == page;
}

} // namespace level
