/*
 * Adds the findings about the field as a whole to a shared list, in this order: the count of big
 * bugs, the count of burrows, the rows' widths and number against the settings, the field's size
 * against the page's, and the page's sizes against the ranges. Only the SizeChanged note and the
 * range checks need the page's sizes, and the ins1 callback is only asked for the SizeChanged
 * note.
 */
#include "level/check/field_findings.h"

#include "level/check/check_messages.h"

namespace level {
namespace {

namespace text = check_messages;

// With 1 to 4 burrows the field gets a note, with none an error instead, and with 5 or more
// nothing.
constexpr std::size_t kBurrowsRecommended = 5;

} // namespace

void checkWholeField(const FieldCodes& field, const LocatedGrid& grid, const FieldCheckSizes& sizes,
                     std::vector<Finding>& findings)
{
    // These findings have column 0 and row 0 unless a row is named.
    auto add = [&findings](CheckRule rule, Severity severity, std::size_t row, std::string t) {
        findings.push_back({rule, severity, row, 0, std::move(t)});
    };
    const std::size_t bigBugs = field.bigBugs();
    if (bigBugs == 0) {
        add(CheckRule::NoBigBug, Severity::Error, 0, text::noBigBug());
    } else if (bigBugs > 1) {
        // Found at the second: the first is where the level's bug most likely stands.
        const std::vector<text::BigBugPlace> named = field.namedBigBugs();
        findings.push_back({CheckRule::MoreThanOneBigBug, Severity::Warning, named[1].row,
                            named[1].column, text::moreThanOneBigBug(bigBugs, named)});
    }
    const std::size_t burrows = field.burrows();
    if (burrows == 0) {
        add(CheckRule::Burrows, Severity::Error, 0, text::noBurrow());
    } else if (burrows < kBurrowsRecommended) {
        add(CheckRule::Burrows, Severity::Note, 0, text::fewBurrows(burrows));
    }
    const page::FieldSizes& settings = sizes.settings;
    // Only the first row of another width is reported, because the loop breaks after it: rows 2
    // and 5 too short give one finding, at row 2, which is r + 1 for r = 1.
    for (std::size_t r = 0; r < field.height(); ++r) {
        if (field.width(r) != static_cast<std::size_t>(settings.width)) {
            add(CheckRule::Shape, Severity::Error, r + 1,
                text::rowOfOtherWidth(r + 1, field.width(r), settings.width));
            break;
        }
    }
    if (field.height() != static_cast<std::size_t>(settings.height)) {
        add(CheckRule::Shape, Severity::Error, 0,
            text::otherNumberOfRows(field.height(), settings.height));
    }
    // ins1 is called only inside this note, so its lookup runs only when the sizes differ.
    const std::size_t width = grid.width();
    if (sizes.page && (width != static_cast<std::size_t>(sizes.page->width) ||
                       field.height() != static_cast<std::size_t>(sizes.page->height))) {
        add(CheckRule::SizeChanged, Severity::Note, 0,
            text::sizeChanged(width, field.height(), sizes.page->width, sizes.page->height,
                              sizes.ins1()));
    }
    if (sizes.page && sizes.ranges) {
        checkPageSizes(*sizes.page, *sizes.ranges, findings);
    }
}

} // namespace level
