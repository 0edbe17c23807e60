/*
 * Checks three region operations on grids held as UTF-16 text. replaceCode returns one edit per
 * cell of the chosen area whose code equals from, and region_kit::applied lays those edits over
 * the original text for comparison. replacedText words an edit count in Russian. outlineCells
 * lists the edge cells of a rectangle that exist in the grid, row by row. Both replaceCode and
 * outlineCells take the grid found by locateGrid, so cells are addressed by grid row and column.
 */
#include "level/region/outline.h"
#include "level/region/replace_code.h"
#include "tests/core/case_name.h"
#include "tests/core/region_kit.h"

#include <gtest/gtest.h>
#include <string>

using level::CellArea;
using level::CellPosition;

namespace {

// The first line is not part of the grid, so grid row 0 is "02,24,7,24,". Code 24 sits at 0:1,
// 0:3, 1:2, 2:0 and 2:2, and code 7 is written three ways: 7, 007 and 07.
const std::string kField = "top\n"
                           "02,24,7,24,\n"
                           "02,007,24,\n"
                           "24,07,24,04,999\n";

struct ReplaceCase {
    const char* name;
    CellArea area;
    int from;
    int to;
    // The number of edits expected, one for each cell rewritten; result is the whole text once
    // they are applied.
    std::size_t changed;
    std::string result;

    friend void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }
};

class ReplaceCodeTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceCodeTest, ChangesEveryCellOfTheCode)
{
    const ReplaceCase& c = GetParam();
    const std::u16string text = region_kit::widened(kField);
    const auto edits = level::replaceCode(level::locateGrid(text), c.area, c.from, c.to, text);
    EXPECT_EQ(edits.size(), c.changed);
    EXPECT_EQ(region_kit::applied(kField, edits), c.result);
}

// WholeField turns the five 24s into 01, writing each new code with two digits; the 04 before 999
// is code 4 and stays. InASelection spans rows 0 to 1 and columns 1 to 2, so 0:3 keeps its 24. 007
// is replaced whole by 11, and a code replaced by itself yields no edits.
INSTANTIATE_TEST_SUITE_P(
    Codes, ReplaceCodeTest,
    testing::Values(ReplaceCase{"WholeField",
                                {{0, 0}, {2, 3}},
                                24,
                                1,
                                5,
                                "top\n02,01,7,01,\n02,007,01,\n01,07,01,04,999\n"},
                    ReplaceCase{"InASelection",
                                {{0, 1}, {1, 2}},
                                24,
                                25,
                                2,
                                "top\n02,25,7,24,\n02,007,25,\n24,07,24,04,999\n"},
                    ReplaceCase{"OneCodeHowEverWritten",
                                {{0, 0}, {2, 3}},
                                7,
                                11,
                                3,
                                "top\n02,24,11,24,\n02,11,24,\n24,11,24,04,999\n"},
                    ReplaceCase{"ByItselfChangesNothing", {{0, 0}, {2, 3}}, 24, 24, 0, kField},
                    ReplaceCase{"CodeNotThere", {{0, 0}, {2, 3}}, 30, 1, 0, kField},
                    ReplaceCase{"ZeroAndOneDigit",
                                {{0, 0}, {2, 3}},
                                2,
                                0,
                                2,
                                "top\n00,24,7,24,\n00,007,24,\n24,07,24,04,999\n"}),
    caseName);

TEST(ReplacedText, CountsInRussian)
{
    // 1 and 21 take the singular form, 3 takes the few-form, and 0, 11 and 34500 take the
    // many-form; 11 ends in 1 yet differs from 21.
    EXPECT_EQ(level::replacedText(0), "Заменено 0 клеток");
    EXPECT_EQ(level::replacedText(1), "Заменена 1 клетка");
    EXPECT_EQ(level::replacedText(3), "Заменено 3 клетки");
    EXPECT_EQ(level::replacedText(11), "Заменено 11 клеток");
    EXPECT_EQ(level::replacedText(21), "Заменена 21 клетка");
    EXPECT_EQ(level::replacedText(34500), "Заменено 34500 клеток");
}

// The cells as "row:column" in their order, to compare and print.
std::string cellsText(const std::vector<CellPosition>& cells)
{
    std::string text;
    for (const CellPosition& cell : cells) {
        // Every cell is followed by a space, so an empty list gives an empty string.
        text += std::to_string(cell.row) + ":" + std::to_string(cell.column) + " ";
    }
    return text;
}

struct OutlineCase {
    const char* name;
    CellPosition a;
    CellPosition b;
    std::string cells;

    friend void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }
};

class OutlineCellsTest : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineCellsTest, TheEdgeCellsInTextOrder)
{
    // Four rows of five cells, the third row two cells short.
    const std::string field = "01,01,01,01,01,\n01,01,01,01,01,\n01,01,01,\n01,01,01,01,01,999";
    const level::LocatedGrid grid = level::locateGrid(region_kit::widened(field));
    const OutlineCase& c = GetParam();
    EXPECT_EQ(cellsText(level::outlineCells(grid, c.a, c.b)), c.cells);
    // The corners are passed both ways round and must give the same cells.
    EXPECT_EQ(cellsText(level::outlineCells(grid, c.b, c.a)), c.cells);
}

// In HollowInside the sides come from columns 0 and 4 only; the third row has just three cells, so
// it gives 2:0 alone. OffTheField starts at row 5 of a four-row field and gives no cells.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, OutlineCellsTest,
    testing::Values(OutlineCase{"OneCell", {1, 1}, {1, 1}, "1:1 "},
                    OutlineCase{"OneRow", {0, 1}, {0, 3}, "0:1 0:2 0:3 "},
                    OutlineCase{"OneColumn", {0, 2}, {2, 2}, "0:2 1:2 2:2 "},
                    OutlineCase{"TwoByTwoIsAllEdge", {0, 0}, {1, 1}, "0:0 0:1 1:0 1:1 "},
                    OutlineCase{"HollowInside",
                                {0, 0},
                                {3, 4},
                                "0:0 0:1 0:2 0:3 0:4 1:0 1:4 2:0 3:0 3:1 3:2 3:3 3:4 "},
                    // The edges beyond the field are not drawn; the field's edge makes no new one.
                    OutlineCase{"PastTheField", {1, 3}, {5, 9}, "1:3 1:4 3:3 "},
                    OutlineCase{"OffTheField", {5, 0}, {6, 3}, ""}),
    caseName);

} // namespace
