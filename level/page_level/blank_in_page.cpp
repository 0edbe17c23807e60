#include "level/page_level/blank_in_page.h"

#include "level/commands/blank_level.h"
#include "level/commands/messages.h"
#include "level/field/field_resize.h"
#include "level/grid/located_grid.h"
#include "level/markers.h"
#include "level/page_level/level_arrays.h"

#include <algorithm>
#include <optional>

namespace level {
namespace {

std::u16string widened(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

// The array as the split takes it, from its start through its end marker.
std::optional<TextSpan> arrayText(std::u16string_view text)
{
    const std::size_t start = levelArrayStart(text);
    if (start == kNoArray) {
        return std::nullopt;
    }
    static const std::u16string arrayEnd = widened(markers::kArrayEnd);
    const std::size_t end = text.find(arrayEnd, start + 1);
    if (end == std::u16string_view::npos) {
        return std::nullopt;
    }
    return TextSpan{start, end + arrayEnd.size() - start};
}

std::optional<TextSpan> levelText(std::u16string_view text)
{
    const LocatedGrid grid = locateGrid(text);
    if (!grid.empty()) {
        if (auto field = fieldText(grid, text)) {
            return field;
        }
    }
    return arrayText(text);
}

bool isAscii(std::u16string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

} // namespace

std::variant<PageSizeEdits, Message> blankLevelInPage(std::u16string_view text, int width,
                                                      int height)
{
    const std::optional<TextSpan> level = levelText(text);
    // An edit replaces ASCII only; what lies between an array's markers is ASCII wherever the
    // split could read it.
    if (!level || !isAscii(text.substr(level->offset, level->length))) {
        return messages::noLevelInPage().message();
    }
    PageSizeEdits page = pageSizeEdits(text, width, height);
    // A size written inside the level's own text goes with it.
    std::erase_if(page.edits, [&level](const CellEdit& edit) {
        return edit.offset < level->offset + level->length &&
               edit.offset + edit.before.size() > level->offset;
    });
    const std::u16string_view before = text.substr(level->offset, level->length);
    page.edits.push_back(
        {level->offset, std::string(before.begin(), before.end()), blankGrid(width, height)});
    std::sort(page.edits.begin(), page.edits.end(),
              [](const CellEdit& a, const CellEdit& b) { return a.offset < b.offset; });
    return page;
}

} // namespace level
