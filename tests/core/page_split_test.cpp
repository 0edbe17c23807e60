// «Разбить» with a page open: the level is the page's first "urr=array (2," outside its
// comments; an old level kept in a comment stays as it stands, and the messages are the
// split's own.
#include "level/commands/messages.h"
#include "level/commands/split.h"
#include "level/page_level/page_split.h"
#include "tests/core/outcome_expectations.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using PageSplitCase = CommandCase;

// Each case gives a name, a width, a height, a page text and the expected outcome.
class PageSplit : public testing::TestWithParam<PageSplitCase> {};

TEST_P(PageSplit, SplitsTheLevelOutsideComments)
{
    const PageSplitCase& c = GetParam();
    // expectOutcome checks either the changed text or the warning's message, whichever the case
    // expects.
    expectOutcome(level::splitPageLevel(c.text, c.width, c.height), c.expected);
}

// The split's own messages, whose texts its own tests pin.
const std::string kNoArrayStart = level::messages::noArrayStart().message().text;
// Taken from the messages module, so these cases hold whatever that wording is.
const std::string kNoArrayEnd = level::messages::noArrayEnd().message().text;

// In TheSizeIsTheRealLevels, the commented array holds more cells than the real one. The warning
// still reports the real level falling short of 80 x 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageSplit,
    testing::Values(
        PageSplitCase{"OldLevelInALineComment", 3, 2,
                      "// old: urr=array (2,1,1,4,999);\r\nurr=array (2,1,4,2,12,4,999);",
                      Expected::changed("// old: urr=array (2,1,1,4,999);\r\n02,01,04,\r\n"
                                        "02,12,04,999;")},
        PageSplitCase{"OldLevelOfTheSameSizeInABlockComment", 3, 2,
                      "<script>\r\n/* urr=array (2,5,4,2,5,4,999); */\r\n"
                      "urr=array (2,1,4,2,12,4,999);\r\n</script>",
                      Expected::changed("<script>\r\n/* urr=array (2,5,4,2,5,4,999); */\r\n"
                                        "02,01,04,\r\n02,12,04,999;\r\n</script>")},
        PageSplitCase{"OldLevelInAnHtmlComment", 2, 1,
                      "<!-- urr=array (2,4,999) -->\r\n<script>urr=array (2,14,999);</script>",
                      Expected::changed("<!-- urr=array (2,4,999) -->\r\n<script>02,14,999;"
                                        "</script>")},
        PageSplitCase{"AfterTheLevelLeftAlone", 2, 1,
                      "urr=array (2,4,999); // urr=array (2,14,999)",
                      Expected::changed("02,04,999; // urr=array (2,14,999)")},
        PageSplitCase{"RussianTextAround", 2, 1,
                      "// Уровень: urr=array (2,6,999)\r\nurr=array (2,4,999) конец",
                      Expected::changed("// Уровень: urr=array (2,6,999)\r\n02,04,999 конец")},
        PageSplitCase{"OnlyInCommentsIsNoLevel", 2, 1,
                      "// urr=array (2,4,999)\r\n/* urr=array (2,4,999) */",
                      Expected::warning(kNoArrayStart)},
        PageSplitCase{"EmptyText", 60, 34, "", Expected::warning(kNoArrayStart)},
        PageSplitCase{"NoEndAfterTheLevel", 2, 1, "// urr=array (2,4,999)\r\nurr=array (2,4,",
                      Expected::warning(kNoArrayEnd)},
        PageSplitCase{"TheSizeIsTheRealLevels", 80, 40,
                      "// old: urr=array (2,1,1,4,999);\r\nurr=array (2,1,4,999);",
                      Expected::warning("Ошибка! Размеры уровня меньше заданных в текущих "
                                        "настройках 80 x 40")}),
    caseName);

// Where no array stands in a comment, the page's split is the described one.
TEST(PageSplit, WithoutCommentsIsTheSplit)
{
    // These texts cover text before the array, a second array after it, a stray end before it, a
    // blank inside, too many or too few cells, and a text already in grid form.
    for (const std::string text :
         {"var a=1;\r\n  urr=array (2,1,4,2,12,4,999);\r\npoleLen=3;",
          "urr=array (2,1,4,2,12,4,999) urr=array (2,4,999)", "4,999) urr=array (2,1,4,2,12,4,999)",
          "urr=array (2, 1,4,2,12,4,999)", "urr=array (2,1,4,2,12,4,5,999)",
          "urr=array (2,1,4,999)", "02,01,04,\r\n02,12,04,999"}) {
        const level::Outcome page = level::splitPageLevel(text, 3, 2);
        const level::Outcome described = level::splitLevel(text, 3, 2);
        EXPECT_EQ(page.isChanged(), described.isChanged()) << text;
        // Both splits must agree: the same changed text when changed, or else the same message.
        EXPECT_EQ(page.isChanged() ? page.text() : page.message().text,
                  described.isChanged() ? described.text() : described.message().text)
            << text;
    }
}

// The split from a given start takes only an array start standing there.
TEST(SplitAt, TakesOnlyAnArrayStart)
{
    // rfind picks the second "urr=". Splitting from there must leave the first array as it stands.
    const std::string text = "x urr=array (2,4,999) urr=array (2,14,999)";
    expectOutcome(level::splitLevelAt(text, text.rfind("urr="), 2, 1),
                  Expected::changed("x urr=array (2,4,999) 02,14,999"));
    // Offset 0 is "x", offset 3 is inside "urr", and text.size() and size_t(-1) lie past the end.
    // Each must give the no-start warning rather than fail.
    for (const std::size_t start : {std::size_t{0}, std::size_t{3}, text.size(), std::size_t(-1)}) {
        expectOutcome(level::splitLevelAt(text, start, 2, 1), Expected::warning(kNoArrayStart));
    }
}

} // namespace
