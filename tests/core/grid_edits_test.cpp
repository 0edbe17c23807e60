/*
 * Checks the grid edit helpers on small level texts. Each case locates the grid in a UTF-16 copy
 * of a text, asks for cell positions or for a list of CellEdit values, and applies that list with
 * applyEdits to the original std::string. This works because every sample text is ASCII, so UTF-16
 * offsets equal byte offsets. Several cases also require that the byte-widened copy of the text
 * gives equal results. A random step-by-step search and a 34,500-cell field cross-check
 * floodRegion and paintCells on more than the hand-written cases.
 */
#include "level/grid/cell_edits.h"
#include "testkit/utf16_text.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using level::CellEdit;
using level::CellPosition;
using level::LocatedGrid;
using level::locateGrid;
using testkit::utf16;
using testkit::widened;

namespace level {
// Lets gtest print positions as (row, column) in failure messages. It sits in namespace level so
// argument-dependent lookup finds it for level::CellPosition.
void PrintTo(const CellPosition& p, std::ostream* os)
{
    *os << "(" << p.row << ", " << p.column << ")";
}
} // namespace level

namespace {

// True when each edit ends, at its offset plus the length of its before text, no later than the
// next edit's offset. That means the edits are sorted and do not overlap, though touching edits
// pass. Zero or one edit always passes. For example, edits at 11 with "01" and at 21 with "7" pass
// because 11 + 2 <= 21.
bool inTextOrder(const std::vector<CellEdit>& edits)
{
    for (std::size_t i = 1; i < edits.size(); ++i) {
        if (edits[i - 1].offset + edits[i - 1].before.size() > edits[i].offset) {
            return false;
        }
    }
    return true;
}

// Three rows, the middle one with a one-digit cell and the last one shorter.
const std::string kField = "field:\r\n02,01,01,\r\n02,7,01,\r\n02,01,999;\r\nafter";

// The cell text is the code padded with zeros to two digits. Longer codes keep all their digits,
// and a negative code gives an empty string.
TEST(GridDigits, AtLeastTwoDigits)
{
    EXPECT_EQ(level::gridDigits(0), "00");
    EXPECT_EQ(level::gridDigits(7), "07");
    EXPECT_EQ(level::gridDigits(49), "49");
    EXPECT_EQ(level::gridDigits(123), "123");
    EXPECT_EQ(level::gridDigits(-1), "");
}

// One paint call: the positions to paint, the code to write, how many edits must come out, and
// kField once those edits are applied.
struct PaintCase {
    const char* name;
    std::vector<CellPosition> cells;
    int code;
    std::size_t edits;
    std::string result;

    // Prints only the case name, so a failure names its case.
    friend void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }
};

class PaintCellsTest : public testing::TestWithParam<PaintCase> {};

// In kField row 0 starts at offset 8. Cell (0,1) is the "01" at 11 and cell (1,1) the lone "7" at
// 21. Since kField is ASCII these UTF-16 offsets are also byte offsets, which is why the edits
// apply straight to the std::string.
TEST_P(PaintCellsTest, ChangesOnlyTheCellsThatChange)
{
    const PaintCase& c = GetParam();
    const std::u16string field = utf16(kField);
    const LocatedGrid grid = locateGrid(field);
    const std::vector<CellEdit> edits = level::paintCells(grid, c.cells, c.code, field);
    EXPECT_EQ(edits.size(), c.edits);
    // Edits must come out sorted and apart even when the positions were given out of order or
    // repeated.
    EXPECT_TRUE(inTextOrder(edits));
    EXPECT_EQ(level::applyEdits(kField, edits), c.result);
}

// Both conversions of the ASCII field give the same code units, so the edits, offsets included,
// must be equal.
TEST_P(PaintCellsTest, GivesTheSameEditsForUtf16)
{
    const PaintCase& c = GetParam();
    const std::u16string text = widened(kField);
    EXPECT_EQ(level::paintCells(locateGrid(text), c.cells, c.code, text),
              level::paintCells(locateGrid(utf16(kField)), c.cells, c.code, utf16(kField)));
}

// A cell whose text already reads as gridDigits(code) gets no edit, yet "7" painted with 7 becomes
// "07". Positions past a row's end, below the last row or far to the right are skipped; row 2
// holds only two cells. A repeated position yields one edit, and a negative code, whose digits are
// empty, changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cells, PaintCellsTest,
    testing::Values(
        PaintCase{
            "OneCell", {{0, 1}}, 11, 1, "field:\r\n02,11,01,\r\n02,7,01,\r\n02,01,999;\r\nafter"},
        PaintCase{"AlreadyThatCode", {{0, 1}}, 1, 0, kField},
        PaintCase{"OneDigitCellRewrittenInGridForm",
                  {{1, 1}},
                  7,
                  1,
                  "field:\r\n02,01,01,\r\n02,07,01,\r\n02,01,999;\r\nafter"},
        PaintCase{"OneDigitCodeGetsItsZero",
                  {{2, 1}},
                  5,
                  1,
                  "field:\r\n02,01,01,\r\n02,7,01,\r\n02,05,999;\r\nafter"},
        PaintCase{"ThreeDigitCode",
                  {{0, 0}},
                  123,
                  1,
                  "field:\r\n123,01,01,\r\n02,7,01,\r\n02,01,999;\r\nafter"},
        PaintCase{"PositionsTheGridLacks", {{2, 2}, {3, 0}, {0, 9}}, 3, 0, kField},
        PaintCase{"AnyOrderAndRepeats",
                  {{2, 1}, {0, 2}, {2, 1}, {1, 1}},
                  30,
                  3,
                  "field:\r\n02,01,30,\r\n02,30,01,\r\n02,30,999;\r\nafter"},
        PaintCase{"NegativeCode", {{0, 1}}, -4, 0, kField}),
    caseName);

// A stamp placed with its top-left quarter on topLeft, and kField once its edits are applied.
struct StampCase {
    const char* name;
    CellPosition topLeft;
    level::Stamp stamp;
    std::string result;

    friend void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }
};

class StampAtTest : public testing::TestWithParam<StampCase> {};

// Each stamp covers two rows and two columns; BigStone writes 07 and 08 on the top row and 09 and
// 10 below. Quarters that fall on cells the grid lacks are dropped. Examples are the fourth
// quarter of BigPuddleTwo at (2,2), where row 2 has ended in 999, and the right column when
// topLeft is on column 2.
TEST_P(StampAtTest, PlacesTheQuartersFromTheTopLeftCell)
{
    const StampCase& c = GetParam();
    const std::u16string field = utf16(kField);
    const LocatedGrid grid = locateGrid(field);
    const std::vector<CellEdit> edits = level::stampAt(grid, c.topLeft, c.stamp, field);
    EXPECT_TRUE(inTextOrder(edits));
    EXPECT_EQ(level::applyEdits(kField, edits), c.result);
    const std::u16string text = widened(kField);
    // The byte-widened text must give the very same edits.
    EXPECT_EQ(level::stampAt(locateGrid(text), c.topLeft, c.stamp, text), edits);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, StampAtTest,
    testing::Values(StampCase{"BigStone",
                              {0, 0},
                              level::kBigStone,
                              "field:\r\n07,08,01,\r\n09,10,01,\r\n02,01,999;\r\nafter"},
                    StampCase{"BigPuddleOne",
                              {0, 1},
                              level::kBigPuddleOne,
                              "field:\r\n02,12,13,\r\n02,14,15,\r\n02,01,999;\r\nafter"},
                    StampCase{"BigPuddleTwoOverTheShortRow",
                              {1, 1},
                              level::kBigPuddleTwo,
                              "field:\r\n02,01,01,\r\n02,16,17,\r\n02,18,999;\r\nafter"},
                    StampCase{"OnTheLastColumn",
                              {0, 2},
                              level::kBigStone,
                              "field:\r\n02,01,07,\r\n02,7,09,\r\n02,01,999;\r\nafter"},
                    StampCase{"OnTheLastRow",
                              {2, 0},
                              level::kBigStone,
                              "field:\r\n02,01,01,\r\n02,7,01,\r\n07,08,999;\r\nafter"},
                    StampCase{"OutsideTheGrid", {5, 5}, level::kBigStone, kField}),
    caseName);

// Row 1 holds one cell, so the rectangle has no cells there past column 0.
const std::string kRagged = "01,01,01,\n01,\n01,01,01,\n";

// Two opposite corners, given in either order, and the cells expected back in row order.
struct RectangleCase {
    const char* name;
    CellPosition a;
    CellPosition b;
    std::vector<CellPosition> cells;

    friend void PrintTo(const RectangleCase& c, std::ostream* os) { *os << c.name; }
};

class RectangleCellsTest : public testing::TestWithParam<RectangleCase> {};

// Only cells that each row holds come back. Row 1 of kRagged has column 0 only, so a rectangle
// over columns 1 and 2 takes nothing from it.
TEST_P(RectangleCellsTest, TakesTheCellsTheGridHas)
{
    const RectangleCase& c = GetParam();
    EXPECT_EQ(level::rectangleCells(locateGrid(utf16(kRagged)), c.a, c.b), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, RectangleCellsTest,
    testing::Values(
        RectangleCase{"OneCell", {0, 0}, {0, 0}, {{0, 0}}},
        RectangleCase{"AcrossTheShortRow", {0, 1}, {2, 2}, {{0, 1}, {0, 2}, {2, 1}, {2, 2}}},
        RectangleCase{"CornersInEitherOrder", {2, 2}, {0, 1}, {{0, 1}, {0, 2}, {2, 1}, {2, 2}}},
        RectangleCase{"OtherDiagonal", {2, 0}, {1, 1}, {{1, 0}, {2, 0}, {2, 1}}},
        RectangleCase{"PastTheEdges", {1, 0}, {9, 9}, {{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        RectangleCase{"WhollyOutside", {5, 5}, {7, 7}, {}}),
    caseName);

// A text with no grid rows yields no cells, whatever the corners.
TEST(RectangleCells, NoneWithoutAGrid)
{
    EXPECT_TRUE(level::rectangleCells(locateGrid(utf16("prose")), {0, 0}, {3, 3}).empty());
}

// Cells painted by a line or frame, the origin the tiles are aligned on, and every cell of the
// touched tiles.
struct TilesCase {
    const char* name;
    std::vector<CellPosition> cells;
    CellPosition origin;
    std::vector<CellPosition> tiles; // in row order

    friend void PrintTo(const TilesCase& c, std::ostream* os) { *os << c.name; }
};

class StampTilesTest : public testing::TestWithParam<TilesCase> {};

// A line or a frame with a stamp paints the whole tiles that hold its cells.
TEST_P(StampTilesTest, TakesTheWholeTileOfEachCell)
{
    // Three rows of five cells and a fourth row of one. Tiles are 2-by-2 blocks aligned on the
    // origin. With origin (2,3), tiles start on even rows and on columns 1, 3 and 5, so cell (1,2)
    // lies in the tile of rows 0-1 and columns 1-2. Tile cells outside the grid, including rows or
    // columns before 0, are left out, and a tile shared by two cells comes back once.
    const TilesCase& c = GetParam();
    const LocatedGrid grid = locateGrid(utf16("01,01,01,01,01,\n01,01,01,01,01,\n"
                                              "01,01,01,01,01,\n01,\n"));
    EXPECT_EQ(level::stampTiles(grid, c.cells, c.origin), c.tiles);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, StampTilesTest,
    testing::Values(
        TilesCase{"OneCell", {{0, 0}}, {0, 0}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        TilesCase{"ARowFromTheOrigin",
                  {{0, 0}, {0, 1}, {0, 2}},
                  {0, 0},
                  {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        TilesCase{
            "TwoCellsOfOneTileOnce", {{1, 1}, {0, 0}}, {0, 0}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        TilesCase{
            "TiledFromAnOriginBelowAndRight", {{1, 2}}, {2, 3}, {{0, 1}, {0, 2}, {1, 1}, {1, 2}}},
        TilesCase{"PastTheEdgesLeftOut", {{2, 4}}, {0, 0}, {{2, 4}}},
        TilesCase{"TheShortRowHasOneCell", {{3, 0}}, {0, 0}, {{2, 0}, {2, 1}, {3, 0}}},
        TilesCase{"BeforeTheFirstRowLeftOut", {{0, 0}}, {1, 1}, {{0, 0}}},
        TilesCase{"None", {}, {0, 0}, {}}),
    caseName);

// A text, the cell to flood from, and the cells expected in the region.
struct FloodCase {
    const char* name;
    std::string text;
    CellPosition start;
    std::vector<CellPosition> region; // in row order

    friend void PrintTo(const FloodCase& c, std::ostream* os) { *os << c.name; }
};

class FloodRegionTest : public testing::TestWithParam<FloodCase> {};

// Cells join when they share an edge and have the same code. Diagonal neighbours therefore stay
// apart, while "07" joins "7". The two "123" cells join each other but not "0123". A start outside
// the grid, or a text without rows, yields nothing.
TEST_P(FloodRegionTest, ReachesTheConnectedCellsOfTheSameCode)
{
    const FloodCase& c = GetParam();
    EXPECT_EQ(level::floodRegion(locateGrid(utf16(c.text)), c.start, utf16(c.text)), c.region);
    const std::u16string text = widened(c.text);
    EXPECT_EQ(level::floodRegion(locateGrid(text), c.start, text), c.region);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, FloodRegionTest,
    testing::Values(
        FloodCase{"Uniform", "01,01,\n01,01,\n", {1, 1}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        FloodCase{"WallBetween", "01,02,01,\n01,02,01,\n", {0, 0}, {{0, 0}, {1, 0}}},
        FloodCase{"NotDiagonally", "01,02,\n02,01,\n", {0, 0}, {{0, 0}}},
        FloodCase{"AroundABend",
                  "01,02,01,\n01,02,01,\n01,01,01,\n",
                  {0, 2},
                  {{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        FloodCase{"OneAndTwoDigitsOfOneCode", "07,7,\n02,07,\n", {0, 1}, {{0, 0}, {0, 1}, {1, 1}}},
        FloodCase{"NoCodeJoinsOnlyTheSameDigits", "123,123,0123,\n", {0, 0}, {{0, 0}, {0, 1}}},
        FloodCase{"ThroughTheShortRowOnly",
                  "01,01,01,\n01,\n01,01,01,\n",
                  {0, 2},
                  {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        FloodCase{"StartOutsideTheGrid", "01,01,\n01,\n", {1, 1}, {}},
        FloodCase{"NoGrid", "prose", {0, 0}, {}}),
    caseName);

// Random fields of two codes and rows of any length, against a search that steps from cell to
// cell: the same cells, in row order.
TEST(FloodRegion, ReachesWhatAStepByStepSearchReaches)
{
    // The seed is fixed, so every run sees the same 300 fields and a failing field can be rebuilt
    // from its printed text.
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        // Each field has 1 to 9 rows of 1 to 9 cells. A cell gets code 2 about one time in three
        // and code 1 otherwise, each written with a leading zero.
        std::vector<std::vector<int>> codes(1 + random() % 9);
        std::string text;
        for (std::vector<int>& row : codes) {
            row.resize(1 + random() % 9);
            for (int& code : row) {
                code = random() % 3 == 0 ? 2 : 1;
                text += "0" + std::to_string(code) + ",";
            }
            text += "\n";
        }
        const std::u16string field = utf16(text);
        // Column 0 always exists, since every row has at least one cell.
        const CellPosition start{random() % codes.size(), 0};
        std::vector<std::vector<bool>> reached(codes.size());
        for (std::size_t r = 0; r < codes.size(); ++r) {
            reached[r].assign(codes[r].size(), false);
        }
        // A depth-first search over the four neighbours. A step above row 0 or left of column 0
        // compares as a huge unsigned value and fails the bounds check, like any step past an
        // edge.
        std::vector<CellPosition> pending{start};
        while (!pending.empty()) {
            const CellPosition p = pending.back();
            pending.pop_back();
            if (p.row >= codes.size() || p.column >= codes[p.row].size() ||
                reached[p.row][p.column] ||
                codes[p.row][p.column] != codes[start.row][start.column]) {
                continue;
            }
            reached[p.row][p.column] = true;
            pending.insert(pending.end(), {{p.row + 1, p.column},
                                           {p.row - 1, p.column},
                                           {p.row, p.column + 1},
                                           {p.row, p.column - 1}});
        }
        // Collected row by row, so the expected list is in row order.
        std::vector<CellPosition> expected;
        for (std::size_t r = 0; r < codes.size(); ++r) {
            for (std::size_t c = 0; c < codes[r].size(); ++c) {
                if (reached[r][c]) {
                    expected.push_back({r, c});
                }
            }
        }
        // ASSERT stops at the first wrong round, and the field's text is printed with it.
        ASSERT_EQ(level::floodRegion(locateGrid(field), start, field), expected) << text;
    }
}

TEST(FloodRegion, TheLargestFieldIsOneRegion)
{
    // 150 CRLF-ended rows of 230 "01" cells, 34,500 cells in all. Flooding from the middle must
    // take every cell, and painting them 30 must give one edit per cell.
    std::string row;
    for (int c = 0; c < 230; ++c) {
        row += "01,";
    }
    std::string text;
    for (int r = 0; r < 150; ++r) {
        text += row + "\r\n";
    }
    const std::u16string field = utf16(text);
    const LocatedGrid grid = locateGrid(field);
    const std::vector<CellPosition> region = level::floodRegion(grid, {75, 115}, field);
    EXPECT_EQ(region.size(), 230U * 150U);
    const std::vector<CellEdit> edits = level::paintCells(grid, region, 30, field);
    EXPECT_EQ(edits.size(), region.size());
    std::string painted = text;
    // Each "01" is replaced in place by "30" of the same length, so searching on from at finds the
    // next cell's digits. No "01" spans two cells, because each cell is followed by a comma.
    for (std::size_t at = painted.find("01"); at != std::string::npos;
         at = painted.find("01", at)) {
        painted.replace(at, 2, "30");
    }
    EXPECT_EQ(level::applyEdits(text, edits), painted);
}

// Edits to apply to "ab01,7,cd" and the text expected afterwards.
struct ApplyCase {
    const char* name;
    std::vector<CellEdit> edits;
    std::string result;

    friend void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }
};

class ApplyEditsTest : public testing::TestWithParam<ApplyCase> {};

// In "ab01,7,cd" the "01" starts at 2, the "7" at 5, and the text is 9 units long. An edit applies
// only when its before text stands at its offset. An edit that starts before the end of an earlier
// applied edit is skipped, so of edits at 5 then 2, only the one at 5 applies. An offset past the
// end is skipped, while offset 9 with an empty before text appends.
TEST_P(ApplyEditsTest, ReplacesOnlyWhatMatches)
{
    const ApplyCase& c = GetParam();
    EXPECT_EQ(level::applyEdits("ab01,7,cd", c.edits), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ApplyEditsTest,
    testing::Values(ApplyCase{"None", {}, "ab01,7,cd"},
                    ApplyCase{"Two", {{2, "01", "30"}, {5, "7", "123"}}, "ab30,123,cd"},
                    ApplyCase{"BeforeNotThere", {{2, "02", "30"}, {5, "7", "09"}}, "ab01,09,cd"},
                    ApplyCase{"Overlapping", {{2, "01", "30"}, {3, "1,", "x"}}, "ab30,7,cd"},
                    ApplyCase{"OutOfOrder", {{5, "7", "09"}, {2, "01", "30"}}, "ab01,09,cd"},
                    ApplyCase{"PastTheEnd", {{20, "", "9"}}, "ab01,7,cd"},
                    ApplyCase{"AtTheEnd", {{9, "", "!"}}, "ab01,7,cd!"}),
    caseName);

} // namespace
