/*
 * Checks keepEdgeCells, which takes the edits a tool made and removes each one that would leave
 * the grid's first cell other than 02 or its last other than 04. It reports whether it removed
 * any. Each case builds its edits with one of the painting tools through a Tool wrapper, then maps
 * each kept edit's offset back to a cell for comparison.
 */
#include "level/commands/messages.h"
#include "level/field/edge_cells.h"
#include "level/grid/cell_edits.h"
#include "tests/core/case_name.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using level::CellEdit;
using level::CellPosition;
using level::LocatedGrid;

namespace level {
void PrintTo(const CellPosition& p, std::ostream* os); // in grid_edits_test.cpp
} // namespace level

namespace {

// 4 x 3, the last row a cell short: its last cell is the level's last.
const std::u16string kField = u"поле\n02,01,01,04,\n02,01,01,04,\n02,01,04,999;";

using Tool = std::function<std::vector<CellEdit>(const LocatedGrid&, std::u16string_view)>;

// tool runs on the case's own grid and text when the test runs; dropped is what keepEdgeCells must
// return.
struct EdgeCase {
    const char* name;
    std::u16string text;
    Tool tool;
    std::vector<CellPosition> kept; // the cells still edited, in text order
    bool dropped;

    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

// Each wrapper copies its arguments into the lambda, so the Tool can run after the call that made
// it.
Tool paint(std::vector<CellPosition> cells, int code)
{
    return [cells, code](const LocatedGrid& grid, std::u16string_view text) {
        return level::paintCells(grid, cells, code, text);
    };
}

Tool rectangle(CellPosition a, CellPosition b, int code)
{
    return [a, b, code](const LocatedGrid& grid, std::u16string_view text) {
        return level::paintCells(grid, level::rectangleCells(grid, a, b), code, text);
    };
}

Tool fill(CellPosition start, int code)
{
    return [start, code](const LocatedGrid& grid, std::u16string_view text) {
        return level::paintCells(grid, level::floodRegion(grid, start, text), code, text);
    };
}

Tool stamp(CellPosition topLeft)
{
    return [topLeft](const LocatedGrid& grid, std::u16string_view text) {
        return level::stampAt(grid, topLeft, level::kBigStone, text);
    };
}

class KeepEdgeCells : public testing::TestWithParam<EdgeCase> {};

TEST_P(KeepEdgeCells, DropsOnlyWhatWouldBreakAMarker)
{
    const EdgeCase& c = GetParam();
    const LocatedGrid grid = level::locateGrid(c.text);
    std::vector<CellEdit> edits = c.tool(grid, c.text);
    // keepEdgeCells changes the vector in place, so the loop below sees only what was kept.
    EXPECT_EQ(level::keepEdgeCells(grid, edits), c.dropped);
    std::vector<CellPosition> kept;
    for (const CellEdit& edit : edits) {
        // An offset that names no cell shows as {99, 99}, outside the 4 x 3 field, so the
        // comparison fails on it.
        kept.push_back(level::cellAtOffset(grid, edit.offset).value_or(CellPosition{99, 99}));
    }
    EXPECT_EQ(kept, c.kept);
}

// The rectangle spans 12 positions, but the short last row leaves 11 cells, and dropping the first
// and last leaves 9. A fill or stamp loses just its edge cell. A first cell already broken (06)
// keeps an edit that writes 02, but not one that writes 7. With a single cell, both rules fall on
// it.
INSTANTIATE_TEST_SUITE_P(
    Tools, KeepEdgeCells,
    testing::Values(
        EdgeCase{"PaintFirstCell", kField, paint({{0, 0}}, 6), {}, true},
        EdgeCase{"PaintLastCell", kField, paint({{2, 2}}, 2), {}, true},
        EdgeCase{"PaintAnInnerCell", kField, paint({{1, 1}}, 49), {{1, 1}}, false},
        EdgeCase{"PaintTheLastCellOfAFullRow", kField, paint({{0, 3}}, 6), {{0, 3}}, false},
        EdgeCase{"StrokeOverTheFirstCell",
                 kField,
                 paint({{0, 1}, {0, 0}, {1, 0}}, 11),
                 {{0, 1}, {1, 0}},
                 true},
        EdgeCase{"RectangleOverTheWholeField",
                 kField,
                 rectangle({0, 0}, {2, 3}, 11),
                 {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}},
                 true},
        EdgeCase{"FillOfTheWalls2", kField, fill({1, 0}, 3), {{1, 0}, {2, 0}}, true},
        EdgeCase{"FillOfFreeSpace",
                 kField,
                 fill({0, 1}, 30),
                 {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}},
                 false},
        EdgeCase{"StampOnTheFirstCell", kField, stamp({0, 0}), {{0, 1}, {1, 0}, {1, 1}}, true},
        EdgeCase{"StampOnTheLastCell", kField, stamp({1, 1}), {{1, 1}, {1, 2}, {2, 1}}, true},
        EdgeCase{
            "RepairsABrokenFirstCell", u"06,01,\n02,04,999", paint({{0, 0}}, 2), {{0, 0}}, false},
        EdgeCase{
            "RepairsABrokenLastCell", u"02,01,\n02,14,999", paint({{1, 1}}, 4), {{1, 1}}, false},
        EdgeCase{"KeepsABrokenFirstCellFromOtherCodes",
                 u"06,01,\n02,04,999",
                 paint({{0, 0}}, 7),
                 {},
                 true},
        EdgeCase{"OneCellIsBothEdges", u"02,999", paint({{0, 0}}, 4), {}, true},
        EdgeCase{"NoGrid", u"urr=array (2,1,4,999)", paint({{0, 0}}, 6), {}, false}),
    caseName);

TEST(KeepEdgeCells, StatusLineSaysWhy)
{
    EXPECT_EQ(level::messages::edgeCellsKept(), "Первая клетка поля остаётся 02, а последняя 04: "
                                                "по ним склейка и разбивка находят уровень.");
}

// The last cell is (2, 2), the end of the short row, not (2, 3); an empty LocatedGrid has none.
TEST(EdgeCellsOf, FirstAndLastOfTheLocatedGrid)
{
    const LocatedGrid grid = level::locateGrid(kField);
    EXPECT_EQ(level::firstCellOf(grid), (CellPosition{0, 0}));
    EXPECT_EQ(level::lastCellOf(grid), (CellPosition{2, 2}));
    EXPECT_EQ(level::lastCellOf(LocatedGrid{}), std::nullopt);
}

} // namespace
