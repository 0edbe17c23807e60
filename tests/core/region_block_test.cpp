/*
 * Checks block operations on a grid embedded in text: copying, pasting, moving, copying over and
 * clearing rectangles of cells. Each operation reads the UTF-16 text through the located grid and
 * returns CellEdits, and applied puts those edits on the ASCII original to compare whole texts.
 * Only cells whose code changes get an edit, and changed cells are written as at least two digits.
 * Cells that a short row lacks appear as kNoCell in a copied block, and are neither written nor
 * created by a paste or a move. blockCode reads a cell's digits as a number.
 */
#include "level/region/block_move.h"
#include "level/region/cell_block.h"
#include "tests/core/case_name.h"
#include "tests/core/region_kit.h"

#include <gtest/gtest.h>
#include <string>

using level::CellArea;
using level::CellBlock;
using level::kNoCell;
using region_kit::applied;
using region_kit::block;
using region_kit::widened;

namespace {

// Text around the grid; the second row has a one-digit cell, the third is one cell short.
const std::string kField = "head\r\n"
                           "02,03,01,04,\r\n"
                           "02,7,11,04,\r\n"
                           "02,30,01,\r\n"
                           "02,01,01,04,999;\r\n"
                           "tail";

// text is declared before grid so that it is initialised first, since grid is located in it.
struct Field {
    std::u16string text = widened(kField);
    level::LocatedGrid grid = level::locateGrid(text);
};

TEST(BlockCode, TheNumberTheDigitsWrite)
{
    // Leading zeros are ignored, as "007" and "000999999999" show. Nine significant digits are
    // accepted. A ten-digit value and an empty string both give kNoCell.
    EXPECT_EQ(level::blockCode(u"07"), 7);
    EXPECT_EQ(level::blockCode(u"7"), 7);
    EXPECT_EQ(level::blockCode(u"007"), 7);
    EXPECT_EQ(level::blockCode(u"00"), 0);
    EXPECT_EQ(level::blockCode(u"123"), 123);
    EXPECT_EQ(level::blockCode(u"000999999999"), 999999999);
    EXPECT_EQ(level::blockCode(u"1000000000"), kNoCell);
    EXPECT_EQ(level::blockCode(u""), kNoCell);
}

TEST(CopyBlock, TakesTheCodesAndMarksCellsTheFieldLacks)
{
    const Field f;
    // Area (1, 1)-(2, 3): row 1 gives 7, 11 and 4. Row 2 gives 30 and 1, and has no column 3, so
    // that cell is kNoCell.
    EXPECT_EQ(level::copyBlock(f.grid, {{1, 1}, {2, 3}}, f.text),
              block({{7, 11, 4}, {30, 1, kNoCell}}));
    EXPECT_EQ(level::copyBlock(f.grid, {{0, 0}, {0, 0}}, f.text), block({{2}}));
}

struct PasteCase {
    const char* name;
    CellBlock block;
    level::CellPosition topLeft;
    std::size_t edits;
    std::string result;

    friend void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }
};

class PasteBlockTest : public testing::TestWithParam<PasteCase> {};

TEST_P(PasteBlockTest, WritesOnlyTheChangedCells)
{
    const PasteCase& c = GetParam();
    const Field f;
    // The edit count shows how many cells the paste actually writes.
    const auto edits = level::pasteBlock(f.grid, c.block, c.topLeft, f.text);
    EXPECT_EQ(edits.size(), c.edits);
    EXPECT_EQ(applied(kField, edits), c.result);
}

// A paste at (0, 1) changes four cells. Equal codes cost no edit, and a "7" receiving 7 stays
// written as "7"; a changed one-digit cell is rewritten as "08". At (3, 2) only row 3's columns 2
// and 3 exist, so two edits. At (2, 2) the 21 would fall on the missing column 3 and is dropped.
// kNoCell leaves its target unchanged. 123 keeps all three digits. Row 4 is off the field, so
// there are no edits.
INSTANTIATE_TEST_SUITE_P(
    Blocks, PasteBlockTest,
    testing::Values(
        PasteCase{"Inside",
                  block({{24, 25}, {26, 27}}),
                  {0, 1},
                  4,
                  "head\r\n02,24,25,04,\r\n02,26,27,04,\r\n02,30,01,\r\n02,01,01,04,999;\r\ntail"},
        PasteCase{"SameCodesChangeNothing", block({{3, 1}}), {0, 1}, 0, kField},
        PasteCase{"SameCodeLeftAsWritten", block({{7, 11}}), {1, 1}, 0, kField},
        PasteCase{"OneDigitCellRewrittenInGridForm",
                  block({{8}}),
                  {1, 1},
                  1,
                  "head\r\n02,03,01,04,\r\n02,08,11,04,\r\n02,30,01,\r\n02,01,01,04,999;\r\ntail"},
        PasteCase{"CutAtTheRightAndBottomEdges",
                  block({{45, 46, 47}, {48, 45, 46}}),
                  {3, 2},
                  2,
                  "head\r\n02,03,01,04,\r\n02,7,11,04,\r\n02,30,01,\r\n02,01,45,46,999;\r\ntail"},
        PasteCase{"ShortRowKeepsItsLength",
                  block({{20, 21}}),
                  {2, 2},
                  1,
                  "head\r\n02,03,01,04,\r\n02,7,11,04,\r\n02,30,20,\r\n02,01,01,04,999;\r\ntail"},
        PasteCase{"BlockWithoutACellLeavesItsPlace",
                  block({{kNoCell, 6}, {6, kNoCell}}),
                  {0, 1},
                  2,
                  "head\r\n02,03,06,04,\r\n02,06,11,04,\r\n02,30,01,\r\n02,01,01,04,999;\r\ntail"},
        PasteCase{"NumbersAboveNinetyNineKeepTheirDigits",
                  block({{123}}),
                  {0, 2},
                  1,
                  "head\r\n02,03,123,04,\r\n02,7,11,04,\r\n02,30,01,\r\n02,01,01,04,999;\r\ntail"},
        PasteCase{"WhollyOffTheField", block({{5}}), {4, 0}, 0, kField}),
    caseName);

TEST(PastedArea, IsTheBlockCutToTheField)
{
    const Field f;
    // A 2 × 3 block at (3, 2) keeps only row 3's columns 2 and 3. At row 9 nothing of it lies on
    // the field.
    EXPECT_EQ(level::pastedArea(f.grid, block({{1, 1, 1}, {1, 1, 1}}), {3, 2}),
              (CellArea{{3, 2}, {3, 3}}));
    EXPECT_EQ(level::pastedArea(f.grid, block({{1}}), {9, 0}), std::nullopt);
}

struct MoveCase {
    const char* name;
    CellArea area;
    level::CellOffset offset;
    // moved is the text after moveArea and copied the text after copyArea, both on the same
    // starting field.
    std::string moved;
    std::string copied;

    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class MoveAreaTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveAreaTest, MovesOrCopiesTheCells)
{
    const MoveCase& c = GetParam();
    const Field f;
    // A move leaves free space (01) in the source cells that nothing lands on. Moving (0, 1)-(0,
    // 2) down by 3 turns the 03 at the top into 01.
    EXPECT_EQ(applied(kField, level::moveArea(f.grid, c.area, c.offset, f.text)), c.moved);
    // A copy writes only the cells it lands on and leaves the source as it was.
    EXPECT_EQ(applied(kField, level::copyArea(f.grid, c.area, c.offset, f.text)), c.copied);
}

// Moving the row start right by one shifts 02, 7 and 11 onto columns 1 to 3 (written 02, 07, 11),
// and only the vacated column 0 becomes 01. Moving up past the edge lands just (2, 1)'s 30 and (2,
// 2)'s 01, at (0, 0) and (0, 1). A move wholly off the field still clears its source, while a copy
// then changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveAreaTest,
    testing::Values(
        MoveCase{"NowhereChangesNothing", {{0, 0}, {3, 3}}, {0, 0}, kField, kField},
        MoveCase{"DownOntoFreeCells",
                 {{0, 1}, {0, 2}},
                 {3, 0},
                 "head\r\n02,01,01,04,\r\n02,7,11,04,\r\n02,30,01,\r\n02,03,01,04,999;\r\ntail",
                 "head\r\n02,03,01,04,\r\n02,7,11,04,\r\n02,30,01,\r\n02,03,01,04,999;\r\ntail"},
        // The block overlaps where it was: the cells it lands on keep what it brings.
        MoveCase{"OneRightOverItself",
                 {{1, 0}, {1, 2}},
                 {0, 1},
                 "head\r\n02,03,01,04,\r\n01,02,07,11,\r\n02,30,01,\r\n02,01,01,04,999;\r\ntail",
                 "head\r\n02,03,01,04,\r\n02,02,07,11,\r\n02,30,01,\r\n02,01,01,04,999;\r\ntail"},
        MoveCase{"UpPastTheEdge",
                 {{1, 1}, {2, 2}},
                 {-2, -1},
                 "head\r\n30,01,01,04,\r\n02,01,01,04,\r\n02,01,01,\r\n02,01,01,04,999;\r\ntail",
                 "head\r\n30,01,01,04,\r\n02,7,11,04,\r\n02,30,01,\r\n02,01,01,04,999;\r\ntail"},
        // The short row's missing cell neither moves nor lands.
        MoveCase{"FromAShortRow",
                 {{2, 2}, {3, 3}},
                 {-2, 0},
                 "head\r\n02,03,01,04,\r\n02,7,01,04,\r\n02,30,01,\r\n02,01,01,01,999;\r\ntail",
                 "head\r\n02,03,01,04,\r\n02,7,01,04,\r\n02,30,01,\r\n02,01,01,04,999;\r\ntail"},
        MoveCase{"WhollyOffTheField",
                 {{0, 1}, {0, 1}},
                 {0, 5},
                 "head\r\n02,01,01,04,\r\n02,7,11,04,\r\n02,30,01,\r\n02,01,01,04,999;\r\ntail",
                 kField}),
    caseName);

TEST(ClearArea, MakesEveryCellFreeSpace)
{
    const Field f;
    // Every cell of (1, 1)-(3, 3) that the field has becomes 01, including row 3's 04. Row 2 gets
    // no fourth cell.
    EXPECT_EQ(applied(kField, level::clearArea(f.grid, {{1, 1}, {3, 3}}, f.text)),
              "head\r\n02,03,01,04,\r\n02,01,01,01,\r\n02,01,01,\r\n02,01,01,01,999;\r\ntail");
}

} // namespace
