/*
 * Checks the text that level::blankLevel builds for an empty field of a given width and height,
 * and that level::blankGrid is exactly its rows. Each expected text is a header, two empty lines,
 * then one row per unit of height: a 02 cell, width minus two 01 cells and a 04 cell. The last row
 * ends in 999 and every line ends in CRLF. The last test passes such a text to level::joinLevel
 * and checks that the rows become one array behind the header.
 */
#include "level/commands/blank_level.h"
#include "level/commands/join.h"
#include "testkit/level_texts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Appends piece the given number of times; a zero or negative count never enters the loop and
// gives an empty string.
std::string repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(BlankLevel, SmallFieldExactly)
{
    // Width 4 gives two wall cells and two free cells per row, and only the second of the two rows
    // carries 999.
    EXPECT_EQ(level::blankLevel(4, 2),
              "Игровое поле 4 x 2\r\n\r\n\r\n02,01,01,04,\r\n02,01,01,04,999\r\n");
}

struct SizeCase {
    int width;
    int height;
};

class BlankLevelSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(BlankLevelSizes, HeaderTwoEmptyLinesAndWalledRows)
{
    const auto [width, height] = GetParam();
    const std::vector<std::string> lines = testkit::linesOf(level::blankLevel(width, height));
    // Header, two empty lines, the rows, and the empty rest after the final line break.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(height) + 4);
    EXPECT_EQ(lines[0], "Игровое поле " + std::to_string(width) + " x " + std::to_string(height));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    // Width 113, for example, gives 02, then 111 copies of 01, then 04, with a comma after every
    // cell including the last.
    const std::string row = "02," + repeat("01,", width - 2) + "04,";
    const auto rows = static_cast<std::size_t>(height);
    // Every row but the last must equal the plain row; with height 1 this loop never runs and only
    // the 999 row is checked.
    for (std::size_t r = 0; r + 1 < rows; ++r) {
        EXPECT_EQ(lines[3 + r], row) << "row " << r;
    }
    EXPECT_EQ(lines[2 + rows], row + "999");
    EXPECT_EQ(lines.back(), "");
}

// 3 x 1 is the narrowest width that still has a free cell, with a single row that is also the
// last.
INSTANTIATE_TEST_SUITE_P(Sizes, BlankLevelSizes,
                         testing::Values(SizeCase{113, 54}, SizeCase{60, 34}, SizeCase{230, 150},
                                         SizeCase{3, 1}));

TEST(BlankLevel, NarrowerThanTwoCellsKeepsBothWalls)
{
    // Below width 3 no free cell is written, yet both wall cells stay, so width 1 gives the same
    // row as width 2.
    EXPECT_EQ(level::blankLevel(2, 1), "Игровое поле 2 x 1\r\n\r\n\r\n02,04,999\r\n");
    EXPECT_EQ(level::blankLevel(1, 1), "Игровое поле 1 x 1\r\n\r\n\r\n02,04,999\r\n");
}

// What stands in a page in place of its level: the rows alone, no header, no last break.
TEST(BlankLevel, GridAloneIsTheRowsOfTheWholeText)
{
    // The grid ends at 999 with no CRLF after it; the whole text adds the header, the two empty
    // lines and one closing CRLF.
    EXPECT_EQ(level::blankGrid(4, 2), "02,01,01,04,\r\n02,01,01,04,999");
    const std::string whole = level::blankLevel(113, 54);
    EXPECT_EQ(whole, "Игровое поле 113 x 54\r\n\r\n\r\n" + level::blankGrid(113, 54) + "\r\n");
}

TEST(BlankLevel, JoinsIntoArrayBehindHeader)
{
    // The width and height are passed along with the text. If no change is reported, its message
    // is printed. The expected array lists the codes without leading zeros, row after row, and
    // ends in 999.
    const level::Outcome joined = level::joinLevel(level::blankLevel(4, 3), 4, 3);
    ASSERT_TRUE(joined.isChanged()) << joined.message().text;
    EXPECT_EQ(joined.text(),
              "Игровое поле 4 x 3\r\n\r\n\r\nurr=array (2,1,1,4,2,1,1,4,2,1,1,4,999)\r\n");
}

} // namespace
