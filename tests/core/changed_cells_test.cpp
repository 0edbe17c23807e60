/*
 * Covers how a level's cell codes are read from text and compared. levelCodesOfText and levelCodes
 * turn an array line or a grid into LevelCodes. ChangedCells holds one base LevelCodes and marks
 * the cells of a later grid whose codes differ; next() and previous() walk those marks, and
 * diffLevels writes them as notes. Most tests share a 12 x 9 base field from testkit and repaint a
 * few of its cells.
 */
#include "level/changes/changed_cells.h"
#include "level/changes/level_codes.h"
#include "level/changes/level_diff.h"
#include "level/grid/cell_edits.h"
#include "level/region/cell_block.h"
#include "testkit/level_texts.h"
#include "testkit/utf16_text.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using level::CellPosition;
using level::LevelCodes;

namespace {

constexpr int kWidth = 12;
constexpr int kHeight = 9;

// Built on the first call and returned by reference, so every test compares against one and the
// same base.
const std::vector<int>& codes()
{
    static const std::vector<int> field = testkit::fieldCodes(kWidth, kHeight);
    return field;
}

LevelCodes codesOf(int width, int height, std::vector<int> cells)
{
    return {static_cast<std::size_t>(width), static_cast<std::size_t>(height), std::move(cells)};
}

// The grid of codes, with text around it.
std::u16string gridText(const std::vector<int>& cells, int width = kWidth)
{
    return testkit::utf16("var poleLen=12;\n" + testkit::gridForm(cells, width, "\n") + ";\n");
}

// The page's array behind // is passed over and the real one is read. The third form, a grid in
// document text with U+2029 breaks, is given a size of 1 x 1 and still reads 12 x 9, so a grid's
// own rows set its size.
TEST(LevelCodes, AreTheSameFromThePagesArrayAndFromItsGrid)
{
    const std::string array = testkit::arrayForm(codes());
    const LevelCodes expected = codesOf(kWidth, kHeight, codes());
    const std::string page = "<script>\r\n// old: urr=array (2,1,1,4,999);\r\nvar poleLen=12;\r\n" +
                             array + ";\r\n</script>";
    EXPECT_EQ(level::levelCodesOfText(testkit::utf16(page), kWidth, kHeight), expected);
    EXPECT_EQ(level::levelCodesOfText(gridText(codes()), kWidth, kHeight), expected);
    EXPECT_EQ(level::levelCodesOfText(
                  document_text::documentText(testkit::gridForm(codes(), kWidth)), 1, 1),
              expected);
}

// The first row's three cells set the width, and 999 ends the field, so the second row has no
// third cell and reads kNoCell. cellNumber reads 999999999, but the ten-digit 1000000000 gives
// kNoNumber.
TEST(LevelCodes, LeadingZerosDoNotCountAndShortRowsLackCells)
{
    const std::u16string text = u"02,007,04,\n02,04,999";
    const level::LocatedGrid grid = level::locateGrid(text);
    EXPECT_EQ(level::levelCodes(grid, text), codesOf(3, 2, {2, 7, 4, 2, 4, level::kNoCell}));
    EXPECT_EQ(level::cellNumber(u"0000"), 0);
    EXPECT_EQ(level::cellNumber(u"999999999"), 999999999);
    EXPECT_EQ(level::cellNumber(u"1000000000"), level::kNoNumber);
}

// The map reads the changed cells beside the blocks it pastes: one "no cell" for both.
TEST(LevelCodes, ShareTheBlocksNoCell)
{
    const LevelCodes codes = codesOf(2, 1, {1, 2});
    // Column 5 lies outside the width of 2, and at() gives kNoCell there.
    EXPECT_EQ(codes.at({0, 5}), level::kNoCell);
    EXPECT_EQ(level::emptyBlock(1, 1).at(0, 0), level::kNoCell);
}

// The width and height given shape the array form. Because 999 is not a cell, (2,1,4,999) fills 3
// x 1 but is too short for 3 x 2. An array behind // is not read at all.
TEST(LevelCodes, NoneWithoutALevelTheSplitTakes)
{
    EXPECT_EQ(level::levelCodesOfText(u"var poleLen=12;", kWidth, kHeight), std::nullopt);
    EXPECT_EQ(level::levelCodesOfText(u"// urr=array (2,1,4,999)", 3, 1), std::nullopt);
    // The array holds fewer cells than the size asks.
    EXPECT_EQ(level::levelCodesOfText(u"urr=array (2,1,4,999)", 3, 2), std::nullopt);
    EXPECT_EQ(level::levelCodesOfText(u"urr=array (2,1,4,999)", 3, 1), codesOf(3, 1, {2, 1, 4}));
}

// The grid with cells given new codes.
std::vector<int> painted(std::vector<int> cells, const std::vector<CellPosition>& where, int code)
{
    for (const CellPosition& p : where) {
        // Row-major index with kWidth, so painted suits only grids as wide as the base field.
        cells[p.row * kWidth + p.column] = code;
    }
    return cells;
}

// Five cells in text order over rows 1, 4, 7 and 8, two of them in row 1, so the moves below cross
// rows and wrap.
const std::vector<CellPosition> kFive{{1, 3}, {1, 4}, {4, 1}, {7, 10}, {8, 2}};

class ChangedCellsOfAField : public testing::Test {
protected:
    // Text first, then the grid located in it, then the comparison, which takes both. The members
    // keep text and grid for the calls each test makes afterwards.
    void compareWith(const std::vector<int>& now)
    {
        m_text = gridText(now);
        m_grid = level::locateGrid(m_text);
        m_changes.compare(m_grid, m_text);
    }

    // The base is the unpainted field, fixed for the fixture's life. Each compare measures against
    // it, not against the previous compare, so painting back gives a count of 0.
    level::ChangedCells m_changes{codesOf(kWidth, kHeight, codes())};
    std::u16string m_text;
    level::LocatedGrid m_grid;
};

TEST_F(ChangedCellsOfAField, MarksEachPaintedCell)
{
    compareWith(painted(codes(), kFive, 30));
    EXPECT_EQ(m_changes.count(), 5U);
    for (std::size_t r = 0; r < kHeight; ++r) {
        for (std::size_t c = 0; c < kWidth; ++c) {
            const bool expected =
                std::find(kFive.begin(), kFive.end(), CellPosition{r, c}) != kFive.end();
            EXPECT_EQ(m_changes.isChanged({r, c}), expected) << r << ", " << c;
        }
    }
    // Painted back, nothing is changed.
    compareWith(codes());
    EXPECT_EQ(m_changes.count(), 0U);
}

TEST_F(ChangedCellsOfAField, SameCodeWrittenOtherwiseIsNoChange)
{
    std::string grid = testkit::gridForm(codes(), kWidth, "\n");
    // Writes the first 02 as 002: codes compare by number, so a change of text alone marks
    // nothing.
    grid.replace(grid.find("02,"), 3, "002,");
    m_text = testkit::utf16(grid);
    m_grid = level::locateGrid(m_text);
    m_changes.compare(m_grid, m_text);
    EXPECT_EQ(m_changes.count(), 0U);
}

// A change of some rows compared again alone gives what comparing everything gives.
TEST_F(ChangedCellsOfAField, ComparingTheChangedRowsAgreesWithComparingAll)
{
    // Five cells are marked before. The new grid adds code 45 at (4, 1), already changed, and at
    // (4, 5), so only row 4 differs from what was compared. Comparing rows 4 to 5 must bring the
    // count from 5 to 6 and keep the marks of the rows it was not given.
    compareWith(painted(codes(), kFive, 30));
    const std::vector<int> now = painted(painted(codes(), kFive, 30), {{4, 1}, {4, 5}}, 45);
    m_text = gridText(now);
    m_grid = level::locateGrid(m_text);
    m_changes.compareRows(m_grid, m_text, 4, 5);

    level::ChangedCells whole(codesOf(kWidth, kHeight, codes()));
    whole.compare(m_grid, m_text);
    EXPECT_EQ(m_changes.count(), 6U);
    EXPECT_EQ(whole.count(), 6U);
    for (std::size_t r = 0; r < kHeight; ++r) {
        for (std::size_t c = 0; c < kWidth; ++c) {
            EXPECT_EQ(m_changes.isChanged({r, c}), whole.isChanged({r, c})) << r << ", " << c;
        }
    }
}

TEST_F(ChangedCellsOfAField, AGridOfAnotherHeightIsComparedWhole)
{
    compareWith(codes());
    std::vector<int> taller = codes();
    // Appends a copy of the last row, making 10 rows against the base's 9.
    taller.insert(taller.end(), codes().end() - kWidth, codes().end());
    m_text = gridText(taller);
    m_grid = level::locateGrid(m_text);
    // Only rows 0 to 1 are asked for, yet the new row 9 counts, because the grid's new height
    // makes the comparison cover every row.
    m_changes.compareRows(m_grid, m_text, 0, 1);
    // Every cell of the new last row is one the base lacks.
    EXPECT_TRUE(m_changes.isChanged({kHeight, 0}));
    EXPECT_EQ(m_changes.count(), static_cast<std::size_t>(kWidth));
}

struct MoveCase {
    const char* name;
    CellPosition from;
    std::optional<CellPosition> next;
    std::optional<CellPosition> previous;

    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

// Adds parameters to the fixture, so each move case can paint kFive with compareWith first.
class ChangedCellsMoves : public ChangedCellsOfAField,
                          public testing::WithParamInterface<MoveCase> {};

TEST_P(ChangedCellsMoves, GoRowByRowAndWrapAround)
{
    compareWith(painted(codes(), kFive, 30));
    EXPECT_EQ(m_changes.next(GetParam().from), GetParam().next);
    EXPECT_EQ(m_changes.previous(GetParam().from), GetParam().previous);
}

// next() and previous() skip the start cell itself and go on in row order, wrapping at either end.
// A start below the field or past a row's last column still works: {4, 99} lies after (4, 1), so
// next is (7, 10) and previous is (4, 1).
INSTANTIATE_TEST_SUITE_P(
    Cursors, ChangedCellsMoves,
    testing::Values(
        MoveCase{"FromTheFieldsStart", {0, 0}, CellPosition{1, 3}, CellPosition{8, 2}},
        MoveCase{"WithinARow", {1, 3}, CellPosition{1, 4}, CellPosition{8, 2}},
        MoveCase{"ToTheNextRow", {1, 4}, CellPosition{4, 1}, CellPosition{1, 3}},
        MoveCase{"BetweenRows", {5, 0}, CellPosition{7, 10}, CellPosition{4, 1}},
        MoveCase{"FromTheLastWrapsToTheFirst", {8, 2}, CellPosition{1, 3}, CellPosition{7, 10}},
        MoveCase{"AfterTheLast", {8, 11}, CellPosition{1, 3}, CellPosition{8, 2}},
        MoveCase{"BelowTheField", {40, 0}, CellPosition{1, 3}, CellPosition{8, 2}},
        MoveCase{"PastARowsEnd", {4, 99}, CellPosition{7, 10}, CellPosition{4, 1}}),
    caseName);

TEST_F(ChangedCellsOfAField, TheOnlyChangedCellIsFoundFromItself)
{
    // With one mark, the wrap brings both moves back to the start cell; with none, both give
    // nullopt.
    compareWith(painted(codes(), {{3, 3}}, 30));
    EXPECT_EQ(m_changes.next({3, 3}), (CellPosition{3, 3}));
    EXPECT_EQ(m_changes.previous({3, 3}), (CellPosition{3, 3}));
    compareWith(codes());
    EXPECT_EQ(m_changes.next({3, 3}), std::nullopt);
    EXPECT_EQ(m_changes.previous({3, 3}), std::nullopt);
}

struct DiffCase {
    const char* name;
    LevelCodes before;
    LevelCodes after;
    int status;
    std::string lines;

    friend void PrintTo(const DiffCase& c, std::ostream* os) { *os << c.name; }
};

class LevelDiff : public testing::TestWithParam<DiffCase> {};

TEST_P(LevelDiff, ListsEachChangedCell)
{
    const DiffCase& c = GetParam();
    const level::LevelDiff diff = level::diffLevels("new.htm", c.before, c.after);
    EXPECT_EQ(diff.exitStatus(), c.status);
    EXPECT_EQ(diff.lines, c.lines);
}

// Each note gives the 1-based row and column, then old -> new. Codes are written with at least two
// digits (01, 100), kNoNumber as ? and kNoCell as --, and a count line closes the list. The exit
// status is 0 only with no change. A different size gives a single note of width x height and no
// cell notes.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelDiff,
    testing::Values(DiffCase{"TheSame", codesOf(3, 2, {2, 1, 4, 2, 1, 4}),
                             codesOf(3, 2, {2, 1, 4, 2, 1, 4}), 0, "Изменено клеток: 0\n"},
                    DiffCase{"TwoCells", codesOf(3, 2, {2, 1, 4, 2, 1, 4}),
                             codesOf(3, 2, {2, 30, 4, 2, 1, 49}), 1,
                             "new.htm:1:2: note: 01 -> 30\nnew.htm:2:3: note: 04 -> 49\n"
                             "Изменено клеток: 2\n"},
                    DiffCase{"OddCells", codesOf(2, 2, {2, 100, 4, level::kNoCell}),
                             codesOf(2, 2, {2, level::kNoNumber, level::kNoCell, 4}), 1,
                             "new.htm:1:2: note: 100 -> ?\nnew.htm:2:1: note: 04 -> --\n"
                             "new.htm:2:2: note: -- -> 04\nИзменено клеток: 3\n"},
                    DiffCase{"AnotherSize", codesOf(3, 2, {2, 1, 4, 2, 1, 4}),
                             codesOf(2, 3, {2, 4, 2, 4, 2, 4}), 1,
                             "new.htm: note: Размер поля изменился: 3 x 2 -> 2 x 3\n"}),
    caseName);

} // namespace
