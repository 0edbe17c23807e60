// A level kept as the game keeps it, read as a grid: located where the split would take it,
// its cells edited in place in the join's digits, resized as an array, and checked without
// being taken for another array of the page.
#include "level/check/level_check.h"
#include "level/field/edge_cells.h"
#include "level/field/field_resize.h"
#include "level/grid/array_level.h"
#include "level/grid/cell_edits.h"
#include "level/page_level/level_arrays.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// Copies each byte into one char16_t, which keeps the text unchanged for ASCII input.
std::u16string widened(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

// Cuts each UTF-16 unit down to a char; the texts narrowed here are digits and commas.
std::string narrowed(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

// Finds the level from the start levelArrayStart reports and reads it as a grid of the given width
// and height.
level::LocatedGrid located(const std::u16string& text, int width, int height)
{
    return level::locateArrayLevel(text, level::levelArrayStart(text), {width, height});
}

// applyEdits returns the edited copy; the argument is taken by value, so the copy outlives the
// view.
std::u16string edited(std::u16string text, const std::vector<level::CellEdit>& edits)
{
    return level::applyEdits(std::u16string_view(text), edits);
}

// poleLen=3 and the six codes in the array make a 3 by 2 level, and its codes end with 999.
const std::u16string kPage = u"<script>\nvar poleLen=3;\nurr=array (2,1,4,2,12,4,999);\n"
                             u"var maxbugs=20;\n</script>\n";

struct ArrayCase {
    const char* name;
    std::u16string text;
    int width;
    int height;
    // Whether the level should be found; an empty grid means it was not.
    bool read;

    friend void PrintTo(const ArrayCase& c, std::ostream* os) { *os << c.name; }
};

class ArrayLevel : public testing::TestWithParam<ArrayCase> {};

TEST_P(ArrayLevel, IsReadWhereTheSplitTakesIt)
{
    const ArrayCase& c = GetParam();
    const level::LocatedGrid grid = located(c.text, c.width, c.height);
    EXPECT_EQ(!grid.empty(), c.read);
    if (!c.read) {
        return;
    }
    EXPECT_TRUE(grid.arrayForm);
    ASSERT_EQ(grid.height(), static_cast<std::size_t>(c.height));
    ASSERT_EQ(grid.width(), static_cast<std::size_t>(c.width));
    // Every cell's digits are the array's codes in order.
    std::string codes;
    for (std::size_t r = 0; r < grid.height(); ++r) {
        for (std::size_t col = 0; col < grid.width(); ++col) {
            codes += narrowed(level::cellDigits(grid, {r, col}, c.text)) + ",";
            // cellAtOffset inverts textOffset for every cell.
            EXPECT_EQ(level::cellAtOffset(grid, level::textOffset(grid, {r, col})),
                      (level::CellPosition{r, col}));
        }
    }
    const std::size_t start = c.text.find(u"urr=array (") + 11;
    EXPECT_EQ(codes, narrowed(c.text.substr(start, codes.size())));
}

// Five or seven codes for six cells, a letter, a blank, a missing "999)" or a commented-out array
// all leave nothing read.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrayLevel,
    testing::Values(ArrayCase{"AsTheGameKeepsIt", kPage, 3, 2, true},
                    ArrayCase{"CodesOfThreeDigits", u"urr=array (2,123,4,2,1,4,999)", 3, 2, true},
                    ArrayCase{"OneCellShort", u"urr=array (2,1,4,2,4,999)", 3, 2, false},
                    ArrayCase{"OneCellMore", u"urr=array (2,1,1,4,2,12,4,999)", 3, 2, false},
                    ArrayCase{"ALetter", u"urr=array (2,1,4,2,x,4,999)", 3, 2, false},
                    ArrayCase{"ABlank", u"urr=array (2,1,4, 2,12,4,999)", 3, 2, false},
                    ArrayCase{"NoEnd", u"urr=array (2,1,4,2,12,4,99", 3, 2, false},
                    ArrayCase{"OnlyInAComment", u"// urr=array (2,1,4,2,12,4,999)", 3, 2, false}),
    [](const testing::TestParamInfo<ArrayCase>& info) { return std::string(info.param.name); });

TEST(ArrayLevelEdits, WriteTheJoinsDigitsInPlaceAndKeepTheEdgeCells)
{
    // The kPage level read as 3 columns by 2 rows.
    const level::LocatedGrid grid = located(kPage, 3, 2);
    // 30 over a 1, 5 over a 12: no leading zeros, the rest of the page as it was.
    std::vector<level::CellEdit> edits =
        level::placeCodes(grid, {{{0, 1}, 30}, {{1, 1}, 5}, {{1, 2}, 11}}, kPage);
    // keepEdgeCells must return true, and afterwards the text shows no 11: cell (1,2) is still 4.
    EXPECT_TRUE(level::keepEdgeCells(grid, edits)); // the last cell stays 4
    EXPECT_EQ(edited(kPage, edits), u"<script>\nvar poleLen=3;\nurr=array (2,30,4,2,5,4,999);\n"
                                    u"var maxbugs=20;\n</script>\n");
}

TEST(ArrayLevelEdits, AResizeKeepsTheArray)
{
    const level::LocatedGrid grid = located(kPage, 3, 2);
    // Widens the 3 by 2 level to 4 by 2, anchored top left; the edit's `after` is narrow text, so
    // it is widened before it replaces `before` at the edit's offset.
    const auto edit = level::resizeGrid(grid, kPage, 4, 2, level::FieldAnchor::TopLeft);
    ASSERT_TRUE(edit.has_value());
    std::u16string text = kPage;
    text.replace(edit->offset, edit->before.size(), widened(edit->after));
    // The resized level is still one array: eight codes, then 999.
    EXPECT_EQ(text, u"<script>\nvar poleLen=3;\nurr=array (2,1,4,1,2,12,4,4,999);\n"
                    u"var maxbugs=20;\n</script>\n");
}

TEST(ArrayLevelCheck, TheLevelIsNoOtherArrayAndLinesKeepTheirNumbers)
{
    const std::u16string page = u"<script>\nvar maxbugs=;\nurr=array (2,1,4,2,12,4,999);\n"
                                u"// old: urr=array (2,1,1,4,999);\n</script>\n";
    const level::LocatedGrid grid = located(page, 3, 2);
    ASSERT_FALSE(grid.empty());
    // Checked against the 3 by 2 size the level was read with.
    const std::vector<level::Finding> findings =
        level::checkLevel(grid, page, {3, 2}, std::nullopt, 0, std::nullopt);
    // Collects every finding about arrays other than the level.
    std::vector<std::string> arrays;
    for (const level::Finding& finding : findings) {
        if (finding.rule == level::CheckRule::OtherArrays ||
            finding.rule == level::CheckRule::LevelsRun) {
            arrays.push_back(finding.text);
        }
    }
    // Only the old level in the comment, on the page's own line 4.
    ASSERT_EQ(arrays.size(), 1U);
    // The finding's text must carry a 4, the line of the old level.
    EXPECT_NE(arrays.front().find('4'), std::string::npos) << arrays.front();
}

} // namespace
