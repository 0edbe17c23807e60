// The level check's findings about the page around the level: the bug settings and the
// arrays besides the level.
#include "level/check/check_messages.h"
#include "level/check/diagnostic_line.h"
#include "level/check/level_check.h"
#include "level/check/level_in_text.h"
#include "testkit/level_texts.h"
#include "testkit/utf16_text.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

using level::CheckRule;
using level::Finding;
using level::Severity;

namespace {

// The grid's size and the settings passed to checkLevel alike, so the sound grid raises no size
// findings.
constexpr int kWidth = 10;
constexpr int kHeight = 8;

// A sound level of 10 x 8 in grid form, without a line break after it.
const std::string& soundGrid()
{
    // Built once on first use and shared by every case.
    static const std::string grid =
        testkit::gridForm(testkit::fieldCodes(kWidth, kHeight), kWidth, "\n");
    return grid;
}

// The comparable part of a Finding: the span's selected text stands in for its offset and length.
struct PageFound {
    CheckRule rule;
    Severity severity;
    std::string text;
    std::string spanText; // what the span selects; empty without a span

    // Defaulted equality lets EXPECT_EQ compare whole vectors of findings.
    friend bool operator==(const PageFound&, const PageFound&) = default;
    friend void PrintTo(const PageFound& f, std::ostream* os)
    {
        *os << "{rule " << static_cast<int>(f.rule) << ", severity " << static_cast<int>(f.severity)
            << ", " << f.text << " [" << f.spanText << "]}";
    }
};

// Only these four rules are about the page; findings about the grid itself are dropped.
bool aboutThePage(const Finding& f)
{
    return f.rule == CheckRule::BugCounts || f.rule == CheckRule::BugSettingText ||
           f.rule == CheckRule::OtherArrays || f.rule == CheckRule::LevelsRun;
}

// Locates the grid in the widened text, checks it against 10 x 8 with no page field sizes, and
// keeps the page findings in order.
std::vector<PageFound> pageFindings(const std::string& text)
{
    const std::u16string wide = testkit::utf16(text);
    const std::vector<Finding> findings =
        level::checkLevel(level::locateGrid(wide), wide, {kWidth, kHeight}, std::nullopt);
    std::vector<PageFound> found;
    for (const Finding& f : findings) {
        if (!aboutThePage(f)) {
            continue;
        }
        // Page findings are expected to carry row and column 0; their place is given by the span
        // instead.
        EXPECT_EQ(f.row, 0U);
        EXPECT_EQ(f.column, 0U);
        std::string selected;
        if (f.span) {
            for (const char16_t c : wide.substr(f.span->offset, f.span->length)) {
                // Narrowing each char16_t to char keeps the text exact only because the spans
                // select ASCII.
                selected += static_cast<char>(c); // the spans select ASCII
            }
        }
        found.push_back({f.rule, f.severity, f.text, selected});
    }
    return found;
}

struct PageCase {
    const char* name;
    std::string before; // the text before the grid
    std::string after;  // after it
    std::vector<PageFound> expected;

    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class PageCheck : public testing::TestWithParam<PageCase> {};

TEST_P(PageCheck, FindsWhatThePageSaysAboutTheLevel)
{
    const PageCase& c = GetParam();
    // The grid sits between before and after, so line numbers in the expected texts count the
    // lines of before first.
    EXPECT_EQ(pageFindings(c.before + soundGrid() + c.after), c.expected);
}

// The text for maxbugs=10 with Bugs.ReCreateAll(12); the span selects the 12.
const std::string kStartAboveMost =
    "Жучков в начале игры (Bugs.ReCreateAll) 12, а на поле может быть не больше 10 (maxbugs=).";
const std::string kNoBugs = "maxbugs=0: на поле не может быть ни одного жучка.";

INSTANTIATE_TEST_SUITE_P(
    Pages, PageCheck,
    testing::Values(
        PageCase{"MoreBugsAtTheStartThanOnTheField",
                 "var maxbugs=10;\nBugs.ReCreateAll( 12 );\n",
                 "",
                 {{CheckRule::BugCounts, Severity::Warning, kStartAboveMost, "12"}}},
        PageCase{"AsManyAtTheStartAsOnTheField", "maxbugs=10; Bugs.ReCreateAll(10);\n", "", {}},
        PageCase{"NoBugsOnTheField",
                 "maxbugs= 0 ;\n",
                 ";\nBugs.ReCreateAll(3);",
                 {{CheckRule::BugCounts, Severity::Warning,
                   "Жучков в начале игры (Bugs.ReCreateAll) 3, а на поле может быть не больше 0 "
                   "(maxbugs=).",
                   "3"},
                  {CheckRule::BugCounts, Severity::Warning, kNoBugs, "0"}}},
        PageCase{"SettingsWithoutNumbersAndInComments",
                 "maxbugs=;\n// Bugs.ReCreateAll(3)\n",
                 "",
                 {{CheckRule::BugSettingText, Severity::Note,
                   "Строка 1: в «maxbugs=» нет числа. Редактор пишет только поверх цифр: "
                   "впишите число вручную.",
                   "maxbugs="},
                  {CheckRule::BugSettingText, Severity::Note,
                   "Строка 2: «Bugs.ReCreateAll(…)» в комментарии: игра его не выполняет, "
                   "редактор не меняет.",
                   "Bugs.ReCreateAll("}}},
        PageCase{"OldLevelsInACommentOneNoteALine",
                 "// old: urr=array (2,1,1,4,999); urr=array (2,1,4,999);\n",
                 "",
                 {{CheckRule::OtherArrays, Severity::Note,
                   "Строка 1: «urr=array» в комментарии: игра его не читает, редактор не "
                   "трогает.",
                   "urr=array"}}},
        PageCase{"AnArrayOutsideCommentsAfterTheGrid",
                 "\n",
                 ";\n\nurr=array (2,1,4,999);",
                 {{CheckRule::LevelsRun, Severity::Warning,
                   "Уровней «urr=array» вне комментариев и строк больше одного, в строках 2 и "
                   "11: игра оставит тот, что выполнит последним, а редактор правит первый, в "
                   "строке 2.",
                   "urr=array"},
                  {CheckRule::OtherArrays, Severity::Note,
                   "Строка 11: ещё один «urr=array» вне комментариев. Редактор его не трогает; "
                   "проверьте, какой уровень прочтёт игра.",
                   "urr=array"}}},
        // A page may write its array one row a line: "urr=array (" and the grid are one level.
        PageCase{"TheArraysOwnParenthesisAroundTheGrid",
                 "urr=array (\n",
                 ");\n",
                 {{CheckRule::OtherArrays, Severity::Note,
                   "Строка 1: ещё один «urr=array» вне комментариев. Редактор его не трогает; "
                   "проверьте, какой уровень прочтёт игра.",
                   "urr=array"}}},
        PageCase{"NothingAboutAPlainGrid", "", "", {}}),
    caseName);

// --check reads a page's array through the split, whose rows stand where the array's one
// line stood: the lines after them are named as the file has them.
TEST(PageCheck, NamesTheLinesOfTheFileTheSplitRead)
{
    const std::string page = "var poleLen=10; var poleVs=8;\n" +
                             testkit::arrayForm(testkit::fieldCodes(kWidth, kHeight)) +
                             ";\n// old: urr=array (2,1,4,999);\n";
    // Reading the level splits its single line into 8 rows, one for each row of the field.
    auto read = level::levelInText(page, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<level::LevelInText>(read));
    const level::LevelInText& found = std::get<level::LevelInText>(read);
    // One line becoming 8 rows adds 8 - 1 = 7 lines.
    EXPECT_EQ(found.linesAddedBySplit, static_cast<std::size_t>(kHeight - 1));

    // Runs the check with the given count of added lines and returns the diagnostic line of the
    // first OtherArrays finding, or an empty string if there is none.
    const auto noteOf = [&](std::size_t addedLines) {
        for (const Finding& f : level::checkLevel(found.grid, found.text, found.settings,
                                                  level::pageFieldSizes(found.text), addedLines)) {
            if (f.rule == CheckRule::OtherArrays) {
                return level::diagnosticLine("game1.htm", f);
            }
        }
        return std::string();
    };
    EXPECT_EQ(noteOf(found.linesAddedBySplit),
              "game1.htm: note: Строка 3: «urr=array» в комментарии: игра его не читает, "
              "редактор не трогает.");
    EXPECT_EQ(noteOf(0), "game1.htm: note: Строка 10: «urr=array» в комментарии: игра его не "
                         "читает, редактор не трогает.");
}

// ---------------------------------------------------------------------------------------
// More than one level the game runs, in a page read as --check reads it: the split takes
// the first "urr=array" outside comments, the game keeps the last one it runs.

struct RunCase {
    const char* name;
    std::string script; // the page's script after its poleLen and poleVs
    std::vector<std::string> warnings;

    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class LevelsRun : public testing::TestWithParam<RunCase> {};

// The warnings about the levels run, as --check finds them.
std::vector<std::string> levelsRunIn(const std::string& script)
{
    const std::string page =
        "<html>\n<script>\nvar poleLen=10; var poleVs=8;\n" + script + "</script>\n</html>\n";
    // Either a NoLevel, whose findings are used as they stand, or a level that is then checked
    // with the split's added lines.
    const auto read = level::levelInText(page, std::nullopt);
    std::vector<Finding> findings;
    if (const auto* none = std::get_if<level::NoLevel>(&read)) {
        findings = none->findings;
    } else {
        const auto& found = std::get<level::LevelInText>(read);
        findings = level::checkLevel(found.grid, found.text, found.settings,
                                     level::pageFieldSizes(found.text), found.linesAddedBySplit);
    }
    std::vector<std::string> warnings;
    for (const Finding& f : findings) {
        if (f.rule == CheckRule::LevelsRun) {
            // Every LevelsRun finding must be a warning, wherever it comes from.
            EXPECT_EQ(f.severity, Severity::Warning);
            warnings.push_back(f.text);
        }
    }
    return warnings;
}

TEST_P(LevelsRun, AreNamedByTheirLines)
{
    EXPECT_EQ(levelsRunIn(GetParam().script), GetParam().warnings);
}

// The level the game reads, and an old one: another field of the same size, or of a height
// the page no longer has.
const std::string kLevel = testkit::arrayForm(testkit::fieldCodes(kWidth, kHeight)) + ";\n";
// A blank field of the same size, so both levels would be read as the same shape.
const std::string kOld = testkit::arrayForm(testkit::blankCodes(kWidth, kHeight)) + ";\n";
// Only 7 rows high, yet it is still counted as a level the game runs, as the OldOfAnotherHeight
// case shows.
const std::string kOldOfAnotherHeight =
    testkit::arrayForm(testkit::blankCodes(kWidth, kHeight - 1)) + ";\n";

// The expected warning, built by the same message function from the levels' lines and the edited
// one's line.
std::string levelsRun(std::vector<std::size_t> lines, std::size_t edited)
{
    return level::check_messages::levelsRun(lines, edited);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LevelsRun,
    testing::Values(RunCase{"OneLevel", kLevel, {}},
                    // The script engine reads "<!--" and "-->" as comments of their own line only.
                    RunCase{"OldBetweenHtmlCommentMarksBefore",
                            "<!--\n" + kOld + "-->\n" + kLevel,
                            {levelsRun({5, 7}, 5)}},
                    RunCase{"OldBetweenHtmlCommentMarksAfter",
                            kLevel + "<!--\n" + kOld + "-->\n",
                            {levelsRun({4, 6}, 4)}},
                    RunCase{"TwoOldOnesBefore",
                            "<!--\n" + kOld + kOld + "-->\n" + kLevel,
                            {levelsRun({5, 6, 8}, 5)}},
                    RunCase{"OldOfAnotherHeightBeforeWhichTheSplitRefuses",
                            "<!--\n" + kOldOfAnotherHeight + "-->\n" + kLevel,
                            {levelsRun({5, 7}, 5)}},
                    RunCase{"OldInALineComment", "// " + kOld + kLevel, {}},
                    RunCase{"OldInABlockComment", "/*\n" + kOld + "*/\n" + kLevel, {}},
                    RunCase{"OldOnAnHtmlCommentsLine", "<!-- " + kOld + kLevel, {}},
                    RunCase{"OldInAString",
                            kLevel + "var old = '" +
                                testkit::arrayForm(testkit::blankCodes(kWidth, kHeight)) + "';\n",
                            {}}),
    caseName);

TEST(LevelsRun, SayWhichOneTheEditorEdits)
{
    EXPECT_EQ(levelsRun({5, 7}, 5),
              "Уровней «urr=array» вне комментариев и строк больше одного, в строках 5 и 7: "
              "игра оставит тот, что выполнит последним, а редактор правит первый, в строке 5.");
    EXPECT_EQ(levelsRun({3, 9, 12}, 9),
              "Уровней «urr=array» вне комментариев и строк больше одного, в строках 3, 9 и 12: "
              "игра оставит тот, что выполнит последним, а редактор правит тот, что в строке 9.");
}

// 150 commented arrays give 101 findings: 100 notes of their own, then one count of the 150 - 100
// = 50 left.
TEST(PageCheck, AHeapOfArraysEndsWithACount)
{
    std::string after = "\n";
    for (int i = 0; i < 150; ++i) {
        after += "// urr=array\n";
    }
    const std::vector<PageFound> found = pageFindings(soundGrid() + after);
    ASSERT_EQ(found.size(), 101U);
    EXPECT_EQ(found.back().text, "И ещё 50 «urr=array» в тексте.");
    // The closing count selects no text, so its span text is empty.
    EXPECT_EQ(found.back().spanText, "");
}

} // namespace
