/*
 * Checks pageSizeEdits. Given a page's text and a new width and height, it returns the edits that
 * rewrite the first numeric poleLen and poleVs assignments, and an ins1 image row of the form
 * testkit draws. It also reports the form it found ins1 in. Each edit carries an offset in the
 * UTF-16 text, the text it expects there, and its replacement. The test applies the edits itself
 * and compares the result with the expected page, so an edit with a wrong offset fails as well as
 * a wrong value.
 */
#include "level/page_level/page_size_edits.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using level::Ins1Form;

namespace {

using document_text::utf16;

using testkit::ins1Drawing;

// One page, the size to write, the page expected afterwards, the ins1 form expected, and how many
// edits it takes.
struct PageCase {
    const char* name;
    std::string text; // UTF-8
    int width;
    int height;
    std::string expected; // UTF-8
    Ins1Form ins1;
    // A value that already matches gives no edit, so a page already of the new size needs none.
    std::size_t edits;

    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class PageSizeEdits : public testing::TestWithParam<PageCase> {};

TEST_P(PageSizeEdits, WritesTheNewSizeIntoThePage)
{
    const PageCase& c = GetParam();
    // Offsets are in UTF-16 code units, as the Cyrillic cases show, so the text is converted
    // before the edits are applied.
    std::u16string text = utf16(c.text);
    const level::PageSizeEdits page = level::pageSizeEdits(text, c.width, c.height);
    EXPECT_EQ(page.ins1, c.ins1);
    EXPECT_EQ(page.edits.size(), c.edits);
    // From the last edit back, so that the earlier offsets stay true.
    for (auto edit = page.edits.rbegin(); edit != page.edits.rend(); ++edit) {
        // Each edit's before text must stand exactly at its offset, or the offset is wrong.
        ASSERT_EQ(text.substr(edit->offset, edit->before.size()), utf16(edit->before));
        text.replace(edit->offset, edit->before.size(), utf16(edit->after));
    }
    EXPECT_EQ(text, utf16(c.expected));
}

// An ins1 image row counts as one edit of its own. An ins1 of any other form is reported as Other
// and left as it stands.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageSizeEdits,
    testing::Values(
        PageCase{"WithoutBlanks", "var poleLen=113;\nvar poleVs=54;", 60, 34,
                 "var poleLen=60;\nvar poleVs=34;", Ins1Form::Absent, 2},
        PageCase{"BlanksAroundTheEqualsSignKept", "poleLen = 113 ;poleVs =\t54", 230, 150,
                 "poleLen = 230 ;poleVs =\t150", Ins1Form::Absent, 2},
        PageCase{"CyrillicBefore", "// Поле Кримбы\r\nvar poleVs=54, poleLen=113;", 60, 34,
                 "// Поле Кримбы\r\nvar poleVs=34, poleLen=60;", Ins1Form::Absent, 2},
        PageCase{"NeitherAssigned", "var x=1; // poleLen", 60, 34, "var x=1; // poleLen",
                 Ins1Form::Absent, 0},
        PageCase{"OnlyTheWidth", "poleLen=113;", 60, 34, "poleLen=60;", Ins1Form::Absent, 1},
        PageCase{"FirstAssignmentOnly", "poleLen=113; poleLen=5; poleVs=54", 60, 34,
                 "poleLen=60; poleLen=5; poleVs=34", Ins1Form::Absent, 2},
        PageCase{"FirstAssignmentNotANumber", "poleLen=w; poleLen=5; poleVs=54", 60, 34,
                 "poleLen=w; poleLen=5; poleVs=34", Ins1Form::Absent, 1},
        PageCase{"AlreadyThatSize", "poleLen=60; poleVs=34", 60, 34, "poleLen=60; poleVs=34",
                 Ins1Form::Absent, 0},
        PageCase{"Ins1AsTheImageRowWritesIt", "poleLen=3;\r\n" + ins1Drawing(3) + "\r\nvar ещё;", 2,
                 34, "poleLen=2;\r\n" + ins1Drawing(2) + "\r\nvar ещё;", Ins1Form::ImageRow, 2},
        PageCase{"Ins1IndentedWithAComment", "\t" + ins1Drawing(1) + " // ряд картинок\n", 4, 34,
                 "\t" + ins1Drawing(4) + " // ряд картинок\n", Ins1Form::ImageRow, 1},
        PageCase{"Ins1OfTheRightWidth", ins1Drawing(60) + "\npoleLen=60;", 60, 34,
                 ins1Drawing(60) + "\npoleLen=60;", Ins1Form::ImageRow, 0},
        PageCase{"Ins1OfAnotherForm",
                 "poleLen=3;\nfunction ins1() { for (i = 0; i < poleLen; i++) draw(i); }", 2, 34,
                 "poleLen=2;\nfunction ins1() { for (i = 0; i < poleLen; i++) draw(i); }",
                 Ins1Form::Other, 1},
        PageCase{"Ins1WithBlanksInItsName", "function  ins1 () {" + ins1Drawing(3).substr(17), 2,
                 34, "function  ins1 () {" + ins1Drawing(3).substr(17), Ins1Form::Other, 0},
        PageCase{"Ins1WithoutItsBreak",
                 "function ins1() {document.all.rr.insertAdjacentHTML ('beforeend','')}", 2, 34,
                 "function ins1() {document.all.rr.insertAdjacentHTML ('beforeend','')}",
                 Ins1Form::Other, 0},
        PageCase{"OnlyCallsAndOtherNames", "ins1(); myfunction ins1(); function ins10() {}", 2, 34,
                 "ins1(); myfunction ins1(); function ins10() {}", Ins1Form::Absent, 0}),
    caseName);

} // namespace
