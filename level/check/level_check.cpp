/*
 * Runs the whole level check in the order the list keeps: field, page text, then each row's cells,
 * with one FieldCodes shared by the field and cell checks. It also provides the page-size range
 * warnings and the line counting findings by severity.
 */
#include "level/check/level_check.h"

#include "level/check/cell_findings.h"
#include "level/check/check_messages.h"
#include "level/check/field_codes.h"
#include "level/check/field_findings.h"
#include "level/check/page_findings.h"
#include "level/page_level/ins1_form.h"
#include "page/page_sizes.h"

#include <array>

namespace level {

void checkPageSizes(const page::FieldSizes& page, const page::SizeRanges& ranges,
                    std::vector<Finding>& findings)
{
    // Each size is checked on its own, so a page can get up to two warnings, with no row, column
    // or span.
    if (!ranges.width.holds(page.width)) {
        findings.push_back({CheckRule::PageSizesOutOfRange, Severity::Warning, 0, 0,
                            check_messages::pageWidthOutOfRange(page.width, ranges.width)});
    }
    if (!ranges.height.holds(page.height)) {
        findings.push_back({CheckRule::PageSizesOutOfRange, Severity::Warning, 0, 0,
                            check_messages::pageHeightOutOfRange(page.height, ranges.height)});
    }
}

std::optional<page::FieldSizes> pageFieldSizes(std::u16string_view source)
{
    return page::assignedSizes(source);
}

std::vector<Finding> checkLevel(const LocatedGrid& grid, std::u16string_view source,
                                page::FieldSizes settings, std::optional<page::FieldSizes> page,
                                std::size_t linesAddedBySplit,
                                std::optional<page::SizeRanges> ranges)
{
    std::vector<Finding> findings;
    // An empty grid gives no findings at all, not even NoBigBug.
    if (grid.empty()) {
        return findings;
    }
    const FieldCodes field(grid, source);
    checkWholeField(field, grid,
                    {settings, page, ranges, [source] { return findIns1(source).form; }}, findings);
    checkPage(source, grid, LineNaming{grid.lastLine() + 1, linesAddedBySplit}, findings);
    for (std::size_t r = 0; r < field.height(); ++r) {
        checkRowCells(field, grid, source, r, findings);
    }
    return findings;
}

std::string checkSummary(const std::vector<Finding>& findings)
{
    // The counts are indexed by Severity's value: Error 0, Warning 1, Note 2, as the enum declares
    // them.
    std::array<std::size_t, 3> counts{};
    for (const Finding& finding : findings) {
        ++counts[static_cast<std::size_t>(finding.severity)];
    }
    return check_messages::summary(counts[0], counts[1], counts[2]);
}

} // namespace level
