#include "level/page_level/level_arrays.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using level::ArrayMention;
using level::kNoArray;

namespace {

// One page case; the others field lists every "urr=array" mention that is not the level, in text
// order, as offset, line and whether it lies in a comment.
struct ArraysCase {
    const char* name;
    std::string text;      // ASCII, so that its offsets are the same in UTF-16
    std::size_t startLine; // 0: none
    std::vector<ArrayMention> others;

    // Prints only the name, so a failing case is shown by name rather than by its whole text.
    friend void PrintTo(const ArraysCase& c, std::ostream* os) { *os << c.name; }
};

// The offset of the n-th "urr=array" of text (0-based).
std::size_t mentionAt(const std::string& text, int n)
{
    // Each step searches from one past the previous hit, so n = 0 gives the first mention and n =
    // 2 the third.
    std::size_t at = text.find("urr=array");
    for (; n > 0; --n) {
        at = text.find("urr=array", at + 1);
    }
    return at;
}

class LevelArrays : public testing::TestWithParam<ArraysCase> {};

// The level is the first "urr=array (2," outside a comment. Only comments are skipped; an opening
// inside a string still counts.
TEST_P(LevelArrays, TheLevelIsTheFirstStartOutsideComments)
{
    const ArraysCase& c = GetParam();
    const std::u16string wide = document_text::utf16(c.text);
    // The narrow result is the reference; every later check compares against it.
    const level::PageArrays arrays = level::pageArrays(c.text);
    EXPECT_EQ(arrays.startLine, c.startLine);
    EXPECT_EQ(arrays.others, c.others);
    EXPECT_EQ(arrays.otherCount, c.others.size());
    // The whole result must match across encodings, offsets included, which holds because the
    // texts are ASCII.
    EXPECT_EQ(level::pageArrays(wide), arrays);
    EXPECT_EQ(level::levelArrayStart(c.text), arrays.start);
    EXPECT_EQ(level::levelArrayStart(wide), arrays.start);
    // With no level, start is kNoArray; otherwise the 13 characters at start must be exactly
    // "urr=array (2,".
    if (c.startLine == 0) {
        EXPECT_EQ(arrays.start, kNoArray);
    } else {
        EXPECT_EQ(c.text.compare(arrays.start, 13, "urr=array (2,"), 0);
    }
}

const std::string kOldInLineComment = "// old: urr=array (2,1,1,4,999);\nurr=array (2,1,4,999);";
const std::string kOldInHtmlComment =
    "<!-- urr=array (2,1,1,4,999) -->\n<script>\nurr=array (2,1,4,999);\n</script>";
const std::string kOldInBlockComment =
    "/* old:\nurr=array (2,1,1,4,999);\n*/ urr=array (2,1,4,999);";
const std::string kOnlyCommented = "// urr=array (2,1,4,999);\n/* urr=array (2,1,4,999); */";
const std::string kTwoOutside = "urr=array (2,1,4,999);\n\nurr=array (2,5,4,999);";
const std::string kOtherOpening = "urr=array (1,2);\nurr=array (2,1,4,999); // urr=array";
const std::string kInAString = "s='urr=array (2,1,4,999)';";
// Old pages hide their scripts from old browsers so; the script engine skips only that line.
const std::string kScriptInAnHtmlComment =
    "<script><!-- urr=array (2,1,1,4,999)\nurr=array (2,1,4,999);\n//--></script>";

INSTANTIATE_TEST_SUITE_P(
    Pages, LevelArrays,
    testing::Values(
        ArraysCase{"OldLevelInALineCommentAbove",
                   kOldInLineComment,
                   2,
                   {{mentionAt(kOldInLineComment, 0), 1, true}}},
        ArraysCase{"OldLevelInAnHtmlComment",
                   kOldInHtmlComment,
                   3,
                   {{mentionAt(kOldInHtmlComment, 0), 1, true}}},
        ArraysCase{"OldLevelInABlockComment",
                   kOldInBlockComment,
                   3,
                   {{mentionAt(kOldInBlockComment, 0), 2, true}}},
        ArraysCase{
            "EveryOneCommented",
            kOnlyCommented,
            0,
            {{mentionAt(kOnlyCommented, 0), 1, true}, {mentionAt(kOnlyCommented, 1), 2, true}}},
        ArraysCase{"TwoOutsideComments", kTwoOutside, 1, {{mentionAt(kTwoOutside, 1), 3, false}}},
        ArraysCase{
            "AnotherOpeningIsNoStart",
            kOtherOpening,
            2,
            {{mentionAt(kOtherOpening, 0), 1, false}, {mentionAt(kOtherOpening, 2), 2, true}}},
        // Only comments are skipped: a string is not the game's level either, but the split
        // has always taken the first start in the text.
        ArraysCase{"AStringIsNoComment", kInAString, 1, {}},
        ArraysCase{"ScriptWrappedInAnHtmlComment",
                   kScriptInAnHtmlComment,
                   2,
                   {{mentionAt(kScriptInAnHtmlComment, 0), 1, true}}},
        ArraysCase{"None", "var poleLen=60;", 0, {}}),
    caseName);

// Through document_text::documentText, with a "\r\n" appended, the lines still come out as in the
// narrow case: the level on 3 and the old mention on 2.
TEST(LevelArrays, LinesCountTheTextAreasParagraphs)
{
    const std::u16string text = document_text::documentText(kOldInBlockComment + "\r\n");
    const level::PageArrays arrays = level::pageArrays(text);
    EXPECT_EQ(arrays.startLine, 3U);
    ASSERT_EQ(arrays.others.size(), 1U);
    EXPECT_EQ(arrays.others[0].line, 2U);
}

// With 250 commented mentions there is no level. The list stops at kMostListedArrays entries,
// while otherCount still reaches 250.
TEST(LevelArrays, AHeapOfArraysIsCountedButNotListedWhole)
{
    std::string text;
    for (int i = 0; i < 250; ++i) {
        text += "// urr=array (2,1,4,999);\n";
    }
    const level::PageArrays arrays = level::pageArrays(text);
    EXPECT_EQ(arrays.start, kNoArray);
    EXPECT_EQ(arrays.others.size(), level::kMostListedArrays);
    EXPECT_EQ(arrays.otherCount, 250U);
    // One mention per line, so a last listed line equal to kMostListedArrays shows that the list
    // keeps the earliest mentions.
    EXPECT_EQ(arrays.others.back().line, level::kMostListedArrays);
}

} // namespace
