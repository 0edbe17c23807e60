/*
 * Tests level::scatter, which lays requested cell codes on the free cells of a level's grid from a
 * seed, together with the refusal and report helpers around it. Field widens a text to UTF-16,
 * locates its grid and reads its codes once. A layout's edits are then applied back to those units
 * and the codes are read again, so keepsTheRules can compare the written field with the previewed
 * cells. It also checks the free and kept cells, the selection, item shapes, spacing, counts and
 * the single big bug. Parameterised tables cover the placement rules and hostile requests, and
 * plain tests cover a shared blank 80 x 40 level, seed stability and the report text.
 */
#include "level/changes/level_codes.h"
#include "level/check/check_messages.h"
#include "level/commands/blank_level.h"
#include "level/field/scatter.h"
#include "level/field/scatter_messages.h"
#include "testkit/level_texts.h"
#include "testkit/utf16_text.h"
#include "tests/core/case_name.h"
#include "tests/core/region_kit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

using level::CellArea;
using level::CellPosition;
using level::LevelCodes;
using level::ScatterCount;
using level::ScatterLayout;
using level::ScatterRequest;
using level::Shortfall;

namespace level {
// These printers sit in namespace level so that GoogleTest finds them by argument-dependent
// lookup, and failing comparisons then show positions and counts.
inline void PrintTo(const PlacedCode& cell, std::ostream* os)
{
    *os << cell.code << " at " << cell.position.row << "," << cell.position.column;
}

// Prints placed before asked, and the shortfall as its underlying integer.
inline void PrintTo(const ScatterCount& count, std::ostream* os)
{
    *os << count.placed << " of " << count.asked << " (" << static_cast<int>(count.shortfall)
        << ")";
}
} // namespace level

namespace {

namespace text = level::scatter_messages;

constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint64_t>::max();
// Edge seeds: zero, one, a small value, only the top bit set and all bits set, so the draws are
// tried at both ends of the 64-bit range.
constexpr std::array<std::uint64_t, 5> kSeeds = {0, 1, 42, 0x8000000000000000, kLargestSeed};

// The code of a free cell. The rules lay items only where the field held it, and every cell of a
// big bug's 3 x 3 except the top-left must still hold it afterwards.
constexpr int kFree = 1;

// The big bugs' 3 x 3 and the level's first and last cells: never free, whatever they hold.
std::vector<CellPosition> keptCells(const level::LocatedGrid& grid, const LevelCodes& codes)
{
    // With no grid nothing is kept, and rows.back() is never read on an empty list.
    if (grid.empty()) {
        return {};
    }
    // The last cell is taken from the last row's own length rather than from the width, since rows
    // may be short. For "01,01,01,999" this keeps (0,0) and (0,2), leaving only the middle cell,
    // as NeverTheFirstOrTheLastCell expects.
    std::vector<CellPosition> kept = {{0, 0},
                                      {grid.rows.size() - 1, grid.rows.back().cells.size() - 1}};
    for (std::size_t row = 0; row < codes.height; ++row) {
        for (std::size_t column = 0; column < codes.width; ++column) {
            const int code = codes.at({row, column});
            // The code test is folded into the loop condition: for 49 or 69 it pushes the 3 x 3
            // whose top-left is this cell, and otherwise the loop body never runs. Cells are
            // pushed rightward and downward with no clipping at the grid's edge.
            for (std::size_t r = 0; (code == 49 || code == 69) && r < 3; ++r) {
                for (std::size_t c = 0; c < 3; ++c) {
                    kept.push_back({row + r, column + c});
                }
            }
        }
    }
    return kept;
}

// A field as the scatter reads it: the text, its grid and its codes.
struct Field {
    // Members are initialised in declaration order, and each uses the ones before it: units from
    // text, grid from units, codes from both, and kept from grid and codes. Reordering the fields
    // would read them before they are built.
    explicit Field(std::string ascii)
        : text(std::move(ascii)), units(region_kit::widened(text)), grid(level::locateGrid(units)),
          codes(level::levelCodes(grid, units)), kept(keptCells(grid, codes))
    {
    }

    // Always passes this Field's own grid and units, so calls with the same requests, seed and
    // area start from the same field; an area of nullopt leaves the whole level open.
    [[nodiscard]] ScatterLayout scatter(const std::vector<ScatterRequest>& requests,
                                        std::uint64_t seed,
                                        const std::optional<CellArea>& area = std::nullopt) const
    {
        return level::scatter(grid, units, area, requests, seed);
    }

    std::string text;
    std::u16string units;
    level::LocatedGrid grid;
    LevelCodes codes;
    std::vector<CellPosition> kept;
};

// True for the level's first and last cells and for any cell of a big bug's 3 x 3 on the field
// before the scatter.
bool keptFromScatter(const Field& field, CellPosition cell)
{
    return std::find(field.kept.begin(), field.kept.end(), cell) != field.kept.end();
}

// One item laid: its code and the cells it covers.
struct Item {
    int code = 0;
    CellPosition topLeft;
    // Set by keepsTheRules to 1 for one-cell items, 2 for pictures and 3 for big bugs; with
    // topLeft it gives the square the item covers.
    std::size_t side = 1;
};

std::size_t gap(std::size_t a, std::size_t aSide, std::size_t b, std::size_t bSide)
{
    // Cells apart along one axis between the nearest cells of two runs, 0 where they overlap.
    if (a + aSide <= b) {
        // Runs at 1 and 3 with side 1 give 3 - 1 = 2, and neighbours give 1. Pictures at columns
        // 1-2 and 4-5 give 4 - (1 + 2 - 1) = 2.
        return b - (a + aSide - 1);
    }
    if (b + bSide <= a) {
        return a - (b + bSide - 1);
    }
    return 0;
}

// The larger of the two axis gaps, so a diagonal neighbour is 1 apart, as a side neighbour is.
std::size_t kingDistance(const Item& a, const Item& b)
{
    return std::max(gap(a.topLeft.row, a.side, b.topLeft.row, b.side),
                    gap(a.topLeft.column, a.side, b.topLeft.column, b.side));
}

// Every rule of the scatter, checked on the field before and after, apart from its code:
// each request of the test names a code of its own.
testing::AssertionResult keepsTheRules(const Field& before,
                                       const std::vector<ScatterRequest>& requests,
                                       const ScatterLayout& layout,
                                       const std::optional<CellArea>& area)
{
    // Reads codes from a freshly located grid of the edited units, so the check sees what a save
    // would write, not the layout's own list of cells.
    const std::u16string edited = level::applyEdits(before.units, layout.edits);
    const LevelCodes after = level::levelCodes(level::locateGrid(edited), edited);
    // Position to the code the layout says it put there. For a picture this holds all four
    // quarters, as the blank-level test counts them.
    std::map<std::pair<std::size_t, std::size_t>, int> laid;
    for (const level::PlacedCode& cell : layout.cells) {
        laid[{cell.position.row, cell.position.column}] = cell.code;
    }
    // What is previewed is what is written, and nothing else changes.
    for (std::size_t row = 0; row < after.height; ++row) {
        for (std::size_t column = 0; column < after.width; ++column) {
            const CellPosition cell{row, column};
            const auto it = laid.find({row, column});
            // A cell the layout names must hold that code, and any other cell must keep its old
            // code.
            const int expected = it == laid.end() ? before.codes.at(cell) : it->second;
            if (after.at(cell) != expected) {
                return testing::AssertionFailure() << "cell " << row << "," << column << " is "
                                                   << after.at(cell) << ", not " << expected;
            }
            if (it == laid.end()) {
                continue;
            }
            // A laid cell must have been free, must not be one of the kept cells, and must lie
            // inside the area when one is given.
            if (before.codes.at(cell) != kFree || keptFromScatter(before, cell) ||
                (area && !area->contains(cell))) {
                return testing::AssertionFailure()
                       << "code " << it->second << " laid on " << row << "," << column
                       << ", which was " << before.codes.at(cell);
            }
        }
    }
    // The items of each code asked for, from their top-left cells.
    std::size_t bigBugs = 0;
    std::map<int, std::size_t> placed;
    std::map<int, std::size_t> spacing;
    for (std::size_t index = 0; index < requests.size(); ++index) {
        const ScatterRequest& request = requests[index];
        // A request may place fewer than it asks for, but never more.
        if (layout.counts[index].placed > request.count) {
            return testing::AssertionFailure() << "request " << index << " placed too many";
        }
        placed[request.code] += layout.counts[index].placed;
        // Two requests of one code are checked as one set of items, so the set is held to the
        // smaller of their spacings.
        const auto known = spacing.find(request.code);
        spacing[request.code] =
            known == spacing.end() ? request.spacing : std::min(known->second, request.spacing);
    }
    for (const auto& [code, count] : placed) {
        const bool picture = code == 7 || code == 12 || code == 16;
        const std::size_t side = code == 49 || code == 69 ? 3 : picture ? 2 : 1;
        std::vector<Item> items;
        // Only an item's top-left carries the requested code, since a picture's other quarters
        // carry the next three codes and a big bug's other cells stay free. Matching on code
        // therefore finds each item once.
        for (const level::PlacedCode& cell : layout.cells) {
            if (cell.code == code) {
                items.push_back({cell.code, cell.position, side});
            }
        }
        for (const Item& item : items) {
            for (std::size_t r = 0; r < side; ++r) {
                for (std::size_t c = 0; c < side; ++c) {
                    const CellPosition cell{item.topLeft.row + r, item.topLeft.column + c};
                    // A picture's quarters are its four codes, left to right, top to bottom.
                    const int quarter = picture      ? code + static_cast<int>(2 * r + c)
                                        : r + c == 0 ? code
                                                     : kFree;
                    // Stone 7 at (0,1) needs 7, 8, 9 and 10 at (0,1), (0,2), (1,1) and (1,2), each
                    // of them free before, unkept and in the area, as in
                    // APictureWhereItsFourCellsAreFree.
                    if (after.at(cell) != quarter || before.codes.at(cell) != kFree ||
                        keptFromScatter(before, cell) || (area && !area->contains(cell))) {
                        return testing::AssertionFailure()
                               << "item " << item.code << " at " << item.topLeft.row << ","
                               << item.topLeft.column << " is not whole on free cells";
                    }
                }
            }
        }
        // Items of 49 and of 69 add to one total, which is checked after all codes.
        bigBugs += side == 3 ? items.size() : 0;
        // One-cell items on cells of their own are a cell apart at least.
        const bool spaced = spacing[code] > 1 || side > 1;
        for (std::size_t a = 0; spaced && a < items.size(); ++a) {
            for (std::size_t b = a + 1; b < items.size(); ++b) {
                // In SpacingTwoWithACellBetween, columns 1 and 3 are 2 apart, which meets spacing
                // 2 and fails spacing 3.
                if (kingDistance(items[a], items[b]) < std::max<std::size_t>(spacing[code], 1)) {
                    return testing::AssertionFailure()
                           << "two items of " << code << " nearer than " << spacing[code];
                }
            }
        }
        // The placed totals in the counts must match the items actually found on the field.
        if (items.size() != count) {
            return testing::AssertionFailure() << "the counts say " << count << " of " << code
                                               << " placed, the field holds " << items.size();
        }
    }
    if (bigBugs > 1) {
        return testing::AssertionFailure() << bigBugs << " big bugs laid";
    }
    return testing::AssertionSuccess();
}

struct PlacementCase {
    const char* name;
    std::string field;
    // Read as code, count and spacing, as the case names show.
    std::vector<ScatterRequest> requests;
    // One per request, read as asked, placed and shortfall, as the report test reads them.
    std::vector<ScatterCount> counts;
    // The one layout the rules leave, where they leave one.
    std::optional<std::string> result = std::nullopt;
    // When set, nothing may be laid outside it. Its two positions are the top-left and
    // bottom-right cells, inclusive: OnlyInTheSelection leaves columns 3 and 4 of row 0.
    std::optional<CellArea> area = std::nullopt;

    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class ScatterRulesTest : public testing::TestWithParam<PlacementCase> {};

// The placement rules, one row each; every row is laid with several seeds, and every rule is
// checked on each layout.
TEST_P(ScatterRulesTest, LaysWhatTheRulesAllow)
{
    const PlacementCase& c = GetParam();
    // Built once per case and shared by all the seeds, since scatter is const and reads only the
    // Field.
    const Field field(c.field);
    for (const std::uint64_t seed : kSeeds) {
        const ScatterLayout layout = field.scatter(c.requests, seed, c.area);
        // The counts must not depend on the seed, even where the cells do.
        EXPECT_EQ(layout.counts, c.counts) << "seed " << seed;
        EXPECT_TRUE(keepsTheRules(field, c.requests, layout, c.area)) << "seed " << seed;
        if (c.result) {
            // Compared only where the rules leave a single layout; the other cases rely on
            // keepsTheRules alone.
            EXPECT_EQ(region_kit::applied(c.field, layout.edits), *c.result) << "seed " << seed;
        }
    }
}

// ABillionFillsTheFreeCells asks for this many on a field with four free cells, and expects 4
// placed with NoRoom.
constexpr std::size_t kBillion = 1'000'000'000;

// In TheBigBugsRoomComesFirst, 30 is asked before 49, yet for every seed the 49 takes the only
// free 3 x 3 and the 30 finds no cell. NoGrid places nothing and leaves the text as it was.
INSTANTIATE_TEST_SUITE_P(
    Rules, ScatterRulesTest,
    testing::Values(
        PlacementCase{"OnlyOnFreeSpace",
                      "02,06,06,06,\n06,01,11,06,\n06,06,06,04,999",
                      {{30, 1, 0}},
                      {{1, 1, Shortfall::None}},
                      "02,06,06,06,\n06,30,11,06,\n06,06,06,04,999"},
        PlacementCase{"FewerFreeThanAskedPlacesWhatFits",
                      "02,01,06,06,\n06,01,11,06,\n06,06,06,04,999",
                      {{30, 5, 0}},
                      {{5, 2, Shortfall::NoRoom}},
                      "02,30,06,06,\n06,30,11,06,\n06,06,06,04,999"},
        PlacementCase{"ABillionFillsTheFreeCells",
                      "02,01,01,06,\n06,01,01,04,999",
                      {{45, kBillion, 0}},
                      {{kBillion, 4, Shortfall::NoRoom}},
                      "02,45,45,06,\n06,45,45,04,999"},
        PlacementCase{"CountZeroLaysNothing",
                      "02,01,01,04,999",
                      {{30, 0, 0}, {45, 1, 0}},
                      {{0, 0, Shortfall::None}, {1, 1, Shortfall::None}}},
        // The markers are kept by place, whatever they hold.
        PlacementCase{"NeverTheFirstOrTheLastCell",
                      "01,01,01,999",
                      {{30, 3, 0}},
                      {{3, 1, Shortfall::NoRoom}},
                      "01,30,01,999"},
        PlacementCase{"OneAndThreeDigitFreeSpace",
                      "02,1,001,04,999",
                      {{30, 2, 0}},
                      {{2, 2, Shortfall::None}},
                      "02,30,30,04,999"},
        PlacementCase{"ShortRowLacksItsCells",
                      "02,01,01,\n06,\n06,01,04,999",
                      {{30, 9, 0}},
                      {{9, 3, Shortfall::NoRoom}},
                      "02,30,30,\n06,\n06,30,04,999"},
        PlacementCase{"NeverInsideTheBigBugsThreeByThree",
                      "02,49,01,01,01,\n06,01,01,01,01,\n06,01,01,01,06,\n06,06,06,06,04,999",
                      {{45, 5, 0}},
                      {{5, 2, Shortfall::NoRoom}},
                      "02,49,01,01,45,\n06,01,01,01,45,\n06,01,01,01,06,\n06,06,06,06,04,999"},
        PlacementCase{"APictureWhereItsFourCellsAreFree",
                      "02,01,01,06,\n06,01,01,01,\n06,06,01,04,999",
                      {{7, 2, 0}},
                      {{2, 1, Shortfall::NoRoom}},
                      "02,07,08,06,\n06,09,10,01,\n06,06,01,04,999"},
        PlacementCase{"PuddlesInTheOrderOfTheirCodes",
                      "02,01,01,06,06,\n06,01,01,01,01,\n06,06,06,01,01,\n06,06,06,06,04,999",
                      {{12, 1, 0}, {16, 1, 0}},
                      {{1, 1, Shortfall::None}, {1, 1, Shortfall::None}}},
        PlacementCase{"NoPictureWithoutFourFreeCells",
                      "02,01,01,\n06,01,11,\n06,01,04,999",
                      {{7, 1, 0}},
                      {{1, 0, Shortfall::NoRoom}},
                      "02,01,01,\n06,01,11,\n06,01,04,999"},
        PlacementCase{"TheBigBugWhereItsThreeByThreeIsFree",
                      "02,01,01,01,06,\n06,01,01,01,06,\n06,01,01,01,01,\n06,06,06,01,04,999",
                      {{49, 1, 0}},
                      {{1, 1, Shortfall::None}},
                      "02,49,01,01,06,\n06,01,01,01,06,\n06,01,01,01,01,\n06,06,06,01,04,999"},
        PlacementCase{"OneBigBugWhereMoreAreAsked",
                      "02,01,01,01,01,01,01,01,\n06,01,01,01,01,01,01,01,\n"
                      "06,01,01,01,01,01,01,04,999",
                      {{69, 3, 0}},
                      {{3, 1, Shortfall::OneBigBug}}},
        PlacementCase{"OneBigBugWhereBothAreAsked",
                      "02,01,01,01,01,01,01,01,\n06,01,01,01,01,01,01,01,\n"
                      "06,01,01,01,01,01,01,04,999",
                      {{49, 1, 0}, {69, 1, 0}},
                      {{1, 1, Shortfall::None}, {1, 0, Shortfall::OneBigBug}}},
        PlacementCase{"NoBigBugWhereTheFieldHasOne",
                      "02,69,01,01,01,01,01,01,\n06,01,01,01,01,01,01,01,\n"
                      "06,01,01,01,01,01,01,04,999",
                      {{49, 1, 0}, {30, 1, 0}},
                      {{1, 0, Shortfall::BigBugOnField}, {1, 1, Shortfall::None}},
                      std::nullopt,
                      CellArea{{0, 4}, {2, 7}}},
        PlacementCase{"TheBigBugsRoomComesFirst",
                      "02,01,01,01,06,\n06,01,01,01,06,\n06,01,01,01,04,999",
                      {{30, 1, 0}, {49, 1, 0}},
                      {{1, 0, Shortfall::NoRoom}, {1, 1, Shortfall::None}},
                      "02,49,01,01,06,\n06,01,01,01,06,\n06,01,01,01,04,999"},
        PlacementCase{"OnlyInTheSelection",
                      "02,01,01,01,01,04,999",
                      {{30, 5, 0}},
                      {{5, 2, Shortfall::NoRoom}},
                      "02,01,01,30,30,04,999",
                      CellArea{{0, 3}, {0, 4}}},
        PlacementCase{"APictureWholeInTheSelection",
                      "02,01,01,01,\n06,01,01,01,\n06,01,01,04,999",
                      {{16, 2, 0}},
                      {{2, 1, Shortfall::NoRoom}},
                      "02,01,16,17,\n06,01,18,19,\n06,01,01,04,999",
                      CellArea{{0, 2}, {1, 3}}},
        // Spacing 2 lets two cells with one between stand; spacing 3 does not.
        PlacementCase{"SpacingTwoWithACellBetween",
                      "02,01,06,01,04,999",
                      {{30, 2, 2}},
                      {{2, 2, Shortfall::None}},
                      "02,30,06,30,04,999"},
        PlacementCase{"SpacingThreeWithACellBetween",
                      "02,01,06,01,04,999",
                      {{30, 2, 3}},
                      {{2, 1, Shortfall::NoRoom}}},
        // Corner to corner is one cell apart, as a king moves.
        PlacementCase{"DiagonalNeighboursTouchAtSpacingOne",
                      "02,01,06,\n06,06,01,\n06,06,04,999",
                      {{24, 2, 1}},
                      {{2, 2, Shortfall::None}},
                      "02,24,06,\n06,06,24,\n06,06,04,999"},
        PlacementCase{"DiagonalNeighboursAtSpacingTwo",
                      "02,01,06,\n06,06,01,\n06,06,04,999",
                      {{24, 2, 2}},
                      {{2, 1, Shortfall::NoRoom}}},
        PlacementCase{"SpacingBetweenPicturesFromTheirNearestCells",
                      "02,01,01,06,01,01,06,\n06,01,01,06,01,01,04,999",
                      {{7, 2, 2}},
                      {{2, 2, Shortfall::None}},
                      "02,07,08,06,07,08,06,\n06,09,10,06,09,10,04,999"},
        PlacementCase{"SpacingThreeBetweenPictures",
                      "02,01,01,06,01,01,06,\n06,01,01,06,01,01,04,999",
                      {{7, 2, 3}},
                      {{2, 1, Shortfall::NoRoom}}},
        PlacementCase{"OtherRequestsMayTouch",
                      "02,01,01,04,999",
                      {{30, 1, 5}, {45, 1, 5}},
                      {{1, 1, Shortfall::None}, {1, 1, Shortfall::None}}},
        PlacementCase{"ARefusedRequestLaysNothingTheOthersDo",
                      "02,01,01,04,999",
                      {{37, 1, 0}, {45, 1, 0}},
                      {{1, 0, Shortfall::RefusedRequest}, {1, 1, Shortfall::None}}},
        PlacementCase{
            "NoGrid", "no level here", {{30, 1, 0}}, {{1, 0, Shortfall::NoRoom}}, "no level here"}),
    caseName);

// The level of the issue: a blank 80 x 40, 5 burrows, 8 dead bugs, 2 big stones.
const std::vector<ScatterRequest> kDesignersRequests = {{30, 5, 1}, {45, 8, 1}, {7, 2, 1}};

// Built on the first call and shared by every test that uses it. Callers get a const reference and
// scatter leaves it unchanged, so no test sees another's layout.
const Field& blankLevel()
{
    static const Field field(level::blankLevel(80, 40));
    return field;
}

TEST(Scatter, PlacesExactlyWhatIsAskedOnABlankLevel)
{
    const ScatterLayout layout = blankLevel().scatter(kDesignersRequests, 2026);
    EXPECT_EQ(layout.counts, (std::vector<ScatterCount>{{5, 5}, {8, 8}, {2, 2}}));
    // Each stone covers four cells: 5 + 8 + 2 × 4 = 21 cells, with one edit for each cell.
    EXPECT_EQ(layout.cells.size(), 5 + 8 + 2 * 4);
    EXPECT_EQ(layout.edits.size(), layout.cells.size());
    EXPECT_TRUE(keepsTheRules(blankLevel(), kDesignersRequests, layout, std::nullopt));
    // One line per request, in request order, each saying all were placed.
    EXPECT_EQ(level::scatterReport(kDesignersRequests, layout),
              (std::vector<std::string>{text::placedAll(30, 5), text::placedAll(45, 8),
                                        text::placedAll(7, 2)}));
}

TEST(Scatter, TheSameSeedGivesTheSameLayout)
{
    for (const std::uint64_t seed : kSeeds) {
        const ScatterLayout first = blankLevel().scatter(kDesignersRequests, seed);
        const ScatterLayout again = blankLevel().scatter(kDesignersRequests, seed);
        // Two runs on the same field with the same seed must agree on both the cells and the
        // edits.
        EXPECT_EQ(first.cells, again.cells) << seed;
        EXPECT_EQ(first.edits, again.edits) << seed;
    }
}

TEST(Scatter, AnotherSeedGivesAnotherLayout)
{
    std::vector<std::vector<level::PlacedCode>> layouts;
    for (const std::uint64_t seed : kSeeds) {
        layouts.push_back(blankLevel().scatter(kDesignersRequests, seed).cells);
    }
    // adjacent_find only finds equal neighbours, so the layouts are sorted first by row, column
    // and code; two seeds that gave the same cells would then sit side by side.
    std::sort(layouts.begin(), layouts.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
                return std::tie(x.position.row, x.position.column, x.code) <
                       std::tie(y.position.row, y.position.column, y.code);
            });
    });
    // No two of the five seeds may give the same layout.
    EXPECT_EQ(std::adjacent_find(layouts.begin(), layouts.end()), layouts.end());
}

// The draws are the program's own, so a seed written down gives these cells on every
// machine and with every standard library; a change here changes every layout people kept.
TEST(Scatter, ASeedsLayoutIsFixed)
{
    const ScatterLayout layout = blankLevel().scatter({{30, 3, 0}}, 12345);
    // A PlacedCode is written as position then code: {{4, 68}, 30} is code 30 at row 4, column 68.
    EXPECT_EQ(layout.cells,
              (std::vector<level::PlacedCode>{{{4, 68}, 30}, {{12, 68}, 30}, {{23, 45}, 30}}));
}

// Changing the count of a later row leaves the items of the rows laid before it.
TEST(Scatter, ALaterCountKeepsTheEarlierRows)
{
    std::vector<ScatterRequest> requests = kDesignersRequests;
    const ScatterLayout before = blankLevel().scatter(requests, 7);
    // Only the dead bugs' count changes, from 8 to 20.
    requests[1].count = 20;
    const ScatterLayout after = blankLevel().scatter(requests, 7);
    // Burrows and all four quarter codes of the stones must land on the same cells under seed 7
    // both times.
    for (const int code : {30, 7, 8, 9, 10}) {
        const auto of = [code](const std::vector<level::PlacedCode>& cells) {
            std::vector<level::PlacedCode> kept;
            std::copy_if(cells.begin(), cells.end(), std::back_inserter(kept),
                         [code](const level::PlacedCode& cell) { return cell.code == code; });
            return kept;
        };
        EXPECT_EQ(of(before.cells), of(after.cells)) << code;
    }
}

// On a varied level, with every kind of request at once, the rules hold for many seeds.
TEST(Scatter, TheRulesHoldOnAVariedLevel)
{
    // A 60 x 34 field from the test kit, written out in grid form below.
    std::vector<int> codes = testkit::fieldCodes(60, 34);
    std::replace(codes.begin(), codes.end(), 49, 1); // room for a big bug to be laid
    const Field field(testkit::gridForm(codes, 60));
    const std::vector<ScatterRequest> requests = {{30, 40, 4}, {45, 60, 2}, {7, 15, 2},
                                                  {16, 10, 0}, {49, 2, 0},  {24, 300, 1}};
    const std::optional<CellArea> selection = CellArea{{3, 5}, {30, 50}};
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        // Even seeds scatter over the whole level, and odd seeds only within rows 3 to 30 and
        // columns 5 to 50.
        const std::optional<CellArea> area = seed % 2 == 0 ? std::nullopt : selection;
        // Unsigned multiplication wraps, so scaling the small seeds spreads them over the 64-bit
        // range without overflow.
        const ScatterLayout layout = field.scatter(requests, seed * 0x9E3779B97F4A7C15, area);
        // ASSERT stops at the first seed that breaks a rule, so its number is the one reported.
        ASSERT_TRUE(keepsTheRules(field, requests, layout, area)) << "seed " << seed;
    }
}

struct RefusalCase {
    const char* name;
    std::vector<ScatterRequest> requests;
    std::optional<std::string> message;
    std::optional<CellArea> area = std::nullopt;

    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class ScatterRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Hostile counts, spacings and codes on a blank 80 x 40 (3,200 cells); what passes is laid
// without harm.
TEST_P(ScatterRefusalTest, RefusesWhatCannotBeScattered)
{
    const RefusalCase& c = GetParam();
    const Field& field = blankLevel();
    // nullopt means the requests are accepted; otherwise the message is that of the first refusal,
    // as TheFirstRefusalIsSaid shows.
    EXPECT_EQ(level::scatterRefusal(field.grid, c.area, c.requests), c.message);
    const ScatterLayout layout = field.scatter(c.requests, 1, c.area);
    // The scatter runs even on refused requests, and its layout must still keep every rule.
    EXPECT_TRUE(keepsTheRules(field, c.requests, layout, c.area));
}

// 3,200 cells: EveryCell asks for exactly this many and is accepted, while one more is refused.
constexpr std::size_t kCells = 80 * 40;

std::vector<ScatterRequest> manyRequests(std::size_t count)
{
    // count copies of one request for a single dead bug, to reach and pass the request limit.
    return std::vector<ScatterRequest>(count, ScatterRequest{45, 1, 0});
}

// OverTheSelection covers rows 1 and 2 by columns 1 to 3, which is 6 cells, so 7 is refused with
// 6. The last argument of countAboveCells is true only for that case, where an area is given.
INSTANTIATE_TEST_SUITE_P(
    Hostile, ScatterRefusalTest,
    testing::Values(
        RefusalCase{"CountZero", {{30, 0, 0}}, std::nullopt},
        RefusalCase{"EveryCell", {{30, kCells, 0}}, std::nullopt},
        RefusalCase{"OverTheCells",
                    {{30, kCells + 1, 0}},
                    text::countAboveCells(30, kCells + 1, kCells, false)},
        RefusalCase{
            "ABillion", {{45, kBillion, 0}}, text::countAboveCells(45, kBillion, kCells, false)},
        RefusalCase{
            "TheLargestCount",
            {{45, std::numeric_limits<std::size_t>::max(), 0}},
            text::countAboveCells(45, std::numeric_limits<std::size_t>::max(), kCells, false)},
        RefusalCase{"OverTheSelection",
                    {{30, 7, 0}},
                    text::countAboveCells(30, 7, 6, true),
                    CellArea{{1, 1}, {2, 3}}},
        RefusalCase{"SpacingOfTheWidestField", {{30, 2, level::kMostSpacing}}, std::nullopt},
        RefusalCase{"SpacingOverTheWidestField",
                    {{30, 2, level::kMostSpacing + 1}},
                    text::spacingAboveMost(30, level::kMostSpacing + 1, level::kMostSpacing)},
        RefusalCase{"NoRequest", {}, text::noRequests()},
        RefusalCase{"AHundredRequests", manyRequests(level::kMostScatterRequests), std::nullopt},
        RefusalCase{
            "MoreThanAHundred", manyRequests(level::kMostScatterRequests + 1),
            text::tooManyRequests(level::kMostScatterRequests + 1, level::kMostScatterRequests)},
        RefusalCase{"ABurrowOfTheGame", {{31, 1, 0}}, level::check_messages::codeTheGameMakes(31)},
        RefusalCase{"ALiveBug", {{37, 1, 0}}, level::check_messages::codeTheGameMakes(37)},
        RefusalCase{"TheLastLiveBug", {{44, 1, 0}}, level::check_messages::codeTheGameMakes(44)},
        RefusalCase{"Over99", {{100, 1, 0}}, text::notACellCode(100)},
        RefusalCase{"Negative", {{-1, 1, 0}}, text::notACellCode(-1)},
        RefusalCase{"WithoutMeaning", {{77, 1, 0}}, level::check_messages::codeWithoutMeaning(77)},
        RefusalCase{"Zero", {{0, 1, 0}}, level::check_messages::codeWithoutMeaning(0)},
        RefusalCase{"FreeSpace", {{1, 1, 0}}, text::freeSpaceNotScattered()},
        RefusalCase{"AStonesLastQuarter",
                    {{10, 1, 0}},
                    text::quarterNotAlone(10, level::check_messages::kBigStone, 7)},
        RefusalCase{"APuddlesSecondQuarter",
                    {{17, 1, 0}},
                    text::quarterNotAlone(17, level::check_messages::kBigPuddleTwo, 16)},
        RefusalCase{"TheFirstRefusalIsSaid",
                    {{30, 1, 0}, {37, 1, 0}, {100, 1, 0}},
                    level::check_messages::codeTheGameMakes(37)},
        RefusalCase{"EveryKindThatGoes",
                    {{2, 1, 0},
                     {6, 1, 0},
                     {7, 1, 0},
                     {11, 1, 0},
                     {12, 1, 0},
                     {16, 1, 0},
                     {20, 1, 0},
                     {23, 1, 0},
                     {24, 1, 0},
                     {29, 1, 0},
                     {30, 1, 0},
                     {48, 1, 0},
                     {49, 1, 0},
                     {69, 1, 0}},
                    std::nullopt}),
    caseName);

TEST(ScatterReport, SaysWhyFewerWerePlaced)
{
    const std::vector<ScatterRequest> requests = {
        {30, 5, 0}, {49, 3, 0}, {69, 1, 0}, {37, 1, 0}, {45, 2, 0}};
    // Built by hand with no scatter, so only the report's wording is tested.
    ScatterLayout layout;
    layout.counts = {{5, 3, Shortfall::NoRoom},
                     {3, 1, Shortfall::OneBigBug},
                     {1, 0, Shortfall::OneBigBug},
                     {1, 0, Shortfall::RefusedRequest},
                     {2, 2, Shortfall::None}};
    // The refused request gets no line, so five requests give four lines.
    EXPECT_EQ(level::scatterReport(requests, layout),
              (std::vector<std::string>{
                  "Код 30: поставлено 3 из 5: больше не нашлось свободного места.",
                  "Код 49: поставлено 1 из 3: большой жук на поле бывает только один.",
                  "Код 69: поставлено 0 из 1: большой жук на поле бывает только один.",
                  "Код 45: поставлено 2 из 2."}));
    // Switching the 49 row to BigBugOnField changes only its stated reason.
    layout.counts[1] = {3, 0, Shortfall::BigBugOnField};
    EXPECT_EQ(level::scatterReport(requests, layout)[1],
              "Код 49: поставлено 0 из 3: на поле уже есть большой жук.");
}

} // namespace
