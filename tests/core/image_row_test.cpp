/*
 * Checks that appendImageRow adds, after the given text and three CR LF, a script line holding one
 * picture per cell of the given width, then a line naming that width. Parameterised cases vary the
 * text before it with width 2; a separate test counts the pictures for width 230.
 */
#include "level/commands/image_row.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

const std::string kPicture = "<img src=\"1.gif\" width=\"17\" Height=\"17\">";
const std::string kHead = "function ins1() {document.all.rr.insertAdjacentHTML ('beforeend','";

struct ImageRowCase {
    const char* name;
    std::string text;
    std::string expectedBeforeScript;

    friend void PrintTo(const ImageRowCase& c, std::ostream* os) { *os << c.name; }
};

class ImageRowTest : public testing::TestWithParam<ImageRowCase> {};

TEST_P(ImageRowTest, AppendsScriptAndWidthLine)
{
    std::string text = GetParam().text;
    level::appendImageRow(text, 2);
    EXPECT_EQ(text, GetParam().expectedBeforeScript + kHead + kPicture + kPicture +
                        "<br>')}\r\n\r\n\r\nДля игрового поля шириной 2 клеток\r\n");
}

// Three CR LF are added whatever the text ends with: "x\r\n" keeps its own break and gets three
// more.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageRowTest,
    testing::Values(ImageRowCase{"EmptyText", "", "\r\n\r\n\r\n"},
                    // The first empty line only ends the grid's last line.
                    ImageRowCase{"AfterSplitGrid", "02,04,999", "02,04,999\r\n\r\n\r\n"},
                    ImageRowCase{"AfterLineBreak", "x\r\n", "x\r\n\r\n\r\n\r\n"}),
    caseName);

TEST(ImageRow, OnePicturePerCell)
{
    std::string text;
    level::appendImageRow(text, 230);
    std::size_t pictures = 0;
    // Searches again from one past each match until npos, so width 230 must give exactly 230
    // pictures.
    for (std::size_t at = text.find(kPicture); at != std::string::npos;
         at = text.find(kPicture, at + 1)) {
        ++pictures;
    }
    EXPECT_EQ(pictures, 230u);
    EXPECT_TRUE(text.ends_with("\r\nДля игрового поля шириной 230 клеток\r\n"));
}

} // namespace
