/*
 * Summarizes a page for a listing: its title, whether it holds a level, its field size, its bug
 * settings and its findings counted by severity. Where levelInText finds a level, everything comes
 * from that level. Otherwise the page is converted to UTF-16 and read again for its sizes and
 * bugs, and reasonFor picks the message that explains why there is no level.
 */
#include "level/page_level/page_summary.h"

#include "level/check/check_messages.h"
#include "level/grid/located_grid.h"
#include "level/page_level/bug_settings.h"
#include "level/page_level/level_arrays.h"
#include "page/page_title.h"
#include "strutil/utf16.h"

#include <algorithm>

namespace level {
namespace {

void count(const std::vector<Finding>& findings, PageSummary& summary)
{
    const auto of = [&findings](Severity severity) {
        return static_cast<std::size_t>(
            std::count_if(findings.begin(), findings.end(),
                          [severity](const Finding& f) { return f.severity == severity; }));
    };
    summary.errors = of(Severity::Error);
    summary.warnings = of(Severity::Warning);
    summary.notes = of(Severity::Note);
}

void readBugs(std::u16string_view text, PageSummary& summary)
{
    const BugSettings bugs = readBugSettings(text);
    // Only the values of the two bug settings are kept.
    summary.mostBugs = bugs.mostOnField.value;
    summary.bugsAtStart = bugs.atStart.value;
}

// Why a page without a level the map draws has none, in a page's words.
std::string reasonFor(const NoLevel& none, std::u16string_view text,
                      const std::optional<page::FieldSizes>& sizes)
{
    if (!none.findings.empty()) {
        return none.reason; // the split's own message
    }
    // With neither a located grid nor an array start outside comments, the page holds no level at
    // all.
    if (locateGrid(text).empty() && levelArrayStart(text) == kNoArray) {
        return check_messages::pageWithoutLevel();
    }
    // With sizes known, the reason from levelInText stands; without them, the missing size is the
    // reason.
    return sizes ? none.reason : check_messages::pageWithoutFieldSize();
}

} // namespace

SummarizedPage summarizePage(const std::string& text)
{
    SummarizedPage page;
    PageSummary& summary = page.summary;
    summary.title = page::pageTitle(text);
    auto read = levelInText(text, std::nullopt);
    if (auto* found = std::get_if<LevelInText>(&read)) {
        summary.holdsLevel = true;
        summary.size = found->settings;
        readBugs(found->text, summary);
        count(checkLevelInText(*found), summary);
        page.level = std::move(*found);
        return page;
    }
    const NoLevel& none = std::get<NoLevel>(read);
    // text is UTF-8, while pageFieldSizes, reasonFor and readBugs read UTF-16.
    const std::u16string units = strutil::utf16FromUtf8(text);
    summary.size = pageFieldSizes(units);
    // A NoLevel that carries findings still counts as holding a level, and those findings are
    // counted below.
    summary.holdsLevel = !none.findings.empty();
    summary.reason = reasonFor(none, units, summary.size);
    readBugs(units, summary);
    count(none.findings, summary);
    return page;
}

} // namespace level
