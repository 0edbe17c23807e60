#include "level/check/level_in_text.h"

#include "level/check/array_findings.h"
#include "level/check/check_messages.h"
#include "level/check/page_findings.h"
#include "level/page_level/level_arrays.h"
#include "level/page_level/page_split.h"
#include "strutil/utf16.h"

namespace level {

std::variant<LevelInText, NoLevel> levelInText(std::string text,
                                               std::optional<page::FieldSizes> size)
{
    std::u16string units = strutil::utf16FromUtf8(text);
    const std::optional<page::FieldSizes> sizes = size ? size : pageFieldSizes(units);
    LocatedGrid grid = locateGrid(units);
    if (!grid.empty()) {
        const page::FieldSizes settings = sizes.value_or(
            page::FieldSizes{static_cast<int>(grid.width()), static_cast<int>(grid.height())});
        return LevelInText{std::move(units), settings, std::move(grid)};
    }
    if (!sizes) {
        return NoLevel{check_messages::noFieldSize()};
    }
    // The level the game reads: an old one kept in a comment is no level.
    Outcome split = splitPageLevel(text, sizes->width, sizes->height);
    if (!split.isChanged()) {
        std::vector<Finding> findings = arrayFindings(text, levelArrayStart(text), *sizes);
        // An old level the game still runs, before the one it keeps, is often why.
        if (!findings.empty()) {
            std::vector<Finding> run;
            checkLevelsRun(runArrays(units), 0, {}, run);
            findings.insert(findings.begin(), run.begin(), run.end());
        }
        // A poleLen or poleVs no setting takes is often the fault itself: said first.
        if (!findings.empty() && !size) {
            std::vector<Finding> all;
            checkPageSizes(*sizes, page::kSettingRanges, all);
            all.insert(all.end(), findings.begin(), findings.end());
            findings = std::move(all);
        }
        return NoLevel{split.message().text, std::move(findings)};
    }
    units = strutil::utf16FromUtf8(split.text());
    grid = locateGrid(units);
    const std::size_t addedLines =
        sizes->height > 1 ? static_cast<std::size_t>(sizes->height - 1) : 0;
    return LevelInText{std::move(units), *sizes, std::move(grid), addedLines, true};
}

std::vector<Finding> checkLevelInText(const LevelInText& found)
{
    return checkLevel(found.grid, found.text, found.settings, pageFieldSizes(found.text),
                      found.linesAddedBySplit, page::kSettingRanges);
}

} // namespace level
