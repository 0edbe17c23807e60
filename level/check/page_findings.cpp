/*
 * Checks the page's text around the grid: the two bug settings against each other, notes on how
 * they are written, more than one level the game runs, and other arrays on the page. checkPage
 * runs these in that order, appending to the shared list, with line numbers turned into the file's
 * by LineNaming. opensGrid lets both the run check and the array check leave out the array whose
 * parenthesis holds the grid itself.
 */
#include "level/check/page_findings.h"

#include "level/check/check_messages.h"
#include "level/markers.h"
#include "level/page_level/bug_setting_texts.h"
#include "level/page_level/bug_settings.h"
#include "level/page_level/level_arrays.h"

#include <algorithm>

namespace level {
namespace {

void checkBugNumbers(const BugSettings& bugs, std::vector<Finding>& findings)
{
    const BugSettingRead& most = bugs.mostOnField;
    const BugSettingRead& start = bugs.atStart;
    // Both values must be read. With at most 10 and at start 12, the warning points at the start
    // setting's digits.
    if (most.value && start.value && *start.value > *most.value) {
        findings.push_back({CheckRule::BugCounts, Severity::Warning, 0, 0,
                            bug_texts::startAboveMost(*start.value, *most.value), start.digits});
    }
    // An optional with no value compares unequal to 0, so a missing setting gives no warning.
    if (most.value == 0) {
        findings.push_back({CheckRule::BugCounts, Severity::Warning, 0, 0,
                            bug_texts::noBugsOnField(), most.digits});
    }
}

void checkBugNotes(const BugSettingRead& read, LineNaming lines, std::vector<Finding>& findings)
{
    for (const BugNote& note : read.notes) {
        findings.push_back({CheckRule::BugSettingText, Severity::Note, 0, 0,
                            bug_texts::note(read.setting, note, lines.named(note.line),
                                            lines.named(note.firstLine)),
                            note.span});
    }
}

bool opensGrid(std::u16string_view text, const ArrayMention& array, const LocatedGrid& grid);

// One note a line: the level is the grid, so the array start the split would take is one
// besides it too, unless it is the level itself, read in array form.
void checkArrays(std::u16string_view text, const LocatedGrid& grid, LineNaming lines,
                 std::vector<Finding>& findings)
{
    const PageArrays arrays = pageArrays(text);
    std::vector<ArrayMention> mentions;
    mentions.reserve(arrays.others.size() + 1);
    if (arrays.start != kNoArray) {
        mentions.push_back({arrays.start, arrays.startLine, false});
    }
    mentions.insert(mentions.end(), arrays.others.begin(), arrays.others.end());
    // The array start and the others are merged and sorted by offset, so the notes come in text
    // order.
    std::sort(mentions.begin(), mentions.end(),
              [](const ArrayMention& a, const ArrayMention& b) { return a.offset < b.offset; });
    std::size_t lastLine = 0;
    for (const ArrayMention& mention : mentions) {
        // Only one note per line is given. An array opening the grid in array form is the level
        // itself, so it is skipped without setting lastLine.
        if (mention.line == lastLine || (grid.arrayForm && opensGrid(text, mention, grid))) {
            continue;
        }
        lastLine = mention.line;
        findings.push_back(
            {CheckRule::OtherArrays, Severity::Note, 0, 0,
             check_messages::otherArray(lines.named(mention.line), mention.inComment),
             TextSpan{mention.offset, markers::kArrayName.size()}});
    }
    // Mentions beyond those listed in others are summed into one note without a span.
    if (arrays.otherCount > arrays.others.size()) {
        findings.push_back({CheckRule::OtherArrays, Severity::Note, 0, 0,
                            check_messages::moreArrays(arrays.otherCount - arrays.others.size()),
                            std::nullopt});
    }
}

constexpr bool isBlankAroundGrid(char16_t c) noexcept
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u2029';
}

// Whether array is "urr=array (" with nothing but blanks between it and the grid's first
// cell: the page writes its level one row a line inside the array's parenthesis.
bool opensGrid(std::u16string_view text, const ArrayMention& array, const LocatedGrid& grid)
{
    const std::size_t first = textOffset(grid, {0, 0});
    // An array after the grid's first cell, or a grid with no offset, cannot open it.
    if (first == kNoOffset || first < array.offset) {
        return false;
    }
    std::size_t at = array.offset + markers::kArrayName.size();
    while (at < first && isBlankAroundGrid(text[at])) {
        ++at;
    }
    // The first non-blank unit after the array's name must be the opening parenthesis.
    if (at >= first || text[at] != u'(') {
        return false;
    }
    ++at;
    while (at < first && isBlankAroundGrid(text[at])) {
        ++at;
    }
    // The check is true only where nothing but blanks separates the parenthesis from the first
    // cell.
    return at == first;
}

} // namespace

void checkLevelsRun(const std::vector<ArrayMention>& run, std::size_t gridLine, LineNaming lines,
                    std::vector<Finding>& findings)
{
    // The grid counts as one more level when gridLine is above 0. checkPage always passes the
    // grid's first line plus 1.
    const std::size_t levels = run.size() + (gridLine > 0 ? 1 : 0);
    if (levels < 2) {
        return;
    }
    std::vector<std::size_t> named;
    named.reserve(levels);
    for (const ArrayMention& array : run) {
        named.push_back(lines.named(array.line));
    }
    // The level named as edited is the grid's line, or with no grid the first run array's line.
    const std::size_t edited = gridLine > 0 ? lines.named(gridLine) : named.front();
    if (gridLine > 0) {
        named.push_back(edited);
    }
    std::sort(named.begin(), named.end());
    // Sorting and removing duplicates keeps a grid line that equals a run array's line from being
    // listed twice.
    named.erase(std::unique(named.begin(), named.end()), named.end());
    findings.push_back({CheckRule::LevelsRun, Severity::Warning, 0, 0,
                        check_messages::levelsRun(named, edited),
                        TextSpan{run.back().offset, markers::kArrayName.size()}});
}

void checkPage(std::u16string_view text, const LocatedGrid& grid, LineNaming lines,
               std::vector<Finding>& findings)
{
    const BugSettings bugs = readBugSettings(text);
    checkBugNumbers(bugs, findings);
    checkBugNotes(bugs.mostOnField, lines, findings);
    checkBugNotes(bugs.atStart, lines, findings);
    std::vector<ArrayMention> run = runArrays(text);
    // An array whose parenthesis holds the grid is the grid itself. Dropping it keeps the grid
    // from being counted twice.
    std::erase_if(run, [&](const ArrayMention& array) { return opensGrid(text, array, grid); });
    checkLevelsRun(run, grid.firstLine + 1, lines, findings);
    checkArrays(text, grid, lines, findings);
}

} // namespace level
