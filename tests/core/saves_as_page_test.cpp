/*
 * Checks whether level::savesAsPage judges that the text area's text would save as the same page
 * the join wrote, given the level's width and height. Each case pairs one text with the fixed page
 * kPage, and the expected answer is true only where the save would reproduce that page.
 */
#include "level/page_level/saves_as_page.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using document_text::documentText;

// A page of a 3 × 2 level, as the join writes its array.
const std::string kPage = "<p>\r\nurr=array (2,1,4,2,12,4,999);\r\n</p>";

struct SavesAsPageCase {
    const char* name;
    std::string text; // the text area's text: UTF-8, CR LF breaks
    int width;
    int height;
    bool same;

    // Gives GoogleTest a printer for the parameter, so a failing case is reported by its name
    // rather than by its bytes.
    friend void PrintTo(const SavesAsPageCase& c, std::ostream* os) { *os << c.name; }
};

class SavesAsPage : public testing::TestWithParam<SavesAsPageCase> {};

TEST_P(SavesAsPage, ComparesWhatTheSaveWrites)
{
    const SavesAsPageCase& c = GetParam();
    // Only the text and the size change between cases. "Split" writes the same six values as
    // padded two-digit codes over two rows, which matches at 3 × 2 but not at 3 × 3; one changed
    // cell, one character after the page, or an extra line break gives false.
    EXPECT_EQ(level::savesAsPage(documentText(c.text), documentText(kPage), c.width, c.height),
              c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SavesAsPage,
    testing::Values(SavesAsPageCase{"AsRead", kPage, 3, 2, true},
                    SavesAsPageCase{"Split", "<p>\r\n02,01,04,\r\n02,12,04,999;\r\n</p>", 3, 2,
                                    true},
                    SavesAsPageCase{"SplitCellChanged", "<p>\r\n02,01,04,\r\n02,11,04,999;\r\n</p>",
                                    3, 2, false},
                    SavesAsPageCase{"SplitTextAroundChanged",
                                    "<p>\r\n02,01,04,\r\n02,12,04,999;\r\n</p>x", 3, 2, false},
                    // The save would ask first, and then write the grid.
                    SavesAsPageCase{"GridTheJoinRefuses",
                                    "<p>\r\n02,01,04,\r\n02,1x,04,999;\r\n</p>", 3, 2, false},
                    SavesAsPageCase{"GridAtOtherSizes", "<p>\r\n02,01,04,\r\n02,12,04,999;\r\n</p>",
                                    3, 3, false},
                    SavesAsPageCase{"ArrayChanged", "<p>\r\nurr=array (2,1,4,2,13,4,999);\r\n</p>",
                                    3, 2, false},
                    SavesAsPageCase{"LineBreakAdded", kPage + "\r\n", 3, 2, false},
                    SavesAsPageCase{"Emptied", "", 3, 2, false}),
    CaseName{});

} // namespace
