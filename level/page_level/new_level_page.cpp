/*
 * Makes a new level's page from a page file. It finds the level array, settles the size (the given
 * blank size, or else the page's poleLen x poleVs) and checks it against the settings' ranges. It
 * then applies the size edits, plus the array's replacement for a blank level, in one pass over
 * source.
 */
#include "level/page_level/new_level_page.h"

#include "level/check/check_messages.h"
#include "level/commands/blank_level.h"
#include "level/commands/join.h"
#include "level/commands/messages.h"
#include "level/page_level/level_arrays.h"
#include "level/page_level/page_size_edits.h"
#include "page/page_sizes.h"

namespace level {
namespace {

// The blank level as the game reads it: the blank grid joined, as a save would write it.
std::string blankArray(page::FieldSizes size)
{
    return joinLevel(blankGrid(size.width, size.height), size.width, size.height).text();
}

} // namespace

std::variant<NewLevelPage, Message> newLevelPage(std::string_view source,
                                                 std::optional<page::FieldSizes> blank)
{
    const std::optional<TextSpan> array = levelArraySpan(source);
    if (!array) {
        return messages::noLevelToCopy().message();
    }
    // With blank, the given size wins and the page's own sizes are not read, so a page without
    // poleLen can still yield a blank level.
    const std::optional<page::FieldSizes> size = blank ? blank : page::assignedSizes(source);
    if (!size) {
        return Message{MessageKind::Warning, check_messages::pageWithoutFieldSize()};
    }
    const page::SizeRanges& ranges = page::kSettingRanges;
    if (!ranges.width.holds(size->width) || !ranges.height.holds(size->height)) {
        return messages::sizeOutsideSettings(size->width, size->height).message();
    }
    PageSizeEdits page = pageSizeEdits(source, size->width, size->height);
    // replaceLevelText drops any size edit that overlaps the array before it adds its own, so the
    // edits passed to applyEdits do not overlap.
    if (blank) {
        replaceLevelText(page, *array, std::string(source.substr(array->offset, array->length)),
                         blankArray(*size));
    }
    // ins1 is passed on so the caller can tell that an Other or absent ins1() was left as it
    // stands.
    return NewLevelPage{applyEdits(source, page.edits), *size, page.ins1};
}

} // namespace level
