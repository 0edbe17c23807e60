/*
 * Tests both directions of the cell clipboard text. blockText writes a CellBlock as rows of
 * two-digit codes, each code closed by a comma. readBlockText turns text from any source into a
 * CellBlock, or else into a refusal message for the status line. The cases cover accepted texts,
 * refused texts with the line they name, the cell limit and a write-then-read round trip.
 */
#include "level/region/block_text.h"
#include "tests/core/case_name.h"
#include "tests/core/region_kit.h"

#include <gtest/gtest.h>
#include <string>

using level::CellBlock;
using level::kNoCell;
using region_kit::block;

namespace {

TEST(BlockText, GridRowsOfTwoDigitCodes)
{
    // Codes under 10 get a leading zero, and each row, the last included, ends with a line break.
    EXPECT_EQ(level::blockText(block({{2, 1, 4}, {0, 49, 12}})), "02,01,04,\n00,49,12,\n");
    EXPECT_EQ(level::blockText(block({{7}})), "07,\n");
    // A cell the block lacks keeps its place by its comma alone.
    EXPECT_EQ(level::blockText(block({{kNoCell, 5}, {6}})), ",05,\n06,,\n");
}

struct ReadCase {
    const char* name;
    std::u16string text;
    CellBlock block;

    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ReadBlockTextTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadBlockTextTest, ReadsGridRowsFromAnyProgram)
{
    const ReadCase& c = GetParam();
    const level::BlockReading reading = level::readBlockText(c.text);
    // The refusal is streamed only when the assertion fails, so a failed read shows why.
    ASSERT_TRUE(reading.block.has_value()) << reading.refusal;
    EXPECT_EQ(*reading.block, c.block);
    EXPECT_EQ(reading.refusal, "");
}

// Breaks may be CR LF, LF or a lone CR. Blanks, tabs and no-break spaces around a code are
// dropped, as is a byte order mark. Blank lines at either end are left out, but one between rows
// stays as a row with no cells. An empty place between commas reads as kNoCell.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBlockTextTest,
    testing::Values(
        ReadCase{"AsWritten", u"02,01,04,\n00,49,12,\n", block({{2, 1, 4}, {0, 49, 12}})},
        ReadCase{"WindowsLineBreaks", u"02,01,\r\n03,04,\r\n", block({{2, 1}, {3, 4}})},
        ReadCase{"OldMacLineBreaks", u"02,01,\r03,04,", block({{2, 1}, {3, 4}})},
        ReadCase{"WithoutTheLastComma", u"02,01\n03,04", block({{2, 1}, {3, 4}})},
        ReadCase{"BlanksTabsAndNoBreakSpaces", u" 02 ,\t01,\n\u00A003,04 ,  ",
                 block({{2, 1}, {3, 4}})},
        ReadCase{"LeadingZerosAndOneDigit", u"007,1,0,00", block({{7, 1, 0, 0}})},
        ReadCase{"RaggedRows", u"02,01,01,\n02,\n02,01,", block({{2, 1, 1}, {2}, {2, 1}})},
        ReadCase{"BlankLinesAroundAreLeftOut", u"\r\n  \n02,01,\n\n\t\n", block({{2, 1}})},
        ReadCase{"BlankLineBetweenRowsIsARowWithoutCells", u"02,\n\n04,", block({{2}, {}, {4}})},
        ReadCase{"EmptyCellBetweenCommas", u"02,,04,\n,05", block({{2, kNoCell, 4}, {kNoCell, 5}})},
        ReadCase{"ByteOrderMark", u"\uFEFF02,01,", block({{2, 1}})},
        ReadCase{"TopCode", u"99,", block({{99}})}),
    caseName);

struct RefusalCase {
    const char* name;
    std::u16string text;
    std::string refusal;
    // Ones put before `text` when the test runs: a case's values are copied many times while
    // GoogleTest registers the cases, in every process the test command starts.
    std::size_t onesBefore = 0;

    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedBlockTextTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedBlockTextTest, SaysWhyInTheStatusLine)
{
    const RefusalCase& c = GetParam();
    const level::BlockReading reading =
        level::readBlockText(std::u16string(c.onesBefore, u'1') + c.text);
    EXPECT_FALSE(reading.block.has_value());
    EXPECT_EQ(reading.refusal, c.refusal);
}

const std::string kNoCells = "В буфере обмена нет клеток поля.";
const std::string kTooLarge = "В буфере больше 100000 клеток";

std::string notCells(int line)
{
    return "В буфере не клетки: в строке " + std::to_string(line) + " не только цифры";
}

std::string overNinetyNine(int line)
{
    return "В буфере не клетки: в строке " + std::to_string(line) + " код больше 99";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedBlockTextTest,
    testing::Values(RefusalCase{"Empty", u"", kNoCells},
                    RefusalCase{"OnlyBlanksAndLineBreaks", u" \r\n\t\n", kNoCells},
                    RefusalCase{"OnlyCommas", u",,,\n,", kNoCells},
                    RefusalCase{"Prose", u"Привет", notCells(1)},
                    RefusalCase{"ArrayForm", u"urr=array (2,1,4,999)", notCells(1)},
                    RefusalCase{"LetterInTheSecondRow", u"02,01,\r\n02,x1,\r\n", notCells(2)},
                    RefusalCase{"BlankInsideACode", u"0 2,", notCells(1)},
                    RefusalCase{"MinusSign", u"02,-1,", notCells(1)},
                    RefusalCase{"SemicolonsForCommas", u"02;01;", notCells(1)},
                    RefusalCase{"FullWidthDigits", u"\uFF10\uFF12,", notCells(1)},
                    RefusalCase{"AGridsEndValue", u"02,01,\n02,04,999", overNinetyNine(2)},
                    RefusalCase{"ThreeDigits", u"\n\n100,", overNinetyNine(3)},
                    RefusalCase{"ManyDigits", u"12345678901234567890,", overNinetyNine(1)},
                    RefusalCase{"OneLongRow", u",", overNinetyNine(1), 300000}),
    caseName);

TEST(ReadBlockText, RefusesMoreCellsThanTheMost)
{
    std::u16string row;
    for (std::size_t i = 0; i < level::kMostBlockCells + 1; ++i) {
        row += u"01,";
    }
    EXPECT_EQ(level::readBlockText(row).refusal, kTooLarge);
    // Short rows under one long row span the long row's width each.
    std::u16string rows = u"01,01,01,01,01,01,01,01,01,01,\n";
    for (std::size_t i = 0; i < level::kMostBlockCells / 10; ++i) {
        rows += u"01,\n";
    }
    EXPECT_EQ(level::readBlockText(rows).refusal, kTooLarge);
}

TEST(ReadBlockText, TheLargestFieldFits)
{
    std::u16string text;
    // 150 rows of 230 cells, 34500 in all, with CR LF breaks, must be read whole.
    for (int r = 0; r < 150; ++r) {
        for (int c = 0; c < 230; ++c) {
            text += u"24,";
        }
        text += u"\r\n";
    }
    const level::BlockReading reading = level::readBlockText(text);
    ASSERT_TRUE(reading.block.has_value());
    EXPECT_EQ(reading.block->rows, 150U);
    EXPECT_EQ(reading.block->columns, 230U);
}

TEST(ReadBlockText, ReadsWhatBlockTextWrites)
{
    // These blocks include missing cells at the start of a row, a row of missing cells only, and a
    // row that blockText writes as a bare comma.
    const std::vector<CellBlock> blocks = {block({{2, 1, 4}, {0, 99, 12}}),
                                           block({{kNoCell, 5}, {kNoCell, kNoCell}}),
                                           block({{kNoCell}, {7}})};
    for (const CellBlock& b : blocks) {
        const std::string text = level::blockText(b);
        EXPECT_EQ(level::readBlockText(region_kit::widened(text)).block, b) << text;
    }
}

} // namespace
