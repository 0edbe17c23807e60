/*
 * Tests the wall shadow rule on level grids held as UTF-16 text. A wall's code, 02 to 06 written
 * with one or two digits, must match what the rule derives from its neighbours and the field
 * edges. Each case widens a UTF-8 grid, finds its cells with locateGrid, and gets edits from
 * setWallShadows; the test then applies them to the UTF-8 text with region_kit::applied. A second
 * run on the result must give no edits. An optional CellArea limits which cells change, while
 * neighbours are still read from the whole field. paintRuleWalls turns listed cells into walls and
 * sets their shadows and their neighbours' in one list of edits. shadowsSet gives the Russian
 * status text.
 */
#include "level/commands/blank_level.h"
#include "level/commands/messages.h"
#include "level/field/wall_shadows.h"
#include "tests/core/case_name.h"
#include "tests/core/region_kit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using level::CellArea;
using level::CellPosition;

namespace {

struct ShadowCase {
    const char* name;
    std::string text;
    std::string result;
    std::size_t changed;
    std::optional<CellArea> area = std::nullopt;

    friend void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }
};

class WallShadowsTest : public testing::TestWithParam<ShadowCase> {};

TEST_P(WallShadowsTest, GivesEveryWallTheRulesCode)
{
    const ShadowCase& c = GetParam();
    // The edits found in the widened text are applied to the original UTF-8 text to get the
    // result.
    const std::u16string text = region_kit::widened(c.text);
    const auto edits = level::setWallShadows(level::locateGrid(text), c.area, text);
    EXPECT_EQ(region_kit::applied(c.text, edits), c.result);
    // Walls that already carry the right code give no edit, so the count equals the number of
    // changed cells.
    EXPECT_EQ(edits.size(), c.changed) << "one edit a changed cell";
    const std::u16string after = region_kit::widened(c.result);
    // The result must already follow the rule, so a second run finds nothing to change.
    EXPECT_TRUE(level::setWallShadows(level::locateGrid(after), c.area, after).empty());
}

// A missing neighbour in a short row is treated like the field edge. A one-digit wall that already
// follows the rule keeps its single digit, while one that changes is written with two digits. A
// three-digit 002 is no wall. The first and last cells are never rewritten, even when their
// markers are wrong. In the selection cases, the area {1,0} to {1,1} covers row 1, columns 0 and
// 1, and {1,3} to {2,3} covers column 3 of rows 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Rule, WallShadowsTest,
    testing::Values(
        ShadowCase{"Right", "02,01,01,01,\n01,06,01,01,\n01,01,01,04,999",
                   "02,01,01,01,\n01,02,01,01,\n01,01,01,04,999", 1},
        ShadowCase{"DownWhereAWallStandsRight", "02,01,01,01,\n01,06,06,01,\n01,01,01,04,999",
                   "02,01,01,01,\n01,03,02,01,\n01,01,01,04,999", 2},
        ShadowCase{"LeftOnTheRightEdge", "02,01,01,\n01,01,06,\n01,01,04,999",
                   "02,01,01,\n01,01,04,\n01,01,04,999", 1},
        ShadowCase{"UpInTheBottomLeftCorner", "02,01,01,\n01,01,01,\n06,06,04,999",
                   "02,01,01,\n01,01,01,\n05,05,04,999", 2},
        ShadowCase{"DownInTheTopRightCorner", "02,01,02,\n01,01,01,\n01,01,04,999",
                   "02,01,03,\n01,01,01,\n01,01,04,999", 1},
        ShadowCase{"NoneAmongWalls", "02,03,03,\n03,03,03,\n03,03,04,999",
                   "02,06,06,\n06,06,06,\n06,06,04,999", 7},
        ShadowCase{"AShortRowLacksItsNeighbour", "02,01,01,\n01,06,\n01,01,04,999",
                   "02,01,01,\n01,03,\n01,01,04,999", 1},
        ShadowCase{"AShortRowBelowLacksTheCellUnder", "02,01,06,\n01,01,\n01,01,04,999",
                   "02,01,04,\n01,01,\n01,01,04,999", 1},
        // The rule would give both 06; the markers stay, wrong or not.
        ShadowCase{"FirstAndLastCellsKept", "02,02,\n04,04,999", "02,06,\n06,04,999", 2},
        ShadowCase{"BrokenMarkersKeptToo", "06,01,\n01,06,999", "06,01,\n01,06,999", 0},
        ShadowCase{"OneDigitWalls", "02,01,01,01,\n01,2,01,01,\n01,6,01,01,\n01,01,01,04,999",
                   "02,01,01,01,\n01,2,01,01,\n01,02,01,01,\n01,01,01,04,999", 1},
        ShadowCase{"ThreeDigitsMakeNoWall", "02,01,01,\n01,06,002,\n01,01,04,999",
                   "02,01,01,\n01,02,002,\n01,01,04,999", 1},
        ShadowCase{"ASelectionReadsItsNeighboursFromTheField",
                   "02,01,01,01,\n01,06,06,01,\n01,06,01,04,999",
                   "02,01,01,01,\n01,04,06,01,\n01,06,01,04,999", 1, CellArea{{1, 0}, {1, 1}}},
        ShadowCase{"ASelectionWithoutWalls", "02,01,01,01,\n01,06,06,01,\n01,01,01,04,999",
                   "02,01,01,01,\n01,06,06,01,\n01,01,01,04,999", 0, CellArea{{1, 3}, {2, 3}}}),
    caseName);

// A blank 60 x 34 level must already follow the rule, so no edits come back.
TEST(WallShadows, ABlankLevelFollowsTheRule)
{
    const std::u16string text = region_kit::widened(level::blankLevel(60, 34));
    EXPECT_TRUE(level::setWallShadows(level::locateGrid(text), std::nullopt, text).empty());
}

// shadowByRule answers for any cell, wall or not: (0,1) holds 01 and would get kShadowDown.
TEST(WallShadows, TheRuleForACellIsWhatAWallThereWouldGet)
{
    const std::u16string text = region_kit::widened("02,01,\n03,01,\n06,04,999");
    const level::LocatedGrid grid = level::locateGrid(text);
    EXPECT_EQ(level::shadowByRule(grid, {0, 1}, text), level::kShadowDown);
    EXPECT_EQ(level::shadowByRule(grid, {1, 1}, text), level::kShadowUp);
    EXPECT_EQ(level::shadowByRule(grid, {2, 0}, text), level::kNoShadow);
}

struct BrushCase {
    const char* name;
    std::string text;
    // Cells to paint as {row, column}, in any order, possibly repeated or outside the grid.
    std::vector<CellPosition> painted;
    std::string result;

    friend void PrintTo(const BrushCase& c, std::ostream* os) { *os << c.name; }
};

class RuleWallBrushTest : public testing::TestWithParam<BrushCase> {};

TEST_P(RuleWallBrushTest, PaintsWallsAndSetsTheirShadowsInOneStep)
{
    const BrushCase& c = GetParam();
    const std::u16string text = region_kit::widened(c.text);
    const auto edits = level::paintRuleWalls(level::locateGrid(text), c.painted, text);
    // The comparator uses <=, so is_sorted holds only when the offsets strictly increase: the
    // edits are in text order and no cell is edited twice.
    EXPECT_TRUE(std::is_sorted(edits.begin(), edits.end(), [](const auto& a, const auto& b) {
        return a.offset <= b.offset;
    })) << "edits in text order, each cell once";
    EXPECT_EQ(region_kit::applied(c.text, edits), c.result);
}

// A 4 x 4 field with no walls apart from the 02 and 04 markers in the first and last cells.
const std::string kOpen = "02,01,01,01,\n01,01,01,01,\n01,01,01,01,\n01,01,01,04,999";

// Painting a cell can also change a neighbouring wall's shadow: in TheWallBesideTurnsItsShadow the
// 02 at (1,1) becomes 03 when (1,2) is painted. Walls farther off keep their codes. A painted cell
// gets its wall code whatever digits it held. The first and last cells and cells outside the grid
// are skipped, and a cell listed twice is edited once.
INSTANTIATE_TEST_SUITE_P(
    Strokes, RuleWallBrushTest,
    testing::Values(
        BrushCase{"OneCell",
                  kOpen,
                  {{1, 1}},
                  "02,01,01,01,\n01,02,01,01,\n01,01,01,01,\n"
                  "01,01,01,04,999"},
        BrushCase{"ABlock",
                  kOpen,
                  {{1, 1}, {1, 2}, {2, 1}, {2, 2}},
                  "02,01,01,01,\n01,04,02,01,\n01,03,02,01,\n01,01,01,04,999"},
        BrushCase{"TheWallBesideTurnsItsShadow",
                  "02,01,01,01,\n01,02,01,01,\n01,01,01,01,\n01,01,01,04,999",
                  {{1, 2}},
                  "02,01,01,01,\n01,03,02,01,\n01,01,01,01,\n01,01,01,04,999"},
        BrushCase{"WallsFartherOffStay",
                  "02,01,01,01,\n01,01,01,01,\n06,01,01,01,\n01,01,01,04,999",
                  {{0, 2}},
                  "02,01,02,01,\n01,01,01,01,\n06,01,01,01,\n01,01,01,04,999"},
        BrushCase{"OverWallsAlreadyThere",
                  "02,01,01,01,\n01,6,02,01,\n01,01,01,01,\n01,01,01,04,999",
                  {{1, 1}, {1, 2}},
                  "02,01,01,01,\n01,03,02,01,\n01,01,01,01,\n01,01,01,04,999"},
        BrushCase{"OverAnyDigits",
                  "02,01,01,01,\n01,007,49,01,\n01,01,01,01,\n01,01,01,04,999",
                  {{1, 1}, {1, 2}},
                  "02,01,01,01,\n01,03,02,01,\n01,01,01,01,\n01,01,01,04,999"},
        // The first cell is not painted and keeps its 02 though a wall now stands right of it.
        BrushCase{"OverTheFirstAndLastCells",
                  kOpen,
                  {{0, 0}, {0, 1}, {3, 3}},
                  "02,02,01,01,\n01,01,01,01,\n01,01,01,01,\n01,01,01,04,999"},
        BrushCase{"BrokenMarkersStay",
                  "49,01,\n01,01,\n01,30,999",
                  {{0, 0}, {2, 1}, {1, 1}},
                  "49,01,\n01,03,\n01,30,999"},
        BrushCase{"CellsTheGridLacks",
                  "02,01,01,\n01,\n01,01,04,999",
                  {{1, 1}, {1, 2}, {7, 0}},
                  "02,01,01,\n01,\n01,01,04,999"},
        BrushCase{"ACellListedTwice",
                  kOpen,
                  {{2, 2}, {2, 2}},
                  "02,01,01,01,\n01,01,01,01,\n01,01,02,01,\n01,01,01,04,999"}),
    caseName);

TEST(RuleWallBrush, AfterAStrokeTheRuleHoldsOnTheWholeField)
{
    const std::string field = level::blankLevel(12, 8);
    const std::u16string text = region_kit::widened(field);
    std::vector<CellPosition> stroke;
    for (std::size_t column = 0; column < 12; ++column) {
        // (4,6) is also listed by the column loop below, so the stroke holds one cell twice.
        stroke.push_back({4, column}); // across the field, over both edge walls
    }
    for (std::size_t row = 0; row < 8; ++row) {
        stroke.push_back({row, 6}); // and down it, crossing the first line
    }
    const std::u16string after = region_kit::widened(
        region_kit::applied(field, level::paintRuleWalls(level::locateGrid(text), stroke, text)));
    EXPECT_TRUE(level::setWallShadows(level::locateGrid(after), std::nullopt, after).empty());
}

// The count words follow Russian plural forms: 1 and 21 take "клетка", 3 takes "клетки" and 12
// takes "клеток". Zero gives a separate sentence.
TEST(WallShadows, StatusTextCountsInRussian)
{
    EXPECT_EQ(level::messages::shadowsSet(0), "Тени стен уже стоят по правилу.");
    EXPECT_EQ(level::messages::shadowsSet(1), "Тени поправлены: 1 клетка");
    EXPECT_EQ(level::messages::shadowsSet(3), "Тени поправлены: 3 клетки");
    EXPECT_EQ(level::messages::shadowsSet(12), "Тени поправлены: 12 клеток");
    EXPECT_EQ(level::messages::shadowsSet(21), "Тени поправлены: 21 клетка");
}

} // namespace
