/*
 * Replaces the level in the game's page with a blank grid. The level's span is found first, from
 * the located grid's field text or else the array span, and its text must be ASCII. Then the
 * page's size edits are built and the level's replacement is added to them.
 */
#include "level/page_level/blank_in_page.h"

#include "level/commands/blank_level.h"
#include "level/commands/messages.h"
#include "level/field/field_resize.h"
#include "level/grid/located_grid.h"
#include "level/page_level/level_arrays.h"

#include <algorithm>
#include <optional>

namespace level {
namespace {

// Prefers the grid; an empty grid, or one with no field text, falls back to the array the split
// reads.
std::optional<TextSpan> levelSpan(std::u16string_view text)
{
    const LocatedGrid grid = locateGrid(text);
    if (!grid.empty()) {
        if (auto field = fieldText(grid, text)) {
            return field;
        }
    }
    return levelArraySpan(text);
}

bool isAscii(std::u16string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

} // namespace

std::variant<PageSizeEdits, Message> blankLevelInPage(std::u16string_view text, int width,
                                                      int height)
{
    const std::optional<TextSpan> level = levelSpan(text);
    // An edit replaces ASCII only; what lies between an array's markers is ASCII wherever the
    // split could read it.
    if (!level || !isAscii(text.substr(level->offset, level->length))) {
        return messages::noLevelInPage().message();
    }
    PageSizeEdits page = pageSizeEdits(text, width, height);
    // The span was checked to be ASCII, so narrowing each char16_t to char keeps every character
    // as it stands.
    const std::u16string_view before = text.substr(level->offset, level->length);
    replaceLevelText(page, *level, std::string(before.begin(), before.end()),
                     blankGrid(width, height));
    return page;
}

} // namespace level
