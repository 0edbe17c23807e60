/*
 * Tests the scanner that finds comments and string literals in page text, in both UTF-8 and UTF-16
 * forms. Each table case gives a text and the spans expected in it, as Seen pairs of text and
 * place. One test compares the span texts from scriptSpans on both forms. Another asks a
 * ScriptPlaces cursor about every offset in increasing order and checks each answer against
 * placeIn on the span list. Further tests check ScriptPlaces16 at chosen offsets, and check that
 * long degenerate texts give ordered, non-overlapping spans.
 */
#include "page/script_comments.h"
#include "testkit/utf16_text.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using page::ScriptPlace;

namespace {

// A comment or a string literal as its text.
struct Seen {
    // The substring of the case text that the span covers, so equality compares content rather
    // than offsets.
    std::string text;
    ScriptPlace place;

    // Defaulted equality compares text, then place, which lets EXPECT_EQ compare whole vectors of
    // Seen.
    friend bool operator==(const Seen&, const Seen&) = default;
    // gtest calls PrintTo for a failed comparison, so each span shows as its kind and its
    // bracketed text.
    friend void PrintTo(const Seen& s, std::ostream* os)
    {
        *os << (s.place == ScriptPlace::String ? "string " : "comment ") << '[' << s.text << ']';
    }
};

// Builders that keep the case table short; the text is moved into the Seen.
Seen comment(std::string text)
{
    return {std::move(text), ScriptPlace::Comment};
}

Seen string(std::string text)
{
    return {std::move(text), ScriptPlace::String};
}

// One table row: the name is used for the test name, and expected lists the spans in text order.
struct ScanCase {
    const char* name;
    std::string text; // UTF-8
    std::vector<Seen> expected;

    // Only the name is printed, so a failing case is named rather than dumping its whole text.
    friend void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }
};

class ScriptScan : public testing::TestWithParam<ScanCase> {};

// The UTF-16 form gives the same comments and strings: the spans' texts agree.
TEST_P(ScriptScan, FindsTheCommentsAndStringsInBothForms)
{
    const ScanCase& c = GetParam();
    std::vector<Seen> seen;
    // Here a span's offset and length count bytes of the UTF-8 text.
    for (const page::ScriptSpan& span : page::scriptSpans(c.text)) {
        seen.push_back({c.text.substr(span.offset, span.length), span.place});
    }
    EXPECT_EQ(seen, c.expected);

    // In the UTF-16 form offsets count UTF-16 units, so each Cyrillic letter is one unit instead
    // of two bytes. The expected texts are converted the same way before they are compared.
    const std::u16string wide = testkit::utf16(c.text);
    const std::vector<page::ScriptSpan> wideSpans = page::scriptSpans(wide);
    // ASSERT stops the test before the loop indexes expected past its end when the counts differ.
    ASSERT_EQ(wideSpans.size(), c.expected.size());
    for (std::size_t i = 0; i < wideSpans.size(); ++i) {
        EXPECT_EQ(wide.substr(wideSpans[i].offset, wideSpans[i].length),
                  testkit::utf16(c.expected[i].text));
        EXPECT_EQ(wideSpans[i].place, c.expected[i].place);
    }
}

// The cursor that answers in one pass agrees with a lookup in the list at every offset.
TEST_P(ScriptScan, PlacesAskedInOrderAgreeWithTheList)
{
    const std::string& text = GetParam().text;
    const std::vector<page::ScriptSpan> spans = page::scriptSpans(text);
    // Offsets run from 0 up to and including text.size(), so the cursor is asked about the end as
    // well.
    page::ScriptPlaces places(text);
    for (std::size_t offset = 0; offset <= text.size(); ++offset) {
        ASSERT_EQ(places.at(offset), page::placeIn(spans, offset)) << "offset " << offset;
    }
}

// Examples of what the table pins: after leading blanks, "-->" starts a comment to the line end,
// while "y-->z" inside a line is code. "</script>" ends an open block comment or string, and text
// between scripts is not scanned as script. Slashes in a regular expression open no comment, but a
// slash after "(a)" is division. A quote not closed ends its literal at the line end unless a
// backslash continues the line. U+2028 and U+2029 end a line comment.
INSTANTIATE_TEST_SUITE_P(
    Pages, ScriptScan,
    testing::Values(
        ScanCase{"OldLevelInALineComment",
                 "<script>\r\n// old: urr=array (2,1,1,4,999);\r\nurr=array (2,1,4,999);\r\n"
                 "</script>",
                 {comment("// old: urr=array (2,1,1,4,999);")}},
        ScanCase{"BlockCommentOverLines",
                 "x=1;/* old:\nurr=array (2,1,4,999) */y=2;",
                 {comment("/* old:\nurr=array (2,1,4,999) */")}},
        ScanCase{"UnterminatedBlockCommentRunsToTheEnd",
                 "x=1; /* a\nurr=array (2,1,4,999);",
                 {comment("/* a\nurr=array (2,1,4,999);")}},
        ScanCase{"BlockCommentClosesAtTheFirstClose",
                 "/*/*/ x /**/",
                 {comment("/*/*/"), comment("/**/")}},
        ScanCase{"HtmlCommentOutsideTheScript",
                 "<p>Кримбы</p><!-- urr=array (2,1,4,999)\n-->\n<script>urr=array (2,</script>",
                 {comment("<!-- urr=array (2,1,4,999)\n-->")}},
        ScanCase{"HtmlCommentWrappingAScriptHidesOnlyItsLine",
                 "<script><!-- old: urr=array (2,1,4,999)\nurr=array (2,1,4,999);\n//--></script>",
                 {comment("<!-- old: urr=array (2,1,4,999)"), comment("//-->")}},
        ScanCase{
            "ArrowAtALineStartIsAComment", "<script>\n  --> x\ny-->z</script>", {comment("--> x")}},
        ScanCase{"EmptyHtmlComments",
                 "<!-->a<!--->b<!---->c<script></script>",
                 {comment("<!-->"), comment("<!--->"), comment("<!---->")}},
        ScanCase{"UnterminatedHtmlCommentRunsToTheEnd",
                 "<p>a<!-- b\n<script>c</script>",
                 {comment("<!-- b\n<script>c</script>")}},
        ScanCase{"UrlInAStringIsNoComment",
                 "s='http://x/*'; // c",
                 {string("'http://x/*'"), comment("// c")}},
        ScanCase{"EscapedQuote",
                 R"(s="a\"//b"; t='\\'; // c)",
                 {string(R"("a\"//b")"), string(R"('\\')"), comment("// c")}},
        ScanCase{"QuoteInsideTheOtherQuotes",
                 R"(s="it's"; t='say "x"')",
                 {string(R"("it's")"), string(R"('say "x"')")}},
        ScanCase{"UnterminatedStringEndsAtTheLineEnd",
                 "s='abc\r\n// c",
                 {string("'abc"), comment("// c")}},
        ScanCase{
            "LineContinuedInAString", "s='a\\\r\nb' // c", {string("'a\\\r\nb'"), comment("// c")}},
        ScanCase{"RegularExpressionIsNoComment", "r = /a\\/*b[/*]/g; // c", {comment("// c")}},
        ScanCase{"DivisionIsNoRegularExpression", "x = (a) / 2 / b; /* c */", {comment("/* c */")}},
        ScanCase{"SlashesInHtmlTextAreText",
                 "<a href=http://x>files/*.gif</a> 'q\n<script>/* c */</script><p>// t</p>",
                 {comment("/* c */")}},
        ScanCase{"ScriptEndEndsACommentAndAString",
                 "<script>/* open</script><p>/* t</p><script>s='a</script>'b'",
                 {comment("/* open"), string("'a")}},
        ScanCase{"ScriptTagInAnyCase",
                 "<SCRIPT type=\"text/javascript\">// c\n</Script >// t",
                 {comment("// c")}},
        ScanCase{"OtherTagsAreNoScript",
                 "<scripts>// t</scripts><script>// c</script>",
                 {comment("// c")}},
        ScanCase{"TextWithoutAScriptIsReadAsScript",
                 "// old\nurr=array (2,1,4,999);",
                 {comment("// old")}},
        ScanCase{"ParagraphSeparatorEndsALineComment",
                 "// a\xE2\x80\xA9"
                 "b // c\xE2\x80\xA8"
                 "d",
                 {comment("// a"), comment("// c")}},
        ScanCase{"CyrillicInsideAndAround",
                 "// Кримбы\ns=\"жучок\"; /* ё */",
                 {comment("// Кримбы"), string("\"жучок\""), comment("/* ё */")}},
        ScanCase{"Empty", "", {}}),
    caseName);

// The text "a // b\nc 'd' e" has "// b" at units 2 to 5, the line break at 6, and the literal 'd'
// at 9 to 11.
TEST(ScriptPlaces, AnswersForOffsetsAskedInOrder)
{
    const std::u16string text = u"a // b\nc 'd' e";
    page::ScriptPlaces16 places(text);
    EXPECT_EQ(places.at(0), ScriptPlace::Code);
    EXPECT_EQ(places.at(2), ScriptPlace::Comment);
    // spanAt gives the whole span containing the offset: offset 2, length 4, comment.
    EXPECT_EQ(places.spanAt(5), (page::ScriptSpan{2, 4, ScriptPlace::Comment}));
    EXPECT_EQ(places.at(6), ScriptPlace::Code); // the line break
    EXPECT_EQ(places.at(10), ScriptPlace::String);
    EXPECT_EQ(places.at(12), ScriptPlace::Code);
    // An offset far past the end of the text answers Code.
    EXPECT_EQ(places.at(1000), ScriptPlace::Code);
}

// Degenerate pastes are read in one pass: each opening finds its close, or the end, once.
TEST(ScriptScan, DegenerateTextsGiveEveryCharacterOnePlace)
{
    const std::string stars(1 << 20, '*');
    const std::string slashesAndStars = [] {
        std::string text;
        for (int i = 0; i < (1 << 18); ++i) {
            text += "/*/";
        }
        return text;
    }();
    const std::string quotes(1 << 20, '\'');
    const std::string halfOpen = "/*" + stars;
    for (const std::string* text : {&slashesAndStars, &quotes, &halfOpen}) {
        std::size_t covered = 0;
        std::size_t end = 0;
        for (const page::ScriptSpan& span : page::scriptSpans(*text)) {
            // end starts at 0 and becomes each span's end, so each span must start at or after the
            // previous one's end: the spans are in order and do not overlap.
            ASSERT_GE(span.offset, end);
            covered += span.length;
            end = span.end();
        }
        EXPECT_LE(end, text->size());
        // More than half of each text must fall inside spans, so none of these texts may be left
        // mostly unscanned.
        EXPECT_GT(covered, text->size() / 2);
    }
}

} // namespace
