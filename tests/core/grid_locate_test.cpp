/*
 * Checks how locateGrid finds the first run of grid rows in a text and what it records: each row's
 * line offset, its cells' offsets and lengths, and the index of the first line. Byte-widened and
 * UTF-16 copies of one text must agree once offsets are counted from the first cell. Paragraph
 * separators must work in place of line feeds. textOffset, cellAtOffset and cellAt must map
 * between cell positions and text offsets in both directions. The limits on line length and on
 * located cells are checked at their edges.
 */
#include "level/grid/located_grid.h"
#include "testkit/utf16_text.h"
#include "tests/core/case_name.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using level::CellPosition;
using level::LocatedGrid;
using level::locateGrid;
using testkit::utf16;
using testkit::widened;

namespace {

// A row reduced to its line's start offset and its cell count, so whole grids compare in one
// EXPECT_EQ.
struct RowShape {
    std::size_t lineOffset;
    std::size_t cells;

    friend bool operator==(const RowShape&, const RowShape&) = default;
    friend void PrintTo(const RowShape& r, std::ostream* os)
    {
        *os << "{" << r.lineOffset << ", " << r.cells << "}";
    }
};

std::vector<RowShape> shapeOf(const LocatedGrid& grid)
{
    std::vector<RowShape> shape;
    for (const level::LocatedRow& row : grid.rows) {
        shape.push_back({row.lineOffset, row.cells.size()});
    }
    return shape;
}

// "01," repeated to make a grid row of exactly length code units.
std::string rowOfLength(std::size_t length)
{
    // Whole "01," groups are added while three more units fit, and blanks pad the rest. A length
    // of 8 gives "01,01," plus two spaces, and the row holds length / 3 cells.
    std::string row;
    while (row.size() + 3 <= length) {
        row += "01,";
    }
    row.append(length - row.size(), ' ');
    return row;
}

// firstLine is the index of the line holding row 0. It is checked only when rows is not empty.
struct LocateCase {
    const char* name;
    std::string text;
    std::size_t firstLine;
    std::vector<RowShape> rows; // empty: no grid

    friend void PrintTo(const LocateCase& c, std::ostream* os) { *os << c.name; }
};

class LocateGridTest : public testing::TestWithParam<LocateCase> {};

TEST_P(LocateGridTest, FindsTheFirstRunOfGridRows)
{
    const LocateCase& c = GetParam();
    // The widened text holds one unit per byte, so expected offsets are byte counts. In
    // BlankLevelWithItsHeader the Cyrillic header line takes 29 bytes, and three CRLF pairs put
    // row 0 at 35.
    const LocatedGrid grid = locateGrid(widened(c.text));
    EXPECT_EQ(shapeOf(grid), c.rows);
    if (!c.rows.empty()) {
        EXPECT_EQ(grid.firstLine, c.firstLine);
    }
}

// An ASCII text decoded as UTF-8 holds the same code units as its bytes, so offsets in
// bytes and in UTF-16 units agree.
TEST_P(LocateGridTest, FindsTheSameInUtf16)
{
    // The same cells, their offsets moved by what the text before the grid takes in UTF-16
    // units instead of bytes: the grid itself is ASCII.
    const LocateCase& c = GetParam();
    const LocatedGrid inUnits = locateGrid(utf16(c.text));
    const LocatedGrid inBytes = locateGrid(widened(c.text));
    ASSERT_EQ(inUnits.height(), inBytes.height());
    // Neither copy has a grid, so there is nothing more to compare.
    if (inBytes.empty()) {
        return;
    }
    const std::size_t firstByte = level::textOffset(inBytes, {0, 0});
    // This is how many UTF-16 units the bytes before the first cell become. In the header case the
    // 35 bytes hold 11 two-byte letters and shrink to 24 units.
    const std::size_t firstUnit = utf16(std::string_view(c.text).substr(0, firstByte)).size();
    for (std::size_t r = 0; r < inBytes.height(); ++r) {
        ASSERT_EQ(inUnits.rows[r].cells.size(), inBytes.rows[r].cells.size()) << "row " << r;
        for (std::size_t col = 0; col < inBytes.rows[r].cells.size(); ++col) {
            EXPECT_EQ(inUnits.rows[r].cells[col].length, inBytes.rows[r].cells[col].length);
            EXPECT_EQ(level::textOffset(inUnits, {r, col}) - firstUnit,
                      level::textOffset(inBytes, {r, col}) - firstByte);
        }
    }
}

// The text area's own text ends its lines in U+2029: the same grid is found there, or with
// its breaks mixed.
TEST_P(LocateGridTest, FindsTheSameInTheDocumentsParagraphs)
{
    const std::u16string lines = widened(GetParam().text);
    std::u16string paragraphs = lines;
    bool mixed = false;
    for (char16_t& c : paragraphs) {
        // mixed flips at each line feed and the assignment is the condition, so the first, third
        // and later odd line feeds become U+2029 and the rest stay. Both are one unit, so offsets
        // do not move.
        if (c == u'\n' && (mixed = !mixed)) {
            c = u'\u2029';
        }
    }
    EXPECT_EQ(level::locateGridInParagraphs(paragraphs), locateGrid(lines));
}

TEST_P(LocateGridTest, EveryCellOffsetPointsAtItsDigits)
{
    // For each cell, the digits run exactly its length up to the first non-digit, and cellAtOffset
    // on its first digit names the cell back.
    const LocateCase& c = GetParam();
    const LocatedGrid grid = locateGrid(widened(c.text));
    for (std::size_t r = 0; r < grid.height(); ++r) {
        for (std::size_t col = 0; col < grid.rows[r].cells.size(); ++col) {
            const std::size_t offset = level::textOffset(grid, {r, col});
            const std::size_t length = grid.rows[r].cells[col].length;
            ASSERT_LE(offset + length, c.text.size());
            EXPECT_EQ(c.text.find_first_not_of("0123456789", offset), offset + length);
            EXPECT_EQ(level::cellAtOffset(grid, offset), (CellPosition{r, col}));
        }
    }
}

// A blank line, or any line that is not a row, ends the run, and rows keep their own cell counts.
// In the length cases, a row of exactly kLongestGridLine units is taken. Its CR makes the line one
// unit too long, so the run starts on the next line at kLongestGridLine + 2. After an over-long
// line, the second short row starts 4 units later, at kLongestGridLine + 6.
INSTANTIATE_TEST_SUITE_P(
    Texts, LocateGridTest,
    testing::Values(
        LocateCase{"Empty", "", 0, {}},
        LocateCase{"ArrayFormOnly", "urr=array (2,1,4,2,12,4,999);", 0, {}},
        LocateCase{"GridAlone", "02,01,04,\r\n02,12,04,999", 0, {{0, 3}, {11, 3}}},
        LocateCase{"LineFeedsOnly", "02,01,04,\n02,12,04,999\n", 0, {{0, 3}, {10, 3}}},
        LocateCase{"BlankLevelWithItsHeader",
                   "Игровое поле 3 x 2\r\n\r\n\r\n02,01,04,\r\n02,01,04,999",
                   3,
                   {{35, 3}, {46, 3}}},
        LocateCase{"TextAfterTheLastRow",
                   "02,01,04,\r\n02,01,04,999);\r\nmore 1,2,\r\n",
                   0,
                   {{0, 3}, {11, 3}}},
        LocateCase{"OnlyTheFirstRun", "01,01,\r\nprose\r\n02,02,02,\r\n02,02,02,\r\n", 0, {{0, 2}}},
        LocateCase{"AnEmptyLineEndsTheRun", "x\n01,01,\n\n01,01,\n", 1, {{2, 2}}},
        LocateCase{"RaggedRowsAsTheyStand",
                   "02,01,04,\n02,04,\n02,01,01,04,999",
                   0,
                   {{0, 3}, {10, 2}, {17, 4}}},
        LocateCase{"IndentedRows", "  02,01,\n\t02,1,999", 0, {{0, 2}, {9, 2}}},
        LocateCase{"ThreeDigitCellsStillFormRows", "02,123,04,\n", 0, {{0, 3}}},
        LocateCase{"LineOfTheLongestLength",
                   rowOfLength(level::kLongestGridLine) + "\n01,",
                   0,
                   {{0, 2730}, {level::kLongestGridLine + 1, 1}}},
        LocateCase{"CrCountsTowardsTheLength",
                   rowOfLength(level::kLongestGridLine) + "\r\n01,",
                   1,
                   {{level::kLongestGridLine + 2, 1}}},
        LocateCase{"LongerLinesAreNoRows",
                   rowOfLength(level::kLongestGridLine + 1) + "\n01,\n01,\n",
                   1,
                   {{level::kLongestGridLine + 2, 1}, {level::kLongestGridLine + 6, 1}}}),
    caseName);

TEST(LocateGrid, CountsUtf16CodeUnitsBeforeTheGrid)
{
    // Each Cyrillic letter is one UTF-16 unit. The four-letter line and its CRLF take 6 units, and
    // "02,01," with its CRLF takes 8 more, putting row 1 at 14.
    const LocatedGrid grid = locateGrid(std::u16string_view{u"Поле\r\n02,01,\r\n02,04,999"});
    ASSERT_EQ(grid.height(), 2U);
    EXPECT_EQ(grid.firstLine, 1U);
    EXPECT_EQ(grid.rows[0].lineOffset, 6U);
    EXPECT_EQ(grid.rows[1].lineOffset, 14U);
}

TEST(LocateGrid, StopsAtTheMostCellsItTakes)
{
    std::string heap;
    // Every heap line holds two cells, so the run ends after half of kMostLocatedCells rows. A
    // one-cell line in front adds one row to the run.
    for (std::size_t row = 0; row < level::kMostLocatedCells / 2 + 10; ++row) {
        heap += "01,01,\n";
    }
    EXPECT_EQ(locateGrid(widened(heap)).height(), level::kMostLocatedCells / 2);
    EXPECT_EQ(locateGrid(widened("1,\n" + heap)).height(), level::kMostLocatedCells / 2 + 1);
}

TEST(LocateGrid, WidthIsTheLongestRow)
{
    // Width counts the cells of the longest row, and is 0 without a grid.
    EXPECT_EQ(locateGrid(widened("01,\n01,01,01,\n01,01,\n")).width(), 3U);
    EXPECT_EQ(locateGrid(widened("no grid")).width(), 0U);
}

// Row 0 "02,1,004,": cells at 0-1, 3, 5-7; row 1 "  02,01,999;": cells at 2-3, 5-6.
const std::string kTwoRows = "02,1,004,\r\n  02,01,999;";

// An offset into kTwoRows and the cell expected there, or nullopt.
struct OffsetCase {
    const char* name;
    std::size_t offset;
    std::optional<CellPosition> cell;

    friend void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }
};

class CellAtOffsetTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(CellAtOffsetTest, NamesTheCellWhoseDigitsOrCommaStandThere)
{
    // A cell owns its digits and the comma right after them. Offset 2, the comma after "02", is
    // cell (0,0), and 18 is cell (1,1). The line break at 9 and 10, the indentation at 11 and 12,
    // the 999 at 19 and anything after it map to no cell.
    const OffsetCase& c = GetParam();
    EXPECT_EQ(level::cellAtOffset(locateGrid(widened(kTwoRows)), c.offset), c.cell);
    EXPECT_EQ(level::cellAtOffset(locateGrid(utf16(kTwoRows)), c.offset), c.cell);
}

INSTANTIATE_TEST_SUITE_P(Offsets, CellAtOffsetTest,
                         testing::Values(OffsetCase{"FirstDigit", 0, CellPosition{0, 0}},
                                         OffsetCase{"SecondDigit", 1, CellPosition{0, 0}},
                                         OffsetCase{"CommaAfterTheCell", 2, CellPosition{0, 0}},
                                         OffsetCase{"OneDigitCell", 3, CellPosition{0, 1}},
                                         OffsetCase{"LastDigitOfThreeDigitCell", 7,
                                                    CellPosition{0, 2}},
                                         OffsetCase{"CarriageReturn", 9, std::nullopt},
                                         OffsetCase{"LineFeed", 10, std::nullopt},
                                         OffsetCase{"Indentation", 12, std::nullopt},
                                         OffsetCase{"IndentedCell", 13, CellPosition{1, 0}},
                                         OffsetCase{"LastCellsComma", 18, CellPosition{1, 1}},
                                         OffsetCase{"EndOfField", 19, std::nullopt},
                                         OffsetCase{"AfterTheGrid", 22, std::nullopt},
                                         OffsetCase{"PastTheText", 1000, std::nullopt}),
                         caseName);

TEST(CellAtOffset, NothingBeforeTheGridOrWithoutOne)
{
    // The "ab" line comes before row 0, so offset 1 has no cell, and an empty text has no grid.
    EXPECT_EQ(level::cellAtOffset(locateGrid(widened("ab\n01,")), 1), std::nullopt);
    EXPECT_EQ(level::cellAtOffset(locateGrid(widened("")), 0), std::nullopt);
}

TEST(CellAt, OnlyCellsTheRowHolds)
{
    // Row 1 holds only column 0, at offset 10 after the 9 units of row 0 and its line feed. A cell
    // the row lacks gives a null pointer and kNoOffset.
    const LocatedGrid grid = locateGrid(widened("01,01,01,\n01,\n"));
    EXPECT_NE(level::cellAt(grid, {0, 2}), nullptr);
    EXPECT_EQ(level::cellAt(grid, {1, 1}), nullptr);
    EXPECT_EQ(level::cellAt(grid, {2, 0}), nullptr);
    EXPECT_EQ(level::textOffset(grid, {1, 0}), 10U);
    EXPECT_EQ(level::textOffset(grid, {1, 1}), level::kNoOffset);
}

} // namespace
