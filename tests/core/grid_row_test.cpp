/*
 * Checks scanGridRow on single lines. It must tell whether a line is a grid row and, if so, fill a
 * vector with each cell's offset, length and decoded kind. In the accepted cases every cell is
 * followed by a comma, blanks may indent the line, and 999 may end the field with blanks or other
 * text after it. Any other line gives false and no cells. Every line of the reference texts, and a
 * 200,000-cell row, are also run through it.
 */
#include "level/cells/cell_kind.h"
#include "level/commands/reference_texts.h"
#include "level/grid/grid_row.h"
#include "testkit/utf16_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using level::CellKind;
using level::GridCell;
using level::scanGridRow;

namespace {

// A cell reduced to offset, length and kind, so a whole row compares at once; the kind prints as
// its integer.
struct Span {
    std::size_t offset;
    std::size_t length;
    CellKind kind;

    friend bool operator==(const Span&, const Span&) = default;
    friend void PrintTo(const Span& s, std::ostream* os)
    {
        *os << "{" << s.offset << ", " << s.length << ", kind " << static_cast<int>(s.kind) << "}";
    }
};

std::vector<Span> spans(const std::vector<GridCell>& cells)
{
    std::vector<Span> result;
    for (const GridCell& cell : cells) {
        result.push_back({cell.offset, cell.length, cell.code.kind});
    }
    return result;
}

struct RowCase {
    const char* name;
    std::string line;
    std::vector<Span> cells; // empty: not a grid row

    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class GridRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(GridRowTest, FindsTheCellsOfGridRowsOnly)
{
    const RowCase& c = GetParam();
    std::vector<GridCell> cells{{7, 7, {CellKind::Wall, 0}}}; // left over from an earlier line
    // The stale cell must be gone afterwards whether or not the line is a row, since the expected
    // spans are compared even when empty.
    EXPECT_EQ(scanGridRow(testkit::widened(c.line), cells), !c.cells.empty());
    EXPECT_EQ(spans(cells), c.cells);
}

TEST_P(GridRowTest, ReadsUtf16LinesTheSameWay)
{
    const RowCase& c = GetParam();
    // Copies each char into a char16_t, a second way to build the wide line.
    const std::u16string line(c.line.begin(), c.line.end());
    std::vector<GridCell> cells;
    EXPECT_EQ(scanGridRow(line, cells), !c.cells.empty());
    EXPECT_EQ(spans(cells), c.cells);
}

constexpr CellKind kWall = CellKind::Wall;
constexpr CellKind kFree = CellKind::FreeSpace;
constexpr CellKind kWater = CellKind::Water;
constexpr CellKind kNone = CellKind::NoMeaning;

// Expected kinds: 02, 04 and the one-digit 2 are walls, 01 is free space, and 12 is water. 123,
// 007 and a 999 between cells are NoMeaning. Offsets count from the line start, indentation
// included.
INSTANTIATE_TEST_SUITE_P(
    Lines, GridRowTest,
    testing::Values(
        RowCase{"inner_row", "02,01,04,", {{0, 2, kWall}, {3, 2, kFree}, {6, 2, kWall}}},
        RowCase{"last_row", "02,12,04,999", {{0, 2, kWall}, {3, 2, kWater}, {6, 2, kWall}}},
        RowCase{"one_digit_and_three_digit_cells",
                "2,123,007,",
                {{0, 1, kWall}, {2, 3, kNone}, {6, 3, kNone}}},
        RowCase{"inner_999_is_a_cell", "02,999,04,", {{0, 2, kWall}, {3, 3, kNone}, {7, 2, kWall}}},
        RowCase{"invisible_tail", "02,04, \t\r", {{0, 2, kWall}, {3, 2, kWall}}},
        RowCase{"tail_after_end_of_field", "02,04,999 ", {{0, 2, kWall}, {3, 2, kWall}}},
        RowCase{"text_after_end_of_field", "02,04,999);", {{0, 2, kWall}, {3, 2, kWall}}},
        RowCase{"indented", " \t02,01,", {{2, 2, kWall}, {5, 2, kFree}}}, RowCase{"empty", "", {}},
        RowCase{"blanks_only", "  \r", {}}, RowCase{"end_of_field_alone", "999", {}},
        RowCase{"no_comma_after_last_cell", "02,01,04", {}},
        RowCase{"other_number_after_last_comma", "02,01,04,9999", {}},
        RowCase{"empty_cell", "02,,04,", {}}, RowCase{"leading_comma", ",02,04,", {}},
        RowCase{"blank_inside", "02, 01,04,", {}}, RowCase{"text_before_cells", "x 02,01,", {}},
        RowCase{"letter_inside", "02,O1,04,", {}},
        RowCase{"array_form", "urr=array (2,1,4,2,12,4,999)", {}},
        RowCase{"array_end_in_prose", "по символы \"4,999)\"", {}},
        RowCase{"end_of_field_followed_by_digit", "02,04,9990", {}},
        RowCase{"end_of_field_after_blank", "02,04, 999", {}},
        RowCase{"text_after_cells", "02,01,04,; poleLen=3", {}},
        RowCase{"full_width_digit", "02,\xEF\xBC\x91,", {}}));

TEST(GridRowTest, NoLineOfTheReferenceTextsIsAGridRow)
{
    std::string text;
    level::appendCellCodesText(text);
    level::appendHelpText(text);
    std::vector<GridCell> cells;
    std::size_t start = 0;
    // Splits the help and cell-code texts at line feeds. The loop runs while start <= size, so the
    // piece after the last line feed is checked too, and min turns npos into the text's end.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = std::string_view(text).substr(start, end - start);
        EXPECT_FALSE(scanGridRow(testkit::utf16(line), cells)) << line;
        start = end + 1;
    }
}

TEST(GridRowTest, ScansAVeryLongRowInOnePass)
{
    std::string line;
    for (int i = 0; i < 200000; ++i) {
        line.append("30,");
    }
    line.append("999");
    std::vector<GridCell> cells;
    ASSERT_TRUE(scanGridRow(testkit::widened(line), cells));
    ASSERT_EQ(cells.size(), 200000u);
    // The line ends in "30,999", so the last "30" starts 6 units before the end; 30 decodes as
    // Burrow.
    EXPECT_EQ(cells.back().offset, line.size() - 6);
    EXPECT_EQ(cells.back().code.kind, CellKind::Burrow);
}

} // namespace
