/*
 * Checks the rectangle arithmetic that region commands use on a located grid. areaBetween turns
 * two corners in either order into an area. areaAt places an area by a signed offset and a size,
 * and shiftedArea moves an existing one; both cut the result to the field or return nothing when
 * no cell remains. wholeField covers every row and the longest row's columns. extendSelection
 * keeps a keyboard selection's anchor while the cursor moves, and selectedSizeText formats an
 * area's size. All tests share one field parsed from kField.
 */
#include "level/region/cell_area.h"
#include "tests/core/case_name.h"
#include "tests/core/region_kit.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using level::CellArea;
using level::CellPosition;
using level::LocatedGrid;

namespace {

// Four rows, the third one cell short: the field is 4 wide.
const std::string kField = "02,01,01,01,\r\n02,01,01,01,\r\n02,01,01,\r\n02,01,01,04,999";

const LocatedGrid& field()
{
    // A function-local static, parsed once on first use and shared by every test. locateGrid reads
    // UTF-16, so the ASCII text is widened first.
    static const LocatedGrid grid = level::locateGrid(region_kit::widened(kField));
    return grid;
}

// The largest size_t, used to show that cutting to the field does not overflow.
constexpr std::size_t kFar = static_cast<std::size_t>(-1);

struct BetweenCase {
    const char* name;
    CellPosition a;
    CellPosition b;
    std::optional<CellArea> area;

    friend void PrintTo(const BetweenCase& c, std::ostream* os) { *os << c.name; }
};

class AreaBetweenTest : public testing::TestWithParam<BetweenCase> {};

TEST_P(AreaBetweenTest, IsNormalisedAndCutToTheField)
{
    const BetweenCase& c = GetParam();
    EXPECT_EQ(level::areaBetween(field(), c.a, c.b), c.area);
    // Swapping the corners must give the same area.
    EXPECT_EQ(level::areaBetween(field(), c.b, c.a), c.area);
}

// The field is 4 rows by 4 columns. Column 9 is cut back to column 3. An area starting at column 4
// or row 4 lies wholly past the last cell, so no area is returned.
INSTANTIATE_TEST_SUITE_P(
    Corners, AreaBetweenTest,
    testing::Values(BetweenCase{"OneCell", {1, 2}, {1, 2}, CellArea{{1, 2}, {1, 2}}},
                    BetweenCase{"TopLeftToBottomRight", {0, 1}, {2, 3}, CellArea{{0, 1}, {2, 3}}},
                    BetweenCase{"BottomLeftToTopRight", {2, 0}, {1, 2}, CellArea{{1, 0}, {2, 2}}},
                    // The short row does not narrow the field: its width is its longest row's.
                    BetweenCase{"OverTheShortRow", {2, 3}, {2, 3}, CellArea{{2, 3}, {2, 3}}},
                    BetweenCase{"PastTheRightEdge", {1, 2}, {1, 9}, CellArea{{1, 2}, {1, 3}}},
                    BetweenCase{"PastTheBottomEdge", {3, 0}, {7, 0}, CellArea{{3, 0}, {3, 0}}},
                    BetweenCase{
                        "FarBeyondEveryEdge", {0, 0}, {kFar, kFar}, CellArea{{0, 0}, {3, 3}}},
                    BetweenCase{"WhollyRightOfTheField", {0, 4}, {3, 6}, std::nullopt},
                    BetweenCase{"WhollyBelowTheField", {4, 0}, {kFar, 0}, std::nullopt}),
    caseName);

TEST(AreaBetween, NothingOnATextWithoutAGrid)
{
    // A default LocatedGrid holds no grid, so there is no area and no field.
    EXPECT_EQ(level::areaBetween(LocatedGrid{}, {0, 0}, {1, 1}), std::nullopt);
    EXPECT_EQ(level::wholeField(LocatedGrid{}), std::nullopt);
}

TEST(WholeField, EveryRowAndTheLongestRowsCells)
{
    // Rows 0 to 3, and columns 0 to 3 taken from the longest row, even though row 2 has only three
    // cells.
    EXPECT_EQ(level::wholeField(field()), (CellArea{{0, 0}, {3, 3}}));
}

struct AtCase {
    const char* name;
    // A signed offset, so an area may start above or to the left of the field.
    level::CellOffset topLeft;
    std::size_t rows;
    std::size_t columns;
    std::optional<CellArea> area;

    friend void PrintTo(const AtCase& c, std::ostream* os) { *os << c.name; }
};

class AreaAtTest : public testing::TestWithParam<AtCase> {};

TEST_P(AreaAtTest, IsCutToTheField)
{
    const AtCase& c = GetParam();
    EXPECT_EQ(level::areaAt(field(), c.topLeft, c.rows, c.columns), c.area);
}

// {-1, -2} with a 3 × 3 size spans rows -1 to 1 and columns -2 to 0, which leaves (0, 0)-(1, 0)
// after cutting. Two rows from row -2 end at row -1, above the field. A PTRDIFF_MIN start with
// kFar rows still reaches all of column 0 without overflowing. A size of zero rows gives no area.
INSTANTIATE_TEST_SUITE_P(
    Places, AreaAtTest,
    testing::Values(AtCase{"Inside", {1, 1}, 2, 2, CellArea{{1, 1}, {2, 2}}},
                    AtCase{"AboveAndLeftOfTheField", {-1, -2}, 3, 3, CellArea{{0, 0}, {1, 0}}},
                    AtCase{"EndsJustAboveTheField", {-2, 0}, 2, 2, std::nullopt},
                    AtCase{"LargerThanTheField", {-5, -5}, 100, 100, CellArea{{0, 0}, {3, 3}}},
                    AtCase{"LowestOffset", {PTRDIFF_MIN, 0}, kFar, 1, CellArea{{0, 0}, {3, 0}}},
                    AtCase{"NoCells", {0, 0}, 0, 3, std::nullopt}),
    caseName);

TEST(ShiftedArea, MovesAndCuts)
{
    const CellArea area{{1, 1}, {2, 2}};
    // (1, 1)-(2, 2) moved by (2, -2) covers rows 3 to 4 and columns -1 to 0, which cuts down to
    // the single cell (3, 0). Moved by (0, 3) it covers columns 4 to 5, off the field. The extreme
    // offsets give no area either.
    EXPECT_EQ(level::shiftedArea(field(), area, {1, 1}), (CellArea{{2, 2}, {3, 3}}));
    EXPECT_EQ(level::shiftedArea(field(), area, {2, -2}), (CellArea{{3, 0}, {3, 0}}));
    EXPECT_EQ(level::shiftedArea(field(), area, {0, 3}), std::nullopt);
    EXPECT_EQ(level::shiftedArea(field(), area, {PTRDIFF_MAX, PTRDIFF_MIN}), std::nullopt);
}

TEST(ExtendSelection, KeepsTheAnchorAndFollowsTheCursor)
{
    // With no selection yet, the anchor is the cell the cursor left ({2, 2}) and the cursor is
    // where it went. Later calls keep that anchor and take only the new cursor.
    const auto first = level::extendSelection(std::nullopt, {2, 2}, {2, 3});
    EXPECT_EQ(first, (level::KeyboardSelection{{2, 2}, {2, 3}}));
    const auto second = level::extendSelection(first, {2, 3}, {0, 3});
    EXPECT_EQ(second, (level::KeyboardSelection{{2, 2}, {0, 3}}));
    // Back across the anchor: the rectangle turns over.
    const auto third = level::extendSelection(second, {0, 3}, {0, 0});
    // Anchor (2, 2) and cursor (0, 0) give (0, 0)-(2, 2): the corners are normalised, as in
    // areaBetween.
    EXPECT_EQ(level::areaBetween(field(), third.anchor, third.cursor), (CellArea{{0, 0}, {2, 2}}));
}

TEST(SelectedSizeText, ColumnsThenRows)
{
    // (1, 0)-(3, 3) covers columns 0 to 3, which is 4, and rows 1 to 3, which is 3. Columns come
    // first in the text.
    EXPECT_EQ(level::selectedSizeText({{1, 0}, {3, 3}}), "Выделено 4 × 3");
    EXPECT_EQ(level::selectedSizeText({{5, 5}, {5, 5}}), "Выделено 1 × 1");
}

} // namespace
