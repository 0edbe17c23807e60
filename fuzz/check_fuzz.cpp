// The level check on any text and any sizes: every finding's cell lies inside the field,
// every span about the page's text inside the text, and the field-wide findings agree with a
// count of the codes.
#include "fuzz/fuzz_failure.h"
#include "fuzz/fuzz_input.h"
#include "level/check/level_check.h"
#include "level/grid/located_grid.h"
#include "testkit/utf16_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using level::CheckRule;
using level::Finding;
using level::LocatedGrid;

// How many cells read as codes counted into bigBugs ("49", "69") or into burrows ("30").
struct Counts {
    std::size_t bigBugs = 0;
    std::size_t burrows = 0;
};

// Each row is walked over its own cells, so rows of unequal length are counted as they were found.
Counts countCodes(const LocatedGrid& grid, std::u16string_view text)
{
    Counts counts;
    for (std::size_t r = 0; r < grid.height(); ++r) {
        for (std::size_t c = 0; c < grid.rows[r].cells.size(); ++c) {
            std::u16string_view digits = level::cellDigits(grid, {r, c}, text);
            // The join's reading: leading zeros do not count.
            while (digits.size() > 2 && digits.front() == u'0') {
                digits.remove_prefix(1);
            }
            counts.bigBugs += (digits == u"49" || digits == u"69") ? 1 : 0;
            counts.burrows += digits == u"30" ? 1 : 0;
        }
    }
    return counts;
}

std::size_t countRule(const std::vector<Finding>& findings, CheckRule rule)
{
    std::size_t n = 0;
    for (const Finding& f : findings) {
        n += f.rule == rule ? 1 : 0;
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // The second size, present only when the next bool is true, is the one held against
    // kSettingRanges at the end.
    page::FieldSizes field = fuzz::consumeFieldSize(data);
    std::optional<page::FieldSizes> page;
    if (data.ConsumeBool()) {
        page = fuzz::consumeFieldSize(data);
    }
    const bool generated = data.ConsumeBool();
    // A generated level has its rows trimmed to the bytes left before the grid text is built;
    // otherwise all the remaining bytes are the text.
    if (generated) {
        field = fuzz::fittedToInput(field, data.remaining_bytes());
    }
    const std::string text =
        generated ? fuzz::makeGridText(data, field) : data.ConsumeRemainingBytesAsString();
    // On failure this prints the reason with the text and the field, and aborts.
    auto require = [&](bool holds, std::string_view reason) {
        if (!holds) {
            fuzz::fail(reason, text, field);
        }
    };

    const std::u16string wide = testkit::widened(text);
    const LocatedGrid grid = level::locateGrid(wide);
    const std::vector<Finding> findings =
        level::checkLevel(grid, wide, field, page, 0, ::page::kSettingRanges);
    for (const Finding& f : findings) {
        require(!f.text.empty(), "a finding without a text");
        if (f.span) {
            // The length is compared with what is left after the offset, so no sum can overflow;
            // the offset was checked first.
            require(f.row == 0 && f.span->offset <= wide.size() &&
                        f.span->length <= wide.size() - f.span->offset,
                    "a finding's span outside the text, or a cell's finding with a span");
        }
        require(f.row <= grid.height(), "a finding below the field");
        // Rows and columns count from 1, with 0 meaning none, so a cell's row is found at rows[row
        // - 1].
        if (f.column > 0) {
            require(f.row > 0 && f.column <= grid.rows[f.row - 1].cells.size(),
                    "a finding's cell outside its row");
        } else if (f.row > 0) {
            // Only a Shape finding may name a row without a column.
            require(f.rule == CheckRule::Shape, "a row without a column for a cell's finding");
        }
    }
    // Even with no findings at all, the summary has some text.
    require(!level::checkSummary(findings).empty(), "an empty summary");
    if (grid.empty()) {
        // With no grid there are no cells to count, so the checks stop here.
        require(findings.empty(), "findings without a grid");
        return 0;
    }
    const Counts counts = countCodes(grid, wide);
    // NoBigBug is found exactly once when no cell counts as a big bug, and MoreThanOneBigBug
    // exactly once when more than one does.
    require(countRule(findings, CheckRule::NoBigBug) == (counts.bigBugs == 0 ? 1U : 0U),
            "no big bug reported wrongly");
    // With four cells of "30" there is one Burrows finding; with five there is none.
    require(countRule(findings, CheckRule::Burrows) == (counts.burrows < 5 ? 1U : 0U),
            "the burrows reported wrongly");
    require(countRule(findings, CheckRule::BigBugWithoutRoom) <= counts.bigBugs,
            "more big bugs without room than big bugs");
    require(countRule(findings, CheckRule::Shape) <= 2, "more than two shape findings");
    require(countRule(findings, CheckRule::MoreThanOneBigBug) == (counts.bigBugs > 1 ? 1U : 0U),
            "more than one big bug reported wrongly");
    // From 0 to 2, one for each side outside its range; 0 when no second size was given.
    const std::size_t outOfRange =
        page ? (::page::kSettingRanges.width.holds(page->width) ? 0U : 1U) +
                   (::page::kSettingRanges.height.holds(page->height) ? 0U : 1U)
             : 0U;
    require(countRule(findings, CheckRule::PageSizesOutOfRange) == outOfRange,
            "the page's sizes held against the ranges wrongly");
    return 0;
}
