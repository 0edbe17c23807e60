/*
 * Tests the commands that rewrite an open game page. blankLevelInPage replaces the page's level
 * with a blank grid of the asked size, changes the size variables with it, and reports which form
 * the page's ins1 has. imageRowInPage rewrites an ins1 of the image-row form for a new width, or
 * otherwise returns the text to put in by hand. Every edit is applied to the page's UTF-16 text
 * and compared with a whole page built around testkit's levels.
 */
#include "level/commands/blank_level.h"
#include "level/commands/image_row.h"
#include "level/commands/messages.h"
#include "level/page_level/blank_in_page.h"
#include "level/page_level/ins1_in_page.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using document_text::utf16;
using level::Ins1Form;
using testkit::ins1Drawing;

// The edits applied to text, from the last back.
std::u16string applied(std::u16string text, const std::vector<level::CellEdit>& edits)
{
    // An edit's offset refers to the unedited text, so applying them from the last back leaves the
    // offsets still to come valid, given edits in ascending order; each edit's `before` must match
    // the text at its offset.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        EXPECT_EQ(text.substr(edit->offset, edit->before.size()), utf16(edit->before));
        text.replace(edit->offset, edit->before.size(), utf16(edit->after));
    }
    return text;
}

// A page of the game around its level, its lines ended by "\n" as the map reads the text.
std::string pageAround(const std::string& level, int width, int height,
                       const std::string& ins1 = "")
{
    // The Cyrillic paragraph before the level makes UTF-8 byte counts and UTF-16 offsets differ,
    // and ins1 gets its own line before the level.
    return "<html>\n<p>Кримбы</p>\n<script>\nvar poleLen=" + std::to_string(width) +
           "; var poleVs = " + std::to_string(height) + ";\n" + ins1 + "\n" + level +
           ";\n</script>\n</html>\n";
}

// The blank level's rows as an edit writes them, CR LF between them (the text area makes
// each one line break).
std::string blankGrid(int width, int height)
{
    return level::blankGrid(width, height);
}

// The same testkit field codes written as one array (arrayOf) or as rows of `width` codes ended by
// "\n" (gridOf).
std::string arrayOf(int width, int height)
{
    return testkit::arrayForm(testkit::fieldCodes(width, height));
}

std::string gridOf(int width, int height)
{
    return testkit::gridForm(testkit::fieldCodes(width, height), width, "\n");
}

struct PageCase {
    const char* name;
    std::string text;
    int width;
    int height;
    std::optional<std::string> expected; // none: the page has no level
    // The form of ins1 that blankLevelInPage should report.
    Ins1Form ins1;

    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class BlankLevelInPage : public testing::TestWithParam<PageCase> {};

TEST_P(BlankLevelInPage, ReplacesOnlyTheLevelAndCarriesTheSizes)
{
    const PageCase& c = GetParam();
    const std::u16string text = utf16(c.text);
    const auto result = level::blankLevelInPage(text, c.width, c.height);
    // A page without a level gets the noLevelInPage message and no edits.
    if (!c.expected) {
        ASSERT_TRUE(std::holds_alternative<level::Message>(result));
        EXPECT_EQ(std::get<level::Message>(result), level::messages::noLevelInPage().message());
        return;
    }
    // Applying the edits must give the expected page, with its poleLen and poleVs changed to the
    // new size.
    ASSERT_TRUE(std::holds_alternative<level::PageSizeEdits>(result));
    const auto& page = std::get<level::PageSizeEdits>(result);
    EXPECT_EQ(page.ins1, c.ins1);
    EXPECT_EQ(applied(text, page.edits), utf16(*c.expected));
}

// A grid without its end is still replaced. A level commented out, or the bare word "urr=array" in
// a paragraph, is no level, and neither is an array that never closes or runs into other text. An
// ins1 of another form keeps its own text.
INSTANTIATE_TEST_SUITE_P(
    Pages, BlankLevelInPage,
    testing::Values(
        PageCase{"ArrayOfTheSameSize", pageAround(arrayOf(10, 8), 10, 8), 10, 8,
                 pageAround(blankGrid(10, 8), 10, 8), Ins1Form::Absent},
        PageCase{"ArrayOfAnotherSize", pageAround(arrayOf(10, 8), 10, 8, ins1Drawing(10)), 12, 9,
                 pageAround(blankGrid(12, 9), 12, 9, ins1Drawing(12)), Ins1Form::ImageRow},
        PageCase{"GridAfterASplit", pageAround(gridOf(10, 8), 10, 8), 11, 8,
                 pageAround(blankGrid(11, 8), 11, 8), Ins1Form::Absent},
        PageCase{"GridWithoutItsEnd", "var poleLen=3;\n02,01,04,\n02,01,04,\n", 3, 2,
                 "var poleLen=3;\n" + blankGrid(3, 2) + "\n", Ins1Form::Absent},
        PageCase{"OldLevelKeptInAComment",
                 pageAround("// old: urr=array (2,1,1,4,999);\n" + arrayOf(10, 8), 10, 8), 10, 8,
                 pageAround("// old: urr=array (2,1,1,4,999);\n" + blankGrid(10, 8), 10, 8),
                 Ins1Form::Absent},
        PageCase{"Ins1OfAnotherFormLeftAsItStands",
                 pageAround(arrayOf(10, 8), 10, 8, "function ins1() { draw(poleLen); }"), 10, 9,
                 pageAround(blankGrid(10, 9), 10, 9, "function ins1() { draw(poleLen); }"),
                 Ins1Form::Other},
        PageCase{"NoLevel", "<html>\n<p>urr=array</p>\n</html>\n", 10, 8, {}, Ins1Form::Absent},
        PageCase{"LevelOnlyInAComment",
                 pageAround("// " + arrayOf(10, 8), 10, 8),
                 10,
                 8,
                 {},
                 Ins1Form::Absent},
        PageCase{"ArrayWithoutItsEnd", "urr=array (2,1,1,\n", 10, 8, {}, Ins1Form::Absent},
        PageCase{"ArrayRunningIntoText",
                 "urr=array (2,1,\n<p>Кримбы</p> 4,999)",
                 10,
                 8,
                 {},
                 Ins1Form::Absent}),
    caseName);

// ---------------------------------------------------------------------------------------
// «Сгенерировать теги img» with a page open.

TEST(ImageRowInPage, RewritesIns1OfTheCommandsOwnForm)
{
    // An ins1 in the command's form for width 3, with a comment after it on the same line.
    const std::u16string text = utf16("<script>\n\t" + ins1Drawing(3) + " // ряд\n</script>");
    const level::Ins1InPage row = level::imageRowInPage(text, 5);
    EXPECT_EQ(row.form, Ins1Form::ImageRow);
    // Only the drawing for width 3 becomes the one for width 5; the tab before it and the comment
    // after it stay.
    EXPECT_EQ(applied(text, {row.edit}),
              utf16("<script>\n\t" + ins1Drawing(5) + " // ряд\n</script>"));
    EXPECT_TRUE(row.byHand.empty());
    // Written for that width already: the edit changes nothing.
    const level::Ins1InPage same = level::imageRowInPage(text, 3);
    // For the same width 3 the edit's after equals its before.
    EXPECT_EQ(same.edit.before, same.edit.after);
}

TEST(ImageRowInPage, ShowsTheFunctionToPutInByHandOtherwise)
{
    // The function to put in by hand for a field 4 cells wide.
    const std::string script = level::imageRowScript(4);
    const level::Ins1InPage other =
        level::imageRowInPage(utf16("function ins1() { draw(poleLen); }"), 4);
    EXPECT_EQ(other.form, Ins1Form::Other);
    // replaceIns1ByHand(true) is used when the page has an ins1 of another form, false when it has
    // none. The rest of the text is the same in both cases: the script and a line with the width,
    // each set off by an empty line with CR LF breaks.
    EXPECT_EQ(other.byHand, level::messages::replaceIns1ByHand(true) + "\r\n\r\n" + script +
                                "\r\n\r\nДля игрового поля шириной 4 клеток\r\n");
    const level::Ins1InPage absent = level::imageRowInPage(utf16("<p>Кримбы</p>"), 4);
    EXPECT_EQ(absent.form, Ins1Form::Absent);
    EXPECT_EQ(absent.byHand, level::messages::replaceIns1ByHand(false) + "\r\n\r\n" + script +
                                 "\r\n\r\nДля игрового поля шириной 4 клеток\r\n");
}

} // namespace
