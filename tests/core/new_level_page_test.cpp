/*
 * Tests newLevelPage, which takes a page's bytes and an optional blank size and returns either a
 * new page (bytes, sizes, ins1 form) or a Message saying why not. framed wraps the parts that may
 * change in a fixed frame. Each expected page is therefore the source with only the sizes, ins1()
 * and the level replaced. With a blank size, the level becomes blank codes of that size and ins1()
 * is redrawn for the new width. With none, the level is copied and an ins1() of another width is
 * rewritten for the page's own width. The refused table pins the message for each kind of refusal.
 */
#include "level/check/check_messages.h"
#include "level/commands/messages.h"
#include "level/page_level/new_level_page.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using level::Ins1Form;
using namespace std::string_literals;

// The parts of a game page that «Новый уровень…» may change; everything else is the frame
// below, the same bytes in the source and in the expected page.
struct PageParts {
    // Width and height as written after "var poleLen=" and "var poleVs = "; the NoIns1 case gives
    // "0060" and "034" and expects plain "61" and "34" back.
    std::string width;
    std::string height;
    // The whole ins1() function text; it may be empty, and the frame then leaves an empty line.
    std::string ins1;
    // The level statement without its semicolon, which the frame adds.
    std::string level;
};

// The game's page around its parts: Windows-1251 Cyrillic («Кримбы»), CR LF, an old level in
// a comment, a NUL byte and a lone CR that a page opened in the editor could not keep.
std::string framed(const PageParts& parts, std::string_view lineBreak = "\r\n")
{
    // The frame's own line breaks follow lineBreak, but the "\r\x00\r" inside the bug line is
    // fixed, so the LF case still carries a lone CR and a NUL.
    const std::string br(lineBreak);
    // The s suffix on the bug-line literal makes it a std::string of its full length; as a plain C
    // string it would end at the NUL.
    return "<html><head><title>\xCA\xF0\xE8\xEC\xE1\xFB</title></head>" + br + "<script>" + br +
           "var poleLen=" + parts.width + ";" + br + "var poleVs = " + parts.height + ";" + br +
           "var maxbugs=20;" + br + parts.ins1 + br + "// old: urr=array (2,1,4,999);" + br +
           parts.level + ";" + br + "Bugs.ReCreateAll(5);\r\x00\rend"s + br + "</script></html>" +
           br;
}

std::string arrayOf(const std::vector<int>& codes)
{
    return testkit::arrayForm(codes);
}

PageParts partsOf(int width, int height, int ins1Width, const std::vector<int>& codes)
{
    // ins1Width is separate from width so a case can give ins1() a drawing width other than the
    // field's, as in the 113-wide copy case.
    return {std::to_string(width), std::to_string(height), testkit::ins1Drawing(ins1Width),
            arrayOf(codes)};
}

struct NewPageCase {
    const char* name;
    std::string source;
    // Set means a blank level of these sizes; nullopt means a copy of the page's own level.
    std::optional<page::FieldSizes> blank;
    std::string expected;
    page::FieldSizes size;
    Ins1Form ins1;

    friend void PrintTo(const NewPageCase& c, std::ostream* os) { *os << c.name; }
};

class NewLevelPage : public testing::TestWithParam<NewPageCase> {};

TEST_P(NewLevelPage, ChangesOnlyTheSizesIns1AndTheLevel)
{
    const NewPageCase& c = GetParam();
    // The result is a variant of NewLevelPage or Message.
    const auto made = level::newLevelPage(c.source, c.blank);
    // On an unexpected refusal, the message text is printed so the failure says why.
    ASSERT_TRUE(std::holds_alternative<level::NewLevelPage>(made))
        << std::get<level::Message>(made).text;
    const auto& page = std::get<level::NewLevelPage>(made);
    EXPECT_EQ(page.bytes, c.expected);
    EXPECT_EQ(page.size, c.size);
    EXPECT_EQ(page.ins1, c.ins1);
}

// The source level of every case is a 60 x 34 field of codes, unlike the blank codes the blank
// cases expect.
const std::vector<int> kLevel = testkit::fieldCodes(60, 34);
// Not in the form the image-row generator writes, so newLevelPage keeps it verbatim and reports
// Ins1Form::Other.
const std::string kOtherIns1 = "function ins1() { drawRow(poleLen); }";

INSTANTIATE_TEST_SUITE_P(
    Pages, NewLevelPage,
    testing::Values(
        NewPageCase{"BlankLevel80x40",
                    framed(partsOf(60, 34, 60, kLevel)),
                    page::FieldSizes{80, 40},
                    framed(partsOf(80, 40, 80, testkit::blankCodes(80, 40))),
                    {80, 40},
                    Ins1Form::ImageRow},
        NewPageCase{"BlankLevelUtf8WithByteOrderMarkAndLf",
                    "\xEF\xBB\xBF" + framed(partsOf(60, 34, 60, kLevel), "\n"),
                    page::FieldSizes{230, 150},
                    "\xEF\xBB\xBF" +
                        framed(partsOf(230, 150, 230, testkit::blankCodes(230, 150)), "\n"),
                    {230, 150},
                    Ins1Form::ImageRow},
        NewPageCase{"BlankLevelOfTheSameSize",
                    framed(partsOf(60, 34, 60, kLevel)),
                    page::FieldSizes{60, 34},
                    framed(partsOf(60, 34, 60, testkit::blankCodes(60, 34))),
                    {60, 34},
                    Ins1Form::ImageRow},
        // The copy keeps the level and writes ins1() for its width.
        NewPageCase{"CopyRewritesAnIns1OfAnotherWidth",
                    framed(partsOf(60, 34, 113, kLevel)),
                    std::nullopt,
                    framed(partsOf(60, 34, 60, kLevel)),
                    {60, 34},
                    Ins1Form::ImageRow},
        NewPageCase{"CopyOfAPageAsItShouldBe",
                    framed(partsOf(60, 34, 60, kLevel)),
                    std::nullopt,
                    framed(partsOf(60, 34, 60, kLevel)),
                    {60, 34},
                    Ins1Form::ImageRow},
        NewPageCase{"Ins1WrittenOtherwiseStays",
                    framed({"60", "34", kOtherIns1, arrayOf(kLevel)}),
                    page::FieldSizes{70, 35},
                    framed({"70", "35", kOtherIns1, arrayOf(testkit::blankCodes(70, 35))}),
                    {70, 35},
                    Ins1Form::Other},
        NewPageCase{"NoIns1",
                    framed({"0060", "034", "", arrayOf(kLevel)}),
                    page::FieldSizes{61, 34},
                    framed({"61", "34", "", arrayOf(testkit::blankCodes(61, 34))}),
                    {61, 34},
                    Ins1Form::Absent},
        // The old level in the comment stays; only the level the game reads is replaced, even
        // where the split would refuse it.
        NewPageCase{"BrokenLevelReplaced",
                    framed({"60", "34", "", "urr=array (2,1,x,\xFF,4,999)"}),
                    page::FieldSizes{60, 34},
                    framed({"60", "34", "", arrayOf(testkit::blankCodes(60, 34))}),
                    {60, 34},
                    Ins1Form::Absent}),
    caseName);

// A page newLevelPage must refuse, with the exact Message (kind and text) it should give.
struct RefusedCase {
    const char* name;
    std::string source;
    std::optional<page::FieldSizes> blank;
    level::Message expected;

    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class NewLevelPageRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(NewLevelPageRefused, SaysWhy)
{
    const auto made = level::newLevelPage(GetParam().source, GetParam().blank);
    // Asserting the alternative first keeps std::get on the next line from throwing on a
    // successful page.
    ASSERT_TRUE(std::holds_alternative<level::Message>(made));
    EXPECT_EQ(std::get<level::Message>(made), GetParam().expected);
}

// The cases show 59 wide and 151 high refused while 60 x 34 and 230 x 150 are taken; a copy of a
// 500-wide page is refused just as a blank of that size would be.
INSTANTIATE_TEST_SUITE_P(
    Pages, NewLevelPageRefused,
    testing::Values(
        RefusedCase{"NoLevel", "<html>poleLen=60;poleVs=34;</html>", page::FieldSizes{60, 34},
                    level::messages::noLevelToCopy().message()},
        RefusedCase{"LevelOnlyInAComment", "poleLen=60;poleVs=34;\n/* " + arrayOf(kLevel) + " */",
                    std::nullopt, level::messages::noLevelToCopy().message()},
        RefusedCase{"CopyWithoutSizes",
                    "<script>" + arrayOf(kLevel) + "</script>",
                    std::nullopt,
                    {level::MessageKind::Warning, level::check_messages::pageWithoutFieldSize()}},
        RefusedCase{"BlankTooNarrow", framed(partsOf(60, 34, 60, kLevel)), page::FieldSizes{59, 34},
                    level::messages::sizeOutsideSettings(59, 34).message()},
        RefusedCase{"BlankTooHigh", framed(partsOf(60, 34, 60, kLevel)), page::FieldSizes{60, 151},
                    level::messages::sizeOutsideSettings(60, 151).message()},
        RefusedCase{"CopyOfASizeNoSettingTakes", framed(partsOf(500, 34, 60, kLevel)), std::nullopt,
                    level::messages::sizeOutsideSettings(500, 34).message()}),
    caseName);

} // namespace
