/*
 * Checks lineOfCells, which lists every grid cell from one end of a line to the other, both ends
 * included. A table of fixed lines pins the exact cell lists. A sweep from the centre of a 7 x 7
 * square to each of its cells then checks the length, both ends, and that consecutive cells touch.
 */
#include "level/grid/cell_line.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using level::CellPosition;

namespace level {
// Shows a cell in a failing case; one definition for all the core's tests, in
// grid_edits_test.cpp.
void PrintTo(const CellPosition& p, std::ostream* os);
} // namespace level

namespace {

// One fixed line: cells is the exact list expected, from `from` to `to`. PrintTo shows only the
// name, so a failure names its case.
struct LineCase {
    const char* name;
    CellPosition from;
    CellPosition to;
    std::vector<CellPosition> cells;

    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class CellLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(CellLineTest, EveryCellFromOneEndToTheOther)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(level::lineOfCells(c.from, c.to), c.cells);
}

// Shallow and ShallowBackwards differ at the half-way column. Going right from {0, 0}, the tie at
// column 2 stays on row 0; going left from {1, 4}, it stays on row 1. So a tie goes to the start's
// side, and a backwards line is not the forward one reversed.
INSTANTIATE_TEST_SUITE_P(
    Lines, CellLineTest,
    testing::Values(
        LineCase{"OneCell", {3, 4}, {3, 4}, {{3, 4}}},
        LineCase{"AlongARow", {2, 1}, {2, 4}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        LineCase{"AlongARowBackwards", {2, 4}, {2, 2}, {{2, 4}, {2, 3}, {2, 2}}},
        LineCase{"DownAColumn", {0, 5}, {3, 5}, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
        LineCase{"UpAColumnToTheEdge", {2, 0}, {0, 0}, {{2, 0}, {1, 0}, {0, 0}}},
        LineCase{"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        LineCase{"DiagonalUpAndLeft", {3, 3}, {1, 1}, {{3, 3}, {2, 2}, {1, 1}}},
        LineCase{"Shallow", {0, 0}, {1, 4}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}}},
        LineCase{"Steep", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
        LineCase{"ShallowBackwards", {1, 4}, {0, 0}, {{1, 4}, {1, 3}, {1, 2}, {0, 1}, {0, 0}}},
        LineCase{"NextCellDiagonally", {5, 5}, {4, 6}, {{5, 5}, {4, 6}}}),
    caseName);

// Each cell touches the one before it (no gaps a fast drag could leave) and the line has
// as many cells as its longer side, on lines of every slope.
TEST(CellLine, StepsOfOneCellAsManyAsTheLongerSide)
{
    // All 49 ends, {3, 3} itself included, so every slope from flat to steep and all eight
    // directions are tried.
    for (std::size_t row = 0; row <= 6; ++row) {
        for (std::size_t column = 0; column <= 6; ++column) {
            const CellPosition from{3, 3};
            const CellPosition to{row, column};
            const std::vector<CellPosition> cells = level::lineOfCells(from, to);
            const auto distance = [](std::size_t a, std::size_t b) {
                return a > b ? a - b : b - a;
            };
            // The length is the larger of the two distances plus one: to {0, 5} it is max(3, 2) +
            // 1 = 4 cells. ASSERT ends the whole test at the first wrong size, so front() and
            // back() only read a vector of the expected size.
            ASSERT_EQ(cells.size(), std::max(distance(row, 3), distance(column, 3)) + 1);
            EXPECT_EQ(cells.front(), from);
            EXPECT_EQ(cells.back(), to);
            for (std::size_t i = 1; i < cells.size(); ++i) {
                EXPECT_LE(distance(cells[i].row, cells[i - 1].row), 1U);
                EXPECT_LE(distance(cells[i].column, cells[i - 1].column), 1U);
            }
        }
    }
}

} // namespace
