/*
 * Checks mirroring cells across an axis. mirroredWall swaps the wall codes whose look depends on
 * direction. mirroredBlock reverses a block's columns (X) or rows (Y) while laying whole pictures
 * and the whole big bug back in their mirrored place. mirrorArea does this on an area of a grid in
 * text and returns edits, or a refusal text and no edits. Mirroring a block twice on the same axis
 * must give it back.
 */
#include "level/region/mirror.h"
#include "tests/core/case_name.h"
#include "tests/core/region_kit.h"

#include <gtest/gtest.h>
#include <string>

using level::CellBlock;
using level::MirrorAxis;
using region_kit::block;

namespace {

// Short names for the two axes used by every case.
constexpr MirrorAxis X = MirrorAxis::LeftRight;
constexpr MirrorAxis Y = MirrorAxis::TopBottom;

TEST(MirroredWall, SwapsOnlyTheShadowsAcrossTheAxis)
{
    // Over codes 0 to 99, only 2 and 4 swap on X and only 3 and 5 swap on Y; every other code
    // stays itself.
    for (int code = 0; code < 100; ++code) {
        const int x = code == 2 ? 4 : code == 4 ? 2 : code;
        const int y = code == 3 ? 5 : code == 5 ? 3 : code;
        EXPECT_EQ(level::mirroredWall(code, X), x) << code;
        EXPECT_EQ(level::mirroredWall(code, Y), y) << code;
    }
}

struct MirrorCase {
    const char* name;
    CellBlock block;
    MirrorAxis axis;
    // The expected block after mirroring.
    CellBlock mirrored;

    friend void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }
};

class MirroredBlockTest : public testing::TestWithParam<MirrorCase> {};

TEST_P(MirroredBlockTest, KeepsTheMeaningOfTheCells)
{
    const MirrorCase& c = GetParam();
    EXPECT_EQ(level::mirroredBlock(c.block, c.axis), c.mirrored);
}

// Walls reverse and swap their shadows: 2, 3, 4, 5, 6 on X gives 6, 5, 2, 3, 4. A whole picture
// (stone 7–10, puddles 12–15 and 16–19) lands at its mirrored place with its codes in their usual
// order. A whole big bug moves to its mirrored 3 × 3 place, and on Y its 49 becomes 69 and back.
// Pictures or bugs cut by the block edge, or written out of order, move cell by cell.
INSTANTIATE_TEST_SUITE_P(
    Codes, MirroredBlockTest,
    testing::Values(
        MirrorCase{"WallsOnX", block({{2, 3, 4, 5, 6}}), X, block({{6, 5, 2, 3, 4}})},
        MirrorCase{"WallsOnY", block({{2, 3, 4, 5, 6}}), Y, block({{2, 5, 4, 3, 6}})},
        MirrorCase{"WallColumnOnY", block({{3}, {6}, {5}}), Y, block({{3}, {6}, {5}})},
        MirrorCase{"OtherCodesOnlyMove", block({{0, 1, 11, 20, 24, 27, 30, 45, 50, 99, 123}}), X,
                   block({{123, 99, 50, 45, 30, 27, 24, 20, 11, 1, 0}})},
        MirrorCase{"BigStoneOnX", block({{1, 7, 8}, {1, 9, 10}}), X,
                   block({{7, 8, 1}, {9, 10, 1}})},
        MirrorCase{"BigStoneOnY", block({{7, 8}, {9, 10}, {1, 1}}), Y,
                   block({{1, 1}, {7, 8}, {9, 10}})},
        MirrorCase{"BigPuddleOneOnX", block({{12, 13, 1}, {14, 15, 1}}), X,
                   block({{1, 12, 13}, {1, 14, 15}})},
        MirrorCase{"BigPuddleOneOnY", block({{1, 1}, {12, 13}, {14, 15}}), Y,
                   block({{12, 13}, {14, 15}, {1, 1}})},
        MirrorCase{"BigPuddleTwoOnX", block({{16, 17, 6}, {18, 19, 6}}), X,
                   block({{6, 16, 17}, {6, 18, 19}})},
        MirrorCase{"BigPuddleTwoOnY", block({{16, 17}, {18, 19}, {3, 3}}), Y,
                   block({{5, 5}, {16, 17}, {18, 19}})},
        MirrorCase{"PicturesSideBySide", block({{7, 8, 12, 13}, {9, 10, 14, 15}}), X,
                   block({{12, 13, 7, 8}, {14, 15, 9, 10}})},
        // The left half of a stone lies outside the selection: what is inside moves cell by
        // cell, as no whole picture can be laid from it.
        MirrorCase{"PictureCutByTheLeftEdgeOnX", block({{8, 1, 1}, {10, 1, 1}}), X,
                   block({{1, 1, 8}, {1, 1, 10}})},
        MirrorCase{"PictureCutByTheBottomEdgeOnY", block({{1, 1}, {7, 8}}), Y,
                   block({{7, 8}, {1, 1}})},
        MirrorCase{"PictureCutOnTheOtherAxis", block({{1, 7, 8}}), Y, block({{1, 7, 8}})},
        MirrorCase{"BrokenPictureMovesCellByCell", block({{8, 7}, {10, 9}}), X,
                   block({{7, 8}, {9, 10}})},
        MirrorCase{"BigBugOnX", block({{49, 1, 1, 6}, {1, 1, 1, 6}, {1, 1, 1, 6}}), X,
                   block({{6, 49, 1, 1}, {6, 1, 1, 1}, {6, 1, 1, 1}})},
        MirrorCase{"BigBugFacingUpOnY", block({{49, 1, 1}, {1, 1, 1}, {1, 1, 1}, {5, 5, 5}}), Y,
                   block({{3, 3, 3}, {69, 1, 1}, {1, 1, 1}, {1, 1, 1}})},
        MirrorCase{"BigBugFacingDownOnY", block({{69, 1, 1}, {1, 1, 1}, {1, 1, 1}}), Y,
                   block({{49, 1, 1}, {1, 1, 1}, {1, 1, 1}})},
        MirrorCase{"BigBugFacingDownOnX", block({{1, 69, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}), X,
                   block({{69, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}})},
        // What stood in the bug's cells goes with them, mirrored.
        MirrorCase{"BigBugOverOtherCells", block({{49, 11, 24}, {1, 1, 1}, {2, 1, 1}}), X,
                   block({{49, 11, 24}, {1, 1, 1}, {1, 1, 4}})},
        MirrorCase{"BigBugWhoseCellsLeaveTheSelectionOnX",
                   block({{1, 49, 1}, {1, 1, 1}, {1, 1, 1}}), X,
                   block({{1, 49, 1}, {1, 1, 1}, {1, 1, 1}})},
        MirrorCase{"BigBugWhoseCellsLeaveTheSelectionOnY", block({{49, 1, 1}, {1, 1, 1}}), Y,
                   block({{1, 1, 1}, {49, 1, 1}})},
        MirrorCase{"OneCell", block({{2}}), X, block({{4}})}),
    caseName);

TEST(MirroredBlock, TwiceGivesTheBlockBack)
{
    // Blocks that mix walls, pictures, the bug in both directions and a picture written out of
    // order.
    const std::vector<CellBlock> blocks = {
        block({{2, 3, 4, 5}, {7, 8, 16, 17}, {9, 10, 18, 19}}),
        block({{49, 1, 1, 12, 13}, {1, 1, 1, 14, 15}, {1, 1, 1, 1, 1}, {6, 2, 4, 3, 5}}),
        block({{69, 11, 24, 1}, {30, 1, 1, 1}, {1, 1, 45, 2}, {1, 1, 1, 1}}),
        block({{8, 7, 1}, {1, 1, 1}}),
    };
    for (const CellBlock& b : blocks) {
        for (const MirrorAxis axis : {X, Y}) {
            // PrintToString uses the CellBlock printer from region_kit, so a failure shows the
            // block's rows and not raw bytes.
            EXPECT_EQ(level::mirroredBlock(level::mirroredBlock(b, axis), axis), b)
                << testing::PrintToString(b);
        }
    }
}

// A field of 5 x 4 below a header; mirroring keeps the level's 02 first and 04 last.
const std::string kField = "field\r\n"
                           "02,01,03,01,04,\r\n"
                           "02,07,08,01,04,\r\n"
                           "02,09,10,49,04,\r\n"
                           "02,01,05,01,04,999\r\n";

struct AreaCase {
    const char* name;
    level::CellArea area;
    MirrorAxis axis;
    std::string result;

    friend void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }
};

class MirrorAreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(MirrorAreaTest, ChangesTheTextInPlace)
{
    const AreaCase& c = GetParam();
    const std::u16string text = region_kit::widened(kField);
    // The grid is located in the same text that the edits are then applied to.
    const level::MirrorEdits mirrored =
        level::mirrorArea(level::locateGrid(text), c.area, c.axis, text);
    // An empty refusal means the area could be mirrored and the edits are complete.
    EXPECT_EQ(mirrored.refusal, "");
    EXPECT_EQ(region_kit::applied(kField, mirrored.edits), c.result);
}

// On X the field's 02 and 04 borders swap and reverse, so they read the same. The stone lands
// whole at columns 2 to 3. The bug's 3 × 3 does not fit below row 2, so its 49 moves alone to
// column 1. In the selection on X, rows 0 to 1 hold only half the stone, so 07 and 08 change
// places cell by cell.
INSTANTIATE_TEST_SUITE_P(Areas, MirrorAreaTest,
                         testing::Values(AreaCase{"WholeFieldOnX",
                                                  {{0, 0}, {3, 4}},
                                                  X,
                                                  "field\r\n"
                                                  "02,01,03,01,04,\r\n"
                                                  "02,01,07,08,04,\r\n"
                                                  "02,49,09,10,04,\r\n"
                                                  "02,01,05,01,04,999\r\n"},
                                         AreaCase{"WholeFieldOnY",
                                                  {{0, 0}, {3, 4}},
                                                  Y,
                                                  "field\r\n"
                                                  "02,01,03,01,04,\r\n"
                                                  "02,07,08,49,04,\r\n"
                                                  "02,09,10,01,04,\r\n"
                                                  "02,01,05,01,04,999\r\n"},
                                         AreaCase{"SelectionOnX",
                                                  {{0, 1}, {1, 2}},
                                                  X,
                                                  "field\r\n"
                                                  "02,03,01,01,04,\r\n"
                                                  "02,08,07,01,04,\r\n"
                                                  "02,09,10,49,04,\r\n"
                                                  "02,01,05,01,04,999\r\n"}),
                         caseName);

TEST(MirrorArea, OnlyTheChangedCellsAreWritten)
{
    const std::u16string text = region_kit::widened(kField);
    // In rows 1 and 4 the reversal and the wall swap cancel, so these rows produce no edits.
    const level::MirrorEdits mirrored =
        level::mirrorArea(level::locateGrid(text), {{0, 0}, {3, 4}}, X, text);
    // Rows 2 and 3 change in their middle three cells; rows 1 and 4 read the same.
    EXPECT_EQ(mirrored.edits.size(), 6U);
}

TEST(MirrorArea, RefusesAnAreaWithCellsTheFieldLacks)
{
    // The second row has only two cells, so column 2 of the area does not exist in it.
    const std::string ragged = "02,01,04,\r\n02,01,\r\n02,01,04,999";
    const std::u16string text = region_kit::widened(ragged);
    const level::LocatedGrid grid = level::locateGrid(text);
    // One missing cell refuses the whole area: no edits at all, only the message.
    const level::MirrorEdits mirrored = level::mirrorArea(grid, {{0, 0}, {2, 2}}, X, text);
    EXPECT_TRUE(mirrored.edits.empty());
    EXPECT_EQ(mirrored.refusal, "Отразить нельзя: неполные строки или длинные числа");
    // The part of the field that every row has mirrors.
    EXPECT_EQ(level::mirrorArea(grid, {{0, 0}, {2, 1}}, X, text).refusal, "");
}

} // namespace
