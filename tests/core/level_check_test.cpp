/*
 * Tests level::checkLevel, which takes the grid that locateGrid finds in a UTF-16 field text, the
 * settings' field sizes, and optionally the sizes read from the page. It returns Findings, each
 * with a rule, severity, row, column and text. The RuleCase suites keep one rule's findings
 * through foundBy and require the same result when the ASCII text is simply widened. Separate
 * tests pin the message texts, the order of findings, page-size ranges, pageFieldSizes and
 * checkSummary's counts. Rows and columns are 1-based, and row 0 with column 0 marks a finding
 * about the whole field.
 */
#include "level/check/level_check.h"
#include "testkit/utf16_text.h"
#include "tests/core/case_name.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using level::CheckRule;
using level::Finding;
using level::Severity;
using page::FieldSizes;

namespace {

// A finding without its text.
struct Found {
    Severity severity;
    std::size_t row;
    std::size_t column;

    // Defaulted equality lets EXPECT_EQ compare whole vectors of Found.
    friend bool operator==(const Found&, const Found&) = default;
    // The severity is printed as its integer value, so failure output needs no name table.
    friend void PrintTo(const Found& f, std::ostream* os)
    {
        *os << "{severity " << static_cast<int>(f.severity) << ", " << f.row << ", " << f.column
            << "}";
    }
};

// Short names that keep the case tables readable.
constexpr Severity kError = Severity::Error;
constexpr Severity kWarning = Severity::Warning;
constexpr Severity kNote = Severity::Note;

// Converts through testkit::utf16, so non-ASCII text such as a Russian header also reaches the
// check. page stays empty unless a case gives page sizes.
std::vector<Finding> checked(const std::string& text, FieldSizes settings,
                             std::optional<FieldSizes> page = std::nullopt)
{
    const std::u16string field = testkit::utf16(text);
    return level::checkLevel(level::locateGrid(field), field, settings, page);
}

// The findings of every rule but the edge cells', for the cases about the other rules
// whose small fields do not begin with 02 or end with 04.
std::vector<Finding> checkedButEdgeCells(const std::string& text, FieldSizes settings)
{
    std::vector<Finding> findings = checked(text, settings);
    // Removes only the EdgeCells findings; the others keep their order.
    std::erase_if(findings, [](const Finding& f) { return f.rule == CheckRule::EdgeCells; });
    return findings;
}

// Keeps the findings of one rule in their original order and drops their texts, so a case states
// only where and how severe each finding is.
std::vector<Found> foundBy(const std::vector<Finding>& findings, CheckRule rule)
{
    std::vector<Found> found;
    for (const Finding& f : findings) {
        if (f.rule == rule) {
            found.push_back({f.severity, f.row, f.column});
        }
    }
    return found;
}

// A level of 6 x 5 that works: the big bug at row 2, column 2 with its square free, five
// burrows, a big stone on the right edge.
const std::string kWorking = "02,30,30,30,30,04,\r\n"
                             "02,49,01,01,30,04,\r\n"
                             "02,01,01,01,07,08,\r\n"
                             "02,01,01,01,09,10,\r\n"
                             "02,11,24,27,45,04,999";
// The settings most cases use, matching kWorking's 6 x 5 grid.
constexpr FieldSizes k6x5{6, 5};

TEST(LevelCheck, AWorkingLevelHasNoFindings)
{
    // No findings both for the bare grid and for the grid inside page text whose own sizes match
    // the settings.
    EXPECT_EQ(checked(kWorking, k6x5), std::vector<Finding>{});
    EXPECT_EQ(
        checked("Поле\r\n" + kWorking + ";\r\nvar poleLen=6; poleVs=5;", k6x5, FieldSizes{6, 5}),
        std::vector<Finding>{});
}

TEST(LevelCheck, NothingToCheckWithoutAGrid)
{
    // This text has no "02," grid, so there is nothing to check and no finding.
    EXPECT_TRUE(checked("urr=array (2,1,4,999)", k6x5).empty());
}

// One rule's case: the text is checked with settings defaulting to 6 x 5 and no page sizes, and
// only the findings of rule are compared.
struct RuleCase {
    const char* name;
    CheckRule rule;
    std::string text;
    std::vector<Found> found;
    FieldSizes settings = k6x5;
    std::optional<FieldSizes> page = std::nullopt;

    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class LevelCheckRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(LevelCheckRuleTest, ReportsWhatTheRuleFinds)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(foundBy(checked(c.text, c.settings, c.page), c.rule), c.found);
}

TEST_P(LevelCheckRuleTest, FindsTheSameInUtf16)
{
    const RuleCase& c = GetParam();
    // Widening each char into a char16_t gives valid UTF-16 only because the cases are ASCII. The
    // result must equal the testkit::utf16 path in full, texts included.
    const std::u16string text(c.text.begin(), c.text.end()); // the cases are ASCII
    EXPECT_EQ(level::checkLevel(level::locateGrid(text), text, c.settings, c.page),
              checked(c.text, c.settings, c.page));
}

// Both 49 and 69 count as the big bug. With neither in the field there is one field-wide error.
INSTANTIATE_TEST_SUITE_P(NoBigBug, LevelCheckRuleTest,
                         testing::Values(RuleCase{"None",
                                                  CheckRule::NoBigBug,
                                                  "30,01,01,\n01,01,01,\n01,01,01,\n",
                                                  {{kError, 0, 0}},
                                                  {3, 3}},
                                         RuleCase{"FacingUp", CheckRule::NoBigBug, kWorking, {}},
                                         RuleCase{"FacingDown",
                                                  CheckRule::NoBigBug,
                                                  "69,01,01,\n01,01,01,\n01,01,01,\n",
                                                  {},
                                                  {3, 3}}),
                         caseName);

// The big bug needs the 3 x 3 square that starts at its cell and spreads right and down. The error
// is at the bug's cell when the square runs past the bottom or right edge, holds a wall, holds 30,
// or meets a short row. A second bug inside the first one's square makes only the first one fail.
INSTANTIATE_TEST_SUITE_P(
    BigBugWithoutRoom, LevelCheckRuleTest,
    testing::Values(RuleCase{"OnTheLastButTwoRowWithRoom",
                             CheckRule::BigBugWithoutRoom,
                             "02,30,04,04,\n02,49,01,01,\n02,01,01,01,\n02,01,01,01,\n",
                             {},
                             {4, 4}},
                    RuleCase{"OnTheLastButOneRow",
                             CheckRule::BigBugWithoutRoom,
                             "02,01,01,01,\n02,01,01,01,\n02,49,01,01,\n02,01,01,01,\n",
                             {{kError, 3, 2}},
                             {4, 4}},
                    RuleCase{"OnTheLastButOneColumn",
                             CheckRule::BigBugWithoutRoom,
                             "02,01,49,01,\n02,01,01,01,\n02,01,01,01,\n",
                             {{kError, 1, 3}},
                             {4, 3}},
                    RuleCase{"WallInTheSquare",
                             CheckRule::BigBugWithoutRoom,
                             "49,01,01,\n01,01,01,\n01,01,02,\n",
                             {{kError, 1, 1}},
                             {3, 3}},
                    RuleCase{"BurrowBesideIt",
                             CheckRule::BigBugWithoutRoom,
                             "69,30,01,\n01,01,01,\n01,01,01,\n",
                             {{kError, 1, 1}},
                             {3, 3}},
                    RuleCase{"FacingDownWithRoom",
                             CheckRule::BigBugWithoutRoom,
                             "69,01,01,30,\n01,01,01,30,\n01,01,01,30,\n",
                             {},
                             {4, 3}},
                    RuleCase{"RowBelowLostACell",
                             CheckRule::BigBugWithoutRoom,
                             "49,01,01,\n01,01,\n01,01,01,\n",
                             {{kError, 1, 1}},
                             {3, 3}},
                    RuleCase{"TwoBugsInOneSquare",
                             CheckRule::BigBugWithoutRoom,
                             "49,49,01,01,\n01,01,01,01,\n01,01,01,01,\n",
                             {{kError, 1, 1}},
                             {4, 3}}),
    caseName);

// Counts 30 only. None is an error, one to four is a note, and five or seven gives nothing; 31 and
// 32 are not counted.
INSTANTIATE_TEST_SUITE_P(
    Burrows, LevelCheckRuleTest,
    testing::Values(
        RuleCase{"None",
                 CheckRule::Burrows,
                 "49,01,01,\n01,01,01,\n01,01,01,\n",
                 {{kError, 0, 0}},
                 {3, 3}},
        RuleCase{"One",
                 CheckRule::Burrows,
                 "49,01,01,30,\n01,01,01,\n01,01,01,\n",
                 {{kNote, 0, 0}},
                 {3, 3}},
        RuleCase{"Four", CheckRule::Burrows, "30,30,\n30,30,\n", {{kNote, 0, 0}}, {2, 2}},
        RuleCase{"Five", CheckRule::Burrows, kWorking, {}},
        RuleCase{"Seven", CheckRule::Burrows, "30,30,30,30,\n30,30,30,01,\n", {}, {4, 2}},
        RuleCase{"FurtherBurrowPicturesAreNoBurrows",
                 CheckRule::Burrows,
                 "31,32,\n",
                 {{kError, 0, 0}},
                 {2, 1}}),
    caseName);

// Each of 31, 32, 33 and 44 is an error at its cell, while 30, 45 and 29 are not flagged.
INSTANTIATE_TEST_SUITE_P(
    CodesTheGameMakes, LevelCheckRuleTest,
    testing::Values(RuleCase{"EachOfThem",
                             CheckRule::CodesTheGameMakes,
                             "30,31,32,33,\n44,45,29,\n",
                             {{kError, 1, 2}, {kError, 1, 3}, {kError, 1, 4}, {kError, 2, 1}},
                             {4, 2}},
                    RuleCase{"None", CheckRule::CodesTheGameMakes, kWorking, {}}),
    caseName);

// In NoMeaning, 00, 50, 68, 70 and 99 are warnings, while 49, 69 and a one-digit 1 are not. Values
// above 99 (123, 100) are errors. Leading zeros that make a known code three or more digits long
// (007, 0001) are warnings.
INSTANTIATE_TEST_SUITE_P(
    CodesWithoutMeaning, LevelCheckRuleTest,
    testing::Values(RuleCase{"NoMeaning",
                             CheckRule::CodesWithoutMeaning,
                             "00,50,68,49,\n69,70,99,1,\n",
                             {{kWarning, 1, 1},
                              {kWarning, 1, 2},
                              {kWarning, 1, 3},
                              {kWarning, 2, 2},
                              {kWarning, 2, 3}},
                             {4, 2}},
                    RuleCase{"ThreeOrMoreDigits",
                             CheckRule::CodesWithoutMeaning,
                             "01,123,007,\n0001,01,100,\n",
                             {{kError, 1, 2}, {kWarning, 1, 3}, {kWarning, 2, 1}, {kError, 2, 3}},
                             {3, 2}}),
    caseName);

// The pictures 07 08 over 09 10, 12 13 over 14 15 and 16 17 over 18 19 must each stand as a whole
// 2 x 2 square. Every misplaced quarter is warned at its own cell. 20 to 23 and 11 are not checked
// by this rule.
INSTANTIATE_TEST_SUITE_P(
    BrokenPicture, LevelCheckRuleTest,
    testing::Values(
        RuleCase{"WholeStoneOnTheEdge", CheckRule::BrokenPicture, kWorking, {}},
        RuleCase{"WholePicturesSideBySide",
                 CheckRule::BrokenPicture,
                 "07,08,12,13,16,17,\n09,10,14,15,18,19,\n",
                 {},
                 {6, 2}},
        RuleCase{"LoneQuarter",
                 CheckRule::BrokenPicture,
                 "01,01,\n01,10,\n",
                 {{kWarning, 2, 2}},
                 {2, 2}},
        RuleCase{"OffTheLastColumn",
                 CheckRule::BrokenPicture,
                 "01,07,\n01,09,\n",
                 {{kWarning, 1, 2}, {kWarning, 2, 2}},
                 {2, 2}},
        RuleCase{"SwappedBottomQuarters",
                 CheckRule::BrokenPicture,
                 "07,08,\n10,09,\n",
                 {{kWarning, 1, 1}, {kWarning, 1, 2}, {kWarning, 2, 1}, {kWarning, 2, 2}},
                 {2, 2}},
        RuleCase{"BottomRowShifted",
                 CheckRule::BrokenPicture,
                 "07,08,01,\n01,09,10,\n",
                 {{kWarning, 1, 1}, {kWarning, 1, 2}, {kWarning, 2, 2}, {kWarning, 2, 3}},
                 {3, 2}},
        RuleCase{"PuddlesMixed",
                 CheckRule::BrokenPicture,
                 "12,13,\n18,19,\n",
                 {{kWarning, 1, 1}, {kWarning, 1, 2}, {kWarning, 2, 1}, {kWarning, 2, 2}},
                 {2, 2}},
        RuleCase{"SmallPuddlesAndSmallStones",
                 CheckRule::BrokenPicture,
                 "20,21,11,\n22,23,11,\n",
                 {},
                 {3, 2}}),
    caseName);

// Only the first row whose length differs from the width is reported, with column 0. A row count
// that differs from the height is reported as a field-wide finding after it.
INSTANTIATE_TEST_SUITE_P(
    Shape, LevelCheckRuleTest,
    testing::Values(
        RuleCase{"AsTheSettings", CheckRule::Shape, kWorking, {}},
        RuleCase{"FirstRowOfOtherWidth",
                 CheckRule::Shape,
                 "01,01,01,\n01,01,01,\n01,01,\n01,01,01,01,\n",
                 {{kError, 3, 0}},
                 {3, 4}},
        RuleCase{
            "AllRowsOfOtherWidth", CheckRule::Shape, "01,01,\n01,01,\n", {{kError, 1, 0}}, {3, 2}},
        RuleCase{"FewerRows", CheckRule::Shape, "01,01,\n01,01,\n", {{kError, 0, 0}}, {2, 3}},
        RuleCase{"MoreRowsAndOneShort",
                 CheckRule::Shape,
                 "01,01,\n01,\n01,01,\n",
                 {{kError, 2, 0}, {kError, 0, 0}},
                 {2, 2}}),
    caseName);

// A field-wide note appears only when page sizes are given and either of them differs from the
// settings.
INSTANTIATE_TEST_SUITE_P(
    SizeChanged, LevelCheckRuleTest,
    testing::Values(RuleCase{"AsThePage", CheckRule::SizeChanged, kWorking, {}, k6x5, k6x5},
                    RuleCase{"NoPageSizes", CheckRule::SizeChanged, kWorking, {}, k6x5},
                    RuleCase{"OtherWidth",
                             CheckRule::SizeChanged,
                             kWorking,
                             {{kNote, 0, 0}},
                             k6x5,
                             FieldSizes{7, 5}},
                    RuleCase{"OtherHeight",
                             CheckRule::SizeChanged,
                             kWorking,
                             {{kNote, 0, 0}},
                             k6x5,
                             FieldSizes{6, 4}}),
    caseName);

// The first cell must read exactly "02" and the last cell of the last row exactly "04", so "2",
// "002", "4" and "004" are errors. The last cell is counted from where the last row ends, even
// when that row is short, and other rows' ends are not checked.
INSTANTIATE_TEST_SUITE_P(EdgeCells, LevelCheckRuleTest,
                         testing::Values(RuleCase{"Markers", CheckRule::EdgeCells, kWorking, {}},
                                         RuleCase{"FirstCellOverwritten",
                                                  CheckRule::EdgeCells,
                                                  "06,01,04,\n02,01,04,999",
                                                  {{kError, 1, 1}},
                                                  {3, 2}},
                                         RuleCase{"LastCellOverwritten",
                                                  CheckRule::EdgeCells,
                                                  "02,01,04,\n02,01,14,999",
                                                  {{kError, 2, 3}},
                                                  {3, 2}},
                                         RuleCase{"BothAndARowShort",
                                                  CheckRule::EdgeCells,
                                                  "49,01,01,\n02,30,999",
                                                  {{kError, 1, 1}, {kError, 2, 2}},
                                                  {3, 2}},
                                         RuleCase{"OneDigitMarkers",
                                                  CheckRule::EdgeCells,
                                                  "2,01,04,\n02,01,4,999",
                                                  {{kError, 1, 1}, {kError, 2, 3}},
                                                  {3, 2}},
                                         // "002," holds "02,": the join would start there and leave
                                         // a "0" before the array.
                                         RuleCase{"MarkersWithLeadingZeros",
                                                  CheckRule::EdgeCells,
                                                  "002,01,04,\n02,01,004,999",
                                                  {{kError, 1, 1}, {kError, 2, 3}},
                                                  {3, 2}},
                                         RuleCase{"TheLastRowsLastCellOnly",
                                                  CheckRule::EdgeCells,
                                                  "02,01,06,\n02,04,999",
                                                  {},
                                                  {3, 2}}),
                         caseName);

// Judging by the message texts, 02 casts its shadow right and 03 down. A shadow that falls on a
// wall, off an edge, or into a short row's gap is a note at the wall's cell, and so is 05 in the
// top row. No note comes for a shadow that lands on a cell, for a field of only 03, for 06, for
// the two edge markers, or when the wall is written "002".
INSTANTIATE_TEST_SUITE_P(
    WallShadow, LevelCheckRuleTest,
    testing::Values(
        RuleCase{"ByTheRule", CheckRule::WallShadow, kWorking, {}},
        RuleCase{"OnAWall",
                 CheckRule::WallShadow,
                 "02,01,01,\n01,03,01,\n01,02,01,\n01,01,04,999",
                 {{kNote, 2, 2}},
                 {3, 4}},
        RuleCase{"OffTheRightEdge",
                 CheckRule::WallShadow,
                 "02,01,02,\n01,01,01,\n01,01,04,999",
                 {{kNote, 1, 3}},
                 {3, 3}},
        RuleCase{"OffTheTopEdge",
                 CheckRule::WallShadow,
                 "02,05,01,\n01,01,01,\n01,01,04,999",
                 {{kNote, 1, 2}},
                 {3, 3}},
        RuleCase{"IntoTheGapOfAShortRow",
                 CheckRule::WallShadow,
                 "02,01,01,\n01,02,\n01,01,04,999",
                 {{kNote, 2, 2}},
                 {3, 3}},
        // A designer may turn a shadow so: it falls on a cell, as the game draws.
        RuleCase{"OnACellThoughNotTheRulesSide",
                 CheckRule::WallShadow,
                 "02,01,01,\n01,04,01,\n01,01,04,999",
                 {},
                 {3, 3}},
        RuleCase{"NoSideForTheRule",
                 CheckRule::WallShadow,
                 "02,03,03,\n03,03,03,\n03,03,04,999",
                 {},
                 {3, 3}},
        RuleCase{"NoShadowAtAll",
                 CheckRule::WallShadow,
                 "02,06,01,\n01,01,01,\n01,01,04,999",
                 {},
                 {3, 3}},
        RuleCase{
            "TheFirstAndLastCells", CheckRule::WallShadow, "02,03,\n01,01,\n05,04,999", {}, {2, 3}},
        RuleCase{"ThreeDigitsMakeNoWall",
                 CheckRule::WallShadow,
                 "02,01,01,\n01,03,01,\n01,002,04,999",
                 {},
                 {3, 3}}),
    caseName);

// The warning stands at the second big bug found in row-by-row order: in ThreeOnTwoRows that is
// the 69 at row 3, column 3.
INSTANTIATE_TEST_SUITE_P(
    MoreThanOneBigBug, LevelCheckRuleTest,
    testing::Values(RuleCase{"One", CheckRule::MoreThanOneBigBug, kWorking, {}},
                    RuleCase{"UpAndDown",
                             CheckRule::MoreThanOneBigBug,
                             "49,01,01,69,01,01,\n01,01,01,01,01,01,\n01,01,01,01,01,01,\n",
                             {{kWarning, 1, 4}},
                             {6, 3}},
                    RuleCase{"ThreeOnTwoRows",
                             CheckRule::MoreThanOneBigBug,
                             "49,01,01,01,\n01,01,01,01,\n01,01,69,49,\n",
                             {{kWarning, 3, 3}},
                             {4, 3}}),
    caseName);

// The second big bug is where the warning leads; its text names every one.
TEST(LevelCheck, MoreThanOneBigBugNamesEachCell)
{
    // A 6 x 5 field with a 49 at row 2, column 2 and a 69 at row 3, column 5.
    const std::vector<Finding> two =
        checked("02,30,30,30,30,04,\r\n02,49,01,01,30,04,\r\n02,01,01,01,69,04,\r\n"
                "02,01,01,01,01,04,\r\n02,11,24,27,45,04,999",
                k6x5);
    const auto warning = std::find_if(two.begin(), two.end(), [](const Finding& f) {
        return f.rule == CheckRule::MoreThanOneBigBug;
    });
    ASSERT_NE(warning, two.end());
    // The text uses the Russian plural for the count and gives each bug's code and position.
    EXPECT_EQ(warning->text, "На поле 2 больших жука: 49 (строка 2, столбец 2) и 69 (строка 3, "
                             "столбец 5), а в уровне нужен один.");

    std::string many;
    // Eight rows, each with a 49 in column 1, in a 3 x 8 field.
    for (int row = 0; row < 8; ++row) {
        many += "49,01,01,\n";
    }
    const std::vector<Finding> eight = checked(many, {3, 8});
    const auto first = std::find_if(eight.begin(), eight.end(), [](const Finding& f) {
        return f.rule == CheckRule::MoreThanOneBigBug;
    });
    ASSERT_NE(first, eight.end());
    // Only the first five bugs are named and the rest are summed up as "и ещё 3".
    EXPECT_EQ(first->text, "На поле 8 больших жуков: 49 (строка 1, столбец 1), 49 (строка 2, "
                           "столбец 1), 49 (строка 3, столбец 1), 49 (строка 4, столбец 1), 49 "
                           "(строка 5, столбец 1) и ещё 3, а в уровне нужен один.");
    // However many bugs there are, the rule gives a single warning.
    EXPECT_EQ(
        std::count_if(eight.begin(), eight.end(),
                      [](const Finding& f) { return f.rule == CheckRule::MoreThanOneBigBug; }),
        1);
}

// One page-size case: the page's sizes, if any, and the expected texts of the range warnings in
// order.
struct RangeCase {
    const char* name;
    std::optional<FieldSizes> page;
    std::vector<std::string> texts;

    friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
};

class PageSizesRangeTest : public testing::TestWithParam<RangeCase> {};

// The page's sizes are held against the settings' ranges where the check is given them.
TEST_P(PageSizesRangeTest, WarnsOfSizesNoSettingTakes)
{
    // The grid is located once and checked twice, with and without page::kSettingRanges, to show
    // that the warning depends on the ranges being passed.
    const RangeCase& c = GetParam();
    const std::u16string text(kWorking.begin(), kWorking.end());
    const level::LocatedGrid grid = level::locateGrid(text);
    std::vector<std::string> texts;
    for (const Finding& f : level::checkLevel(grid, text, k6x5, c.page, 0, page::kSettingRanges)) {
        if (f.rule == CheckRule::PageSizesOutOfRange) {
            // A range warning is always field-wide.
            EXPECT_EQ((Found{f.severity, f.row, f.column}), (Found{kWarning, 0, 0}));
            texts.push_back(f.text);
        }
    }
    EXPECT_EQ(texts, c.texts);
    // Without the ranges argument no range warning appears, even for sizes far out of range.
    for (const Finding& f : level::checkLevel(grid, text, k6x5, c.page)) {
        EXPECT_NE(f.rule, CheckRule::PageSizesOutOfRange) << "without ranges";
    }
}

// Per the texts, widths run from 60 to 230 and heights from 34 to 150, bounds included. When both
// are out of range there are two warnings, width first.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PageSizesRangeTest,
    testing::Values(
        RangeCase{"NoPageSizes", std::nullopt, {}}, RangeCase{"Smallest", FieldSizes{60, 34}, {}},
        RangeCase{"Largest", FieldSizes{230, 150}, {}},
        RangeCase{"WidthAbove",
                  FieldSizes{500, 40},
                  {"На странице poleLen=500, а ширина поля в настройках бывает от 60 до 230: "
                   "настройки такую не возьмут, а разбивка, склейка и проверка поля идут по "
                   "настройкам."}},
        RangeCase{"HeightBelow",
                  FieldSizes{80, 33},
                  {"На странице poleVs=33, а высота поля в настройках бывает от 34 до 150: "
                   "настройки такую не возьмут, а разбивка, склейка и проверка поля идут по "
                   "настройкам."}},
        RangeCase{"Both",
                  FieldSizes{59, 151},
                  {"На странице poleLen=59, а ширина поля в настройках бывает от 60 до 230: "
                   "настройки такую не возьмут, а разбивка, склейка и проверка поля идут по "
                   "настройкам.",
                   "На странице poleVs=151, а высота поля в настройках бывает от 34 до 150: "
                   "настройки такую не возьмут, а разбивка, склейка и проверка поля идут по "
                   "настройкам."}}),
    caseName);

TEST(LevelCheck, WallShadowNoteGivesTheRulesCode)
{
    // The 02 in the top right corner casts off the right edge, and the 03 at row 2 casts onto the
    // 02 below it.
    const std::vector<Finding> findings =
        checked("02,01,02,\n01,03,01,\n01,02,01,\n01,01,04,999", {3, 4});
    std::vector<std::string> texts;
    for (const Finding& f : findings) {
        if (f.rule == CheckRule::WallShadow) {
            texts.push_back(f.text);
        }
    }
    ASSERT_EQ(texts.size(), 2U);
    // Each note gives the code that the rule expects on that side, and the notes come in row
    // order.
    EXPECT_EQ(texts[0], "Тень стены 02 падает за край поля; по правилу здесь 03 - тень вниз.");
    EXPECT_EQ(texts[1], "Тень стены 03 падает на стену; по правилу здесь 02 - тень вправо.");
}

TEST(LevelCheck, EdgeCellsNameTheCellAndWhy)
{
    // A 2 x 2 field with no big bug and two 30s, whose first cell is 06 and whose last cell is
    // written 4.
    const std::vector<Finding> findings = checked("06,30,\n30,4,999", {2, 2});
    const std::vector<Found> edges = foundBy(findings, CheckRule::EdgeCells);
    ASSERT_EQ(edges.size(), 2U);
    std::vector<std::string> texts;
    for (const Finding& f : findings) {
        if (f.rule == CheckRule::EdgeCells) {
            texts.push_back(f.text);
        }
    }
    // The cell is quoted exactly as written, so a one-digit 4 appears as «4».
    EXPECT_EQ(texts[0], "В первой клетке поля стоит «06», а должно стоять 02: иначе склейка и "
                        "разбивка не найдут уровень.");
    EXPECT_EQ(texts[1], "В последней клетке поля стоит «4», а должно стоять 04: иначе склейка и "
                        "разбивка не найдут уровень.");
    // After the two about the whole field, the first cell's comes first.
    ASSERT_EQ(findings.size(), 4U);
    EXPECT_EQ(findings[2].rule, CheckRule::EdgeCells);
    EXPECT_EQ(findings[2].row, 1U);
}

TEST(LevelCheck, FieldWideFindingsComeFirstThenCellsRowByRow)
{
    // A 2 x 3 field whose second row is short and which has fewer rows than the height.
    const std::vector<Finding> findings = checkedButEdgeCells("01,50,\n33,\n", {2, 3});
    ASSERT_EQ(findings.size(), 6U);
    // Field-wide rules come first, the Shape row finding before the Shape row-count one, then the
    // cells: 50 at row 1 and 33 at row 2.
    const std::vector<CheckRule> rules = {CheckRule::NoBigBug,
                                          CheckRule::Burrows,
                                          CheckRule::Shape,
                                          CheckRule::Shape,
                                          CheckRule::CodesWithoutMeaning,
                                          CheckRule::CodesTheGameMakes};
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(findings[i].rule, rules[i]) << i;
    }
}

TEST(LevelCheck, TextsNameWhatToDo)
{
    // The two findings before the Shape ones are field-wide, so the row finding is at index 2 and
    // the row-count one at index 3.
    const std::vector<Finding> shape = checkedButEdgeCells("01,01,\n01,\n", {2, 3});
    EXPECT_EQ(foundBy(shape, CheckRule::Shape).size(), 2U);
    EXPECT_EQ(shape[2].text, "Строка 2: 1 клетка, а ширина поля в настройках 2. Клетки "
                             "следующих строк сдвинуты, и склейка этого не заметит, если общее "
                             "число клеток сойдётся.");
    EXPECT_EQ(shape[3].text, "На поле 2 строки, а высота поля в настройках 3.");

    const std::vector<Finding> burrows =
        checkedButEdgeCells("49,01,01,30,\n01,01,01,30,\n01,01,01,01,\n", {4, 3});
    ASSERT_EQ(burrows.size(), 1U);
    EXPECT_EQ(burrows[0].text, "На поле 2 норки (30); лучше поставить штук 5.");

    const std::vector<Finding> cells = checkedButEdgeCells("31,35,123,\n", {3, 1});
    // Two field-wide findings, then 31 and 35 as codes the game makes, then 123 as a value above
    // 99.
    ASSERT_EQ(cells.size(), 5U);
    EXPECT_EQ(cells[2].text, "Число 31 - служебная картинка норки: её ставит только сама игра, "
                             "вставлять её в поле нельзя.");
    EXPECT_EQ(cells[3].text,
              "Число 35 - живой жучок: игра создаёт жучков сама, вставлять их в поле нельзя.");
    EXPECT_EQ(
        cells[4].text,
        "В клетке «123» число больше 99: склейка его не примет (значения поля - от 0 до 99).");

    const std::vector<Finding> stone =
        checkedButEdgeCells("49,01,01,30,30,\n01,01,01,30,30,\n01,01,01,30,08,\n", {5, 3});
    ASSERT_EQ(stone.size(), 1U);
    EXPECT_EQ(stone[0].text, "Картинка 8 большого камня не на своём месте: все четыре картинки "
                             "стоят квадратом 7 8 над 9 10.");
}

// The join writes "0049" as 49, so the game gets its big bug and burrow.
TEST(LevelCheck, LeadingZerosAreReadAsTheJoinWritesThem)
{
    // "0049" is read as 49, so no NoBigBug error appears. "030" counts as a burrow (one, hence the
    // note) and still blocks the bug's square.
    const std::vector<Finding> findings =
        checkedButEdgeCells("0049,01,01,\n01,01,01,\n01,01,030,\n", {3, 3});
    ASSERT_EQ(findings.size(), 4U);
    // The order is field-wide first, then at row 1, column 1 the zeros warning before the room
    // error, then the zeros warning at row 3, column 3.
    EXPECT_EQ(findings[0].rule, CheckRule::Burrows);
    EXPECT_EQ(findings[0].severity, kNote);
    EXPECT_EQ(findings[1].rule, CheckRule::CodesWithoutMeaning);
    EXPECT_EQ(findings[1].text,
              "В клетке «0049» лишние нули: склейка запишет 49, но сетка и карта не узнают в ней "
              "код.");
    EXPECT_EQ(findings[2].rule, CheckRule::BigBugWithoutRoom) << "030 is no free space";
    EXPECT_EQ(findings[3].rule, CheckRule::CodesWithoutMeaning);
    EXPECT_EQ((Found{findings[3].severity, findings[3].row, findings[3].column}),
              (Found{kWarning, 3, 3}));
}

TEST(LevelCheck, SizeChangedNamesTheImageRowOnlyForAnotherWidth)
{
    // Only the height differs, so the text asks for both sizes but says nothing of ins1().
    const std::vector<Finding> height = checked(kWorking, k6x5, FieldSizes{6, 9});
    ASSERT_EQ(height.size(), 1U);
    EXPECT_EQ(height[0].text, "Размер поля 6 x 5, а на странице poleLen=6, poleVs=9: впишите в "
                              "game1.htm poleLen=6 и poleVs=5.");
    // The width differs, so the text adds that ins1() must be replaced too.
    const std::vector<Finding> width = checked(kWorking, k6x5, FieldSizes{113, 5});
    ASSERT_EQ(width.size(), 1U);
    EXPECT_EQ(width[0].text,
              "Размер поля 6 x 5, а на странице poleLen=113, poleVs=5: впишите в game1.htm "
              "poleLen=6 и poleVs=5. Ширина изменилась, поэтому замените и функцию ins1() - её "
              "пишет кнопка «Сгенерировать теги img».");
}

TEST(LevelCheck, SizeChangedSaysToReplaceAnIns1OfAnotherFormByHand)
{
    // A page whose ins1() has another form makes the text ask for the function to be replaced by
    // hand.
    const std::string page = "function ins1() { for (i = 0; i < poleLen; i++) draw(i); }\n";
    const std::vector<Finding> width = checked(page + kWorking, k6x5, FieldSizes{113, 5});
    ASSERT_EQ(width.size(), 1U);
    EXPECT_EQ(width[0].text,
              "Размер поля 6 x 5, а на странице poleLen=113, poleVs=5: впишите в game1.htm "
              "poleLen=6 и poleVs=5. Ширина изменилась, а функция ins1() на странице написана "
              "не так, как её пишет кнопка «Сгенерировать теги img», и редактор её не меняет: "
              "замените её вручную.");
}

struct PageCase {
    const char* name;
    std::string text;
    std::optional<FieldSizes> sizes;

    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class PageFieldSizesTest : public testing::TestWithParam<PageCase> {};

// The page sizes come from poleLen and poleVs, and both must read as numbers for any result.
TEST_P(PageFieldSizesTest, ReadsBothAssignments)
{
    EXPECT_EQ(level::pageFieldSizes(testkit::utf16(GetParam().text)), GetParam().sizes);
    // The cases are ASCII, so each byte is one UTF-16 unit.
    const std::u16string utf16(GetParam().text.begin(), GetParam().text.end());
    // The narrow-to-UTF-16 widening and the testkit conversion must agree.
    EXPECT_EQ(level::pageFieldSizes(utf16), GetParam().sizes);
}

// Names match only as whole words, and blanks or a tab may surround the =. A number too large to
// read gives no result. In FirstAssignmentOnly the first poleLen followed by = reads no number, so
// the later poleLen=70 does not help.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageFieldSizesTest,
    testing::Values(PageCase{"Both", "var poleLen=113;\nvar poleVs = 54;", FieldSizes{113, 54}},
                    PageCase{"WidthOnly", "poleLen=113;", std::nullopt},
                    PageCase{"NotANumber", "poleLen=w; poleVs=54;", std::nullopt},
                    PageCase{"TooLargeForANumber", "poleLen=99999999999; poleVs=54;", std::nullopt},
                    PageCase{"None", "02,01,04,999", std::nullopt},
                    PageCase{"NamesAreWholeWords",
                             "mypoleLen=1; poleLen2=2; poleLen = 60 ;poleVs=\t34",
                             FieldSizes{60, 34}},
                    PageCase{"FirstAssignmentOnly", "poleLen==5; poleLen=x; poleLen=70; poleVs=40",
                             std::nullopt}),
    caseName);

// Counts of findings per severity and the summary they must give.
struct SummaryCase {
    std::size_t errors;
    std::size_t warnings;
    std::size_t notes;
    std::string summary;
};

class CheckSummaryTest : public testing::TestWithParam<SummaryCase> {};

// Only the severities count toward the summary; the rules, cells and empty texts are fillers.
TEST_P(CheckSummaryTest, CountsInRussianPluralForms)
{
    const SummaryCase& c = GetParam();
    std::vector<Finding> findings;
    findings.insert(findings.end(), c.errors, Finding{CheckRule::Shape, kError, 0, 0, ""});
    findings.insert(findings.end(), c.warnings,
                    Finding{CheckRule::BrokenPicture, kWarning, 1, 1, ""});
    findings.insert(findings.end(), c.notes, Finding{CheckRule::Burrows, kNote, 0, 0, ""});
    EXPECT_EQ(level::checkSummary(findings), c.summary);
}

// Parts come in the order errors, warnings, notes, and zero counts are left out. Russian plurals:
// 1, 21 and 101 take the singular; 2 to 4 and 22 the few form; 5, 11 to 14, 25, 111 and 112 the
// many form. No caseName is passed, so the cases carry numbered names.
INSTANTIATE_TEST_SUITE_P(
    Counts, CheckSummaryTest,
    testing::Values(SummaryCase{0, 0, 0, "Замечаний нет"},
                    SummaryCase{2, 1, 1, "2 ошибки, 1 предупреждение, 1 замечание"},
                    SummaryCase{1, 0, 0, "1 ошибка"}, SummaryCase{4, 0, 0, "4 ошибки"},
                    SummaryCase{5, 0, 0, "5 ошибок"}, SummaryCase{11, 0, 0, "11 ошибок"},
                    SummaryCase{12, 0, 0, "12 ошибок"}, SummaryCase{14, 0, 0, "14 ошибок"},
                    SummaryCase{21, 0, 0, "21 ошибка"}, SummaryCase{22, 0, 0, "22 ошибки"},
                    SummaryCase{25, 0, 0, "25 ошибок"}, SummaryCase{101, 0, 0, "101 ошибка"},
                    SummaryCase{111, 0, 0, "111 ошибок"}, SummaryCase{112, 0, 0, "112 ошибок"},
                    SummaryCase{0, 3, 0, "3 предупреждения"}, SummaryCase{0, 0, 5, "5 замечаний"},
                    SummaryCase{0, 2, 21, "2 предупреждения, 21 замечание"},
                    SummaryCase{1, 0, 12, "1 ошибка, 12 замечаний"}));

} // namespace
