/*
 * Checks resizeGrid, which returns one text edit that rewrites the whole grid at a new width and
 * height, placing the old cells by a FieldAnchor. resized() applies that edit after checking that
 * its before matches the text at its offset, so each case compares the full resulting text. Cases
 * cover all nine anchors for growing and shrinking, how cells are rewritten, the text around the
 * grid, refused sizes and the anchor names.
 */
#include "level/field/field_resize.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using level::FieldAnchor;

namespace {

// Widens each byte to one UTF-16 unit, which is right only for ASCII, as in every grid these cases
// compare.
std::u16string widened(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

// text with the resize's replacement made, where its before stands at its offset.
std::optional<std::u16string> resized(const std::u16string& text, int width, int height,
                                      FieldAnchor anchor)
{
    const auto edit = level::resizeGrid(level::locateGrid(text), text, width, height, anchor);
    if (!edit) {
        return std::nullopt;
    }
    std::u16string result = text;
    // The edit must describe the text it replaces; a wrong offset fails here, before the
    // replacement is made.
    EXPECT_EQ(result.substr(edit->offset, edit->before.size()), widened(edit->before));
    result.replace(edit->offset, edit->before.size(), widened(edit->after));
    return result;
}

const std::u16string kSmall = u"02,11,12,\n13,14,15,\n16,17,04,999";
const std::u16string kLarge = u"02,11,12,13,14,\n15,16,17,18,19,\n20,21,22,23,24,\n"
                              u"25,26,27,28,29,\n30,45,46,47,04,999";

struct ResizeCase {
    const char* name;
    std::u16string text;
    int width;
    int height;
    FieldAnchor anchor;
    std::string grid;

    friend void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }
};

class ResizeGrid : public testing::TestWithParam<ResizeCase> {};

// With an odd difference, the centre keeps the top-left side. NarrowerByOne (5 to 4 wide) drops
// column 4, and WiderAndLower adds its column at 3 and keeps rows 0 and 1.
TEST_P(ResizeGrid, PlacesTheOldFieldAndKeepsTheMarkers)
{
    const ResizeCase& c = GetParam();
    EXPECT_EQ(resized(c.text, c.width, c.height, c.anchor), widened(c.grid));
}

// New cells are 01, and the old block lands at the anchor's side, or half the difference in from a
// centred edge: GrowCentre puts the 3 x 3 at row 1, column 1. Then the first cell is set to 02 and
// the last to 04, overwriting what lands there (ShrinkCentre loses 16 and 28). An old 02 or 04
// left inside the field stays. Rows end with ",\r\n" and the last cell is followed by ",999".
INSTANTIATE_TEST_SUITE_P(
    Anchors, ResizeGrid,
    testing::Values(
        ResizeCase{"GrowTopLeft", kSmall, 5, 5, FieldAnchor::TopLeft,
                   "02,11,12,01,01,\r\n13,14,15,01,01,\r\n16,17,04,01,01,\r\n01,01,01,01,01,\r\n01,"
                   "01,01,01,04,999"},
        ResizeCase{"GrowTop", kSmall, 5, 5, FieldAnchor::Top,
                   "02,02,11,12,01,\r\n01,13,14,15,01,\r\n01,16,17,04,01,\r\n01,01,01,01,01,\r\n01,"
                   "01,01,01,04,999"},
        ResizeCase{"GrowTopRight", kSmall, 5, 5, FieldAnchor::TopRight,
                   "02,01,02,11,12,\r\n01,01,13,14,15,\r\n01,01,16,17,04,\r\n01,01,01,01,01,\r\n01,"
                   "01,01,01,04,999"},
        ResizeCase{"GrowLeft", kSmall, 5, 5, FieldAnchor::Left,
                   "02,01,01,01,01,\r\n02,11,12,01,01,\r\n13,14,15,01,01,\r\n16,17,04,01,01,\r\n01,"
                   "01,01,01,04,999"},
        ResizeCase{"GrowCentre", kSmall, 5, 5, FieldAnchor::Centre,
                   "02,01,01,01,01,\r\n01,02,11,12,01,\r\n01,13,14,15,01,\r\n01,16,17,04,01,\r\n01,"
                   "01,01,01,04,999"},
        ResizeCase{"GrowRight", kSmall, 5, 5, FieldAnchor::Right,
                   "02,01,01,01,01,\r\n01,01,02,11,12,\r\n01,01,13,14,15,\r\n01,01,16,17,04,\r\n01,"
                   "01,01,01,04,999"},
        ResizeCase{"GrowBottomLeft", kSmall, 5, 5, FieldAnchor::BottomLeft,
                   "02,01,01,01,01,\r\n01,01,01,01,01,\r\n02,11,12,01,01,\r\n13,14,15,01,01,\r\n16,"
                   "17,04,01,04,999"},
        ResizeCase{"GrowBottom", kSmall, 5, 5, FieldAnchor::Bottom,
                   "02,01,01,01,01,\r\n01,01,01,01,01,\r\n01,02,11,12,01,\r\n01,13,14,15,01,\r\n01,"
                   "16,17,04,04,999"},
        ResizeCase{"GrowBottomRight", kSmall, 5, 5, FieldAnchor::BottomRight,
                   "02,01,01,01,01,\r\n01,01,01,01,01,\r\n01,01,02,11,12,\r\n01,01,13,14,15,\r\n01,"
                   "01,16,17,04,999"},
        ResizeCase{"ShrinkTopLeft", kLarge, 3, 3, FieldAnchor::TopLeft,
                   "02,11,12,\r\n15,16,17,\r\n20,21,04,999"},
        ResizeCase{"ShrinkTop", kLarge, 3, 3, FieldAnchor::Top,
                   "02,12,13,\r\n16,17,18,\r\n21,22,04,999"},
        ResizeCase{"ShrinkTopRight", kLarge, 3, 3, FieldAnchor::TopRight,
                   "02,13,14,\r\n17,18,19,\r\n22,23,04,999"},
        ResizeCase{"ShrinkLeft", kLarge, 3, 3, FieldAnchor::Left,
                   "02,16,17,\r\n20,21,22,\r\n25,26,04,999"},
        ResizeCase{"ShrinkCentre", kLarge, 3, 3, FieldAnchor::Centre,
                   "02,17,18,\r\n21,22,23,\r\n26,27,04,999"},
        ResizeCase{"ShrinkRight", kLarge, 3, 3, FieldAnchor::Right,
                   "02,18,19,\r\n22,23,24,\r\n27,28,04,999"},
        ResizeCase{"ShrinkBottomLeft", kLarge, 3, 3, FieldAnchor::BottomLeft,
                   "02,21,22,\r\n25,26,27,\r\n30,45,04,999"},
        ResizeCase{"ShrinkBottom", kLarge, 3, 3, FieldAnchor::Bottom,
                   "02,22,23,\r\n26,27,28,\r\n45,46,04,999"},
        ResizeCase{"ShrinkBottomRight", kLarge, 3, 3, FieldAnchor::BottomRight,
                   "02,23,24,\r\n27,28,29,\r\n46,47,04,999"},
        ResizeCase{"WiderAndLower", kSmall, 4, 2, FieldAnchor::Centre,
                   "02,11,12,01,\r\n13,14,15,04,999"},
        ResizeCase{
            "NarrowerByOne", kLarge, 4, 5, FieldAnchor::Centre,
            "02,11,12,13,\r\n15,16,17,18,\r\n20,21,22,23,\r\n25,26,27,28,\r\n30,45,46,04,999"}),
    caseName);

// Existing cells keep their text, except that a one-digit code gets a leading 0 (7 becomes 07,
// while 123 and 007 stay). A short row is filled with 01, broken markers are written back as 02
// and 04, and blanks and tabs between rows go.
INSTANTIATE_TEST_SUITE_P(
    Cells, ResizeGrid,
    testing::Values(ResizeCase{"OneDigitPaddedLongKept", u"02,7,123,\n007,01,04,999", 3, 2,
                               FieldAnchor::TopLeft, "02,07,123,\r\n007,01,04,999"},
                    ResizeCase{"ShortRowFilledWithFreeSpace", u"02,11,12,\n13,\n16,17,04,999", 3, 3,
                               FieldAnchor::TopLeft, "02,11,12,\r\n13,01,01,\r\n16,17,04,999"},
                    ResizeCase{"BrokenMarkersRepaired", u"06,11,\n13,14,999", 2, 2,
                               FieldAnchor::TopLeft, "02,11,\r\n13,04,999"},
                    ResizeCase{"SameSizeRewritesAsTheSplitWrites", u"02,11, \t\r\n13,04,999", 2, 2,
                               FieldAnchor::Centre, "02,11,\r\n13,04,999"}),
    caseName);

// Only the grid is replaced: the indentation before it and the ");" after it stay as they were.
TEST(ResizeGrid, KeepsTheTextAroundTheGrid)
{
    const std::u16string text = u"Поле\n  02,11,\n13,04,999);\nпосле";
    EXPECT_EQ(resized(text, 3, 1, FieldAnchor::TopLeft), u"Поле\n  02,11,04,999);\nпосле");
}

// The old grid has no 999. The edit's before runs up to the last cell's comma, so the resized grid
// gains ",999" in front of the following text.
TEST(ResizeGrid, WritesTheEndOfFieldWhereTheGridLacksIt)
{
    EXPECT_EQ(resized(u"02,11,\n13,04,\nпосле", 2, 1, FieldAnchor::TopLeft), u"02,04,999\nпосле");
}

struct RefusedCase {
    const char* name;
    std::u16string text;
    int width;
    int height;

    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class ResizeRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(ResizeRefused, GivesNoEdit)
{
    const RefusedCase& c = GetParam();
    EXPECT_EQ(level::resizeGrid(level::locateGrid(c.text), c.text, c.width, c.height,
                                FieldAnchor::Centre),
              std::nullopt);
}

// No grid, a width or height below 1, a single cell and a million cells each give nullopt.
INSTANTIATE_TEST_SUITE_P(Sizes, ResizeRefused,
                         testing::Values(RefusedCase{"NoGrid", u"urr=array (2,1,4,999)", 3, 2},
                                         RefusedCase{"ZeroWidth", kSmall, 0, 5},
                                         RefusedCase{"NegativeHeight", kSmall, 5, -1},
                                         RefusedCase{"OneCell", kSmall, 1, 1},
                                         RefusedCase{"MoreCellsThanTheMapReads", kSmall, 1000,
                                                     1000}),
                         caseName);

TEST(FieldAnchor, NamesForTheButtons)
{
    std::vector<std::string_view> names;
    // kFieldAnchors lists the nine anchors row by row from the top left, the order the names below
    // follow.
    for (const FieldAnchor anchor : level::kFieldAnchors) {
        names.push_back(level::anchorName(anchor));
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"Сверху слева", "Сверху", "Сверху справа",
                                                    "Слева", "По центру", "Справа", "Снизу слева",
                                                    "Снизу", "Снизу справа"}));
}

} // namespace
