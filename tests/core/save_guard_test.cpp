/*
 * Checks what is weighed before a level page is saved. unreadableArray finds the first fault in a
 * urr=array form, checking the cell count only when field sizes are given. saveQuestion gathers
 * the reasons to ask into one question or returns none. Those reasons are a refused join, a level
 * gone from the text, a text under half the page on disk, an array the game cannot read and game
 * settings gone. The question's paragraphs are separated by a blank line. gameSettingsIn reads the
 * settings held by the page on disk, and the shrink message's Russian wording is checked at the
 * end.
 */
#include "level/commands/messages.h"
#include "level/page_level/level_arrays.h"
#include "level/page_level/save_guard.h"
#include "strutil/utf16.h"
#include "testkit/hostile_texts.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using document_text::documentText;
using document_text::utf16;

std::string arrayOf(int width, int height)
{
    // Fields at least 10 by 8 get testkit's field codes and smaller ones get its blank codes;
    // arrayForm writes either as a urr=array form.
    return testkit::arrayForm(width >= 10 && height >= 8 ? testkit::fieldCodes(width, height)
                                                         : testkit::blankCodes(width, height));
}

// The field's array with its first cells after the 2 replaced by cells (text before the
// rest of the field's codes).
std::string arrayStartingWith(const std::string& cells)
{
    // This relies on arrayOf(3, 2) beginning with exactly this opening, since the rest of the
    // array is taken from that offset. For "1," the result is "urr=array (2,1," followed by the
    // remaining codes, which is one cell more than a 3 by 2 field holds.
    const std::string array = arrayOf(3, 2);
    const std::string opening = "urr=array (2,";
    return opening + cells + array.substr(opening.size());
}

// ---------------------------------------------------------------------------------------
// The array as the game reads it.

struct ArrayCase {
    const char* name;
    std::string text; // UTF-8
    std::optional<page::FieldSizes> sizes;
    std::optional<std::string> message; // none: readable

    friend void PrintTo(const ArrayCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadableArray : public testing::TestWithParam<ArrayCase> {};

TEST_P(UnreadableArray, NamesTheFirstFaultAsTheSplitOrTheJoinDoes)
{
    const ArrayCase& c = GetParam();
    const std::u16string text = documentText(c.text);
    const std::size_t start = level::levelArrayStart(text);
    ASSERT_NE(start, level::kNoArray);
    // The array must be found first; unreadableArray then reads from that offset.
    const std::optional<level::Message> fault = level::unreadableArray(text, start, c.sizes);
    if (!c.message) {
        // fault->text is streamed only when the expectation fails, which happens only when a fault
        // exists.
        EXPECT_FALSE(fault.has_value()) << fault->text;
        return;
    }
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->text, *c.message);
}

const page::FieldSizes k3x2{3, 2};
const page::FieldSizes k80x40{80, 40};

// The commented-out array in OldLevelInACommentBefore holds an x, yet causes no fault. Text for a
// code is quoted as written, so 0100 stays 0100, and is cut to 40 characters and an ellipsis. -1
// is not a number rather than out of range. Counts are of cells before 999, so FieldEndsEarly
// counts three. A code after 999, a last code not ending in 4, no 999 or no closing parenthesis
// each give noArrayEnd.
INSTANTIATE_TEST_SUITE_P(
    Arrays, UnreadableArray,
    testing::Values(
        ArrayCase{"AsTheJoinWritesIt", "var a;\r\n" + arrayOf(80, 40) + ";\r\n", k80x40, {}},
        ArrayCase{"BlanksAndLineBreaksAroundCodes",
                  "urr=array (2, 1,\r\n4 ,\t2,12,4,\r\n999 );",
                  k3x2,
                  {}},
        ArrayCase{"LeadingZeros", "urr=array (2,01,4,2,012,4,999)", k3x2, {}},
        ArrayCase{"LastCodeEndingIn4", "urr=array (2,1,4,2,1,14,999)", k3x2, {}},
        ArrayCase{"WithoutSizesTheCountIsNotWeighed", "urr=array (2,1,4,999)", {}, {}},
        ArrayCase{
            "OldLevelInACommentBefore", "// urr=array (2,x,4,999);\r\n" + arrayOf(3, 2), k3x2, {}},
        ArrayCase{"LetterInACode", arrayStartingWith("1a,"), k3x2,
                  level::messages::notANumber("1a").message().text},
        ArrayCase{"CyrillicInACode", arrayStartingWith("один,"), k3x2,
                  level::messages::notANumber("один").message().text},
        ArrayCase{"LongTextForACodeIsCut", arrayStartingWith(std::string(60, 'x') + ","), k3x2,
                  level::messages::notANumber(std::string(40, 'x') + "…").message().text},
        ArrayCase{"TwoCommas", arrayStartingWith(","), k3x2,
                  level::messages::emptyCell().message().text},
        ArrayCase{"Above99", arrayStartingWith("100,"), k3x2,
                  level::messages::numberOutOfRange("100").message().text},
        ArrayCase{"Above99WithALeadingZero", arrayStartingWith("0100,"), k3x2,
                  level::messages::numberOutOfRange("0100").message().text},
        ArrayCase{"NegativeCode", arrayStartingWith("-1,"), k3x2,
                  level::messages::notANumber("-1").message().text},
        ArrayCase{"OneCellMore", arrayStartingWith("1,"), k3x2,
                  level::messages::wrongCellCount(3, 2, 7).message().text},
        ArrayCase{"OneCellLess", "urr=array (2,1,4,2,4,999)", k3x2,
                  level::messages::wrongCellCount(3, 2, 5).message().text},
        ArrayCase{"FieldEndsEarly", "urr=array (2,1,4,999,2,1,4,999)", k3x2,
                  level::messages::wrongCellCount(3, 2, 3).message().text},
        ArrayCase{"FieldEndsAndMoreFollows", "urr=array (2,1,4,2,1,4,999,5)", k3x2,
                  level::messages::noArrayEnd().message().text},
        ArrayCase{"LastCellNotEndingIn4", "urr=array (2,1,4,2,1,1,999)", k3x2,
                  level::messages::noArrayEnd().message().text},
        ArrayCase{"No999", "urr=array (2,1,4,2,1,4)", k3x2,
                  level::messages::noArrayEnd().message().text},
        ArrayCase{"NoClosingParenthesis", "urr=array (2,1,4,2,1,4,999", k3x2,
                  level::messages::noArrayEnd().message().text}),
    caseName);

// ---------------------------------------------------------------------------------------
// The question before a save.

struct QuestionCase {
    const char* name;
    std::string text; // UTF-8, CR LF
    // The size the text will take on disk, given apart from the text. page is the page on disk, or
    // none for a new file.
    std::size_t bytes;
    std::optional<level::Message> refusedJoin;
    std::optional<level::PageOnDisk> page;
    std::vector<std::string> reasons; // the question's paragraphs; none: nothing is asked

    friend void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }
};

class SaveQuestion : public testing::TestWithParam<QuestionCase> {};

TEST_P(SaveQuestion, AsksForEachRiskOnce)
{
    const QuestionCase& c = GetParam();
    const std::u16string text = documentText(c.text);
    const std::optional<std::string> question =
        level::saveQuestion({.text = text, .bytes = c.bytes, .refusedJoin = c.refusedJoin}, c.page);
    if (c.reasons.empty()) {
        // *question is streamed only on failure, when a question exists.
        EXPECT_FALSE(question.has_value()) << *question;
        return;
    }
    std::string expected;
    for (const std::string& reason : c.reasons) {
        // Paragraphs are joined by a blank line, in the order the case lists them.
        expected += (expected.empty() ? "" : "\n\n") + reason;
    }
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(*question, expected);
}

const std::string kPage =
    "<script>\r\nvar poleLen=3; var poleVs=2;\r\n" + arrayOf(3, 2) + ";\r\n</script>\r\n";
// Both pages are 1000 bytes; the cases below probe half of that with 500 and 499.
const level::PageOnDisk kPageOnDisk{.bytes = 1000, .hasLevel = true};
const level::PageOnDisk kNoLevelOnDisk{.bytes = 1000, .hasLevel = false};
const level::Message kRefused = level::messages::emptyCell().message();
const std::string kLost = level::messages::textWithoutLevel();

// 500 of 1000 passes and 499 asks, so exactly half is enough. A level kept only in a comment
// counts as lost, and an empty text asks both, the lost level first. In ArrayTheGameCannotRead the
// sizes come from poleLen and poleVs in the text, giving 7 cells where 6 are due. A refused join
// is asked first and the lost level is then not added, though the shrink still is.
INSTANTIATE_TEST_SUITE_P(
    Saves, SaveQuestion,
    testing::Values(
        QuestionCase{"PageAsItWas", kPage, 1000, {}, kPageOnDisk, {}},
        QuestionCase{"HalfThePageIsEnough", kPage, 500, {}, kPageOnDisk, {}},
        QuestionCase{
            "LessThanHalf", kPage, 499, {}, kPageOnDisk, {level::messages::textShrunk(1000, 499)}},
        QuestionCase{"LevelLost", "<script></script>", 900, {}, kPageOnDisk, {kLost}},
        QuestionCase{"LevelOnlyInAComment",
                     "<script>\r\n// " + arrayOf(3, 2) + ";\r\n</script>",
                     900,
                     {},
                     kPageOnDisk,
                     {kLost}},
        QuestionCase{"PageThatHadNoLevel", "<p>notes</p>", 900, {}, kNoLevelOnDisk, {}},
        QuestionCase{
            "EmptyText", "", 0, {}, kPageOnDisk, {kLost, level::messages::textShrunk(1000, 0)}},
        QuestionCase{"ArrayTheGameCannotRead",
                     "var poleLen=3; var poleVs=2;\r\nurr=array (2,1,4,2,1,4,4,999)",
                     900,
                     {},
                     kPageOnDisk,
                     {level::messages::wrongCellCount(3, 2, 7).message().text}},
        QuestionCase{"RefusedJoinComesFirstAndAlone",
                     "02,01,04,\r\n02,,04,999",
                     900,
                     kRefused,
                     kPageOnDisk,
                     {kRefused.text}},
        QuestionCase{"RefusedJoinAndLessThanHalf",
                     "02,01,04,\r\n02,,04,999",
                     20,
                     kRefused,
                     kPageOnDisk,
                     {kRefused.text, level::messages::textShrunk(1000, 20)}},
        QuestionCase{"LevelAndSettingsLost",
                     "<script></script>",
                     900,
                     {},
                     level::PageOnDisk{
                         .bytes = 1000, .hasLevel = true, .settings = level::gameSettingsIn(kPage)},
                     {kLost, level::messages::settingsLost({"poleLen=", "poleVs="})}},
        QuestionCase{"NewFileAsksOnlyForTheJoin", "", 0, kRefused, std::nullopt, {kRefused.text}},
        QuestionCase{"NewFileWithoutALevel", "", 0, {}, std::nullopt, {}}),
    caseName);

// ---------------------------------------------------------------------------------------
// The game's settings the page on disk holds and the text lost.

// Each of the game's settings on a line of its own.
const std::string kGamePage = "<script>\r\nvar poleLen=3;\r\nvar poleVs=2;\r\nvar maxbugs=10;\r\n" +
                              arrayOf(3, 2) +
                              ";\r\nBugs.ReCreateAll(5);\r\nfunction ins1() { }\r\n</script>\r\n";

struct SettingsCase {
    const char* name;
    std::string find; // in kGamePage, replaced by replacement: the edit
    std::string replacement;
    std::vector<std::string_view> lost; // none: nothing is asked
    // The page on disk before the edit; every case but the last uses kGamePage.
    std::string page = kGamePage;

    friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }
};

class LostSettings : public testing::TestWithParam<SettingsCase> {};

TEST_P(LostSettings, AreNamedInTheQuestion)
{
    const SettingsCase& c = GetParam();
    std::string edited = c.page;
    if (!c.find.empty()) {
        const std::size_t at = edited.find(c.find);
        ASSERT_NE(at, std::string::npos) << c.find;
        edited.replace(at, c.find.size(), c.replacement);
    }
    // The page on disk is read as UTF-8 bytes, the text as the document holds it.
    const level::PageOnDisk page{
        .bytes = c.page.size(), .hasLevel = true, .settings = level::gameSettingsIn(c.page)};
    const std::u16string text = documentText(edited);
    const std::optional<std::string> question =
        level::saveQuestion({.text = text, .bytes = edited.size(), .refusedJoin = {}}, page);
    if (c.lost.empty()) {
        EXPECT_FALSE(question.has_value()) << *question;
        return;
    }
    EXPECT_EQ(question, level::messages::settingsLost(c.lost));
}

// A setting moved into a line or block comment or into a string, turned into a comparison, or
// renamed to a longer name is reported lost. Reordered lines and blanks before the = sign keep it.
// Lost settings are named in the order the page holds them.
INSTANTIATE_TEST_SUITE_P(
    Settings, LostSettings,
    testing::Values(
        SettingsCase{"Kept", "", "", {}},
        SettingsCase{"PoleLenLost", "var poleLen=3;", "", {"poleLen="}},
        SettingsCase{"PoleVsLost", "var poleVs=2;", "", {"poleVs="}},
        SettingsCase{"MaxbugsLost", "var maxbugs=10;", "", {"maxbugs="}},
        SettingsCase{"BugsAtStartLost", "Bugs.ReCreateAll(5);", "", {"Bugs.ReCreateAll("}},
        SettingsCase{"Ins1Lost", "function ins1() { }", "", {"function ins1("}},
        SettingsCase{"SeveralLostNamedInOrder",
                     "var poleLen=3;\r\nvar poleVs=2;\r\nvar maxbugs=10;",
                     "",
                     {"poleLen=", "poleVs=", "maxbugs="}},
        SettingsCase{"LostIntoALineComment", "var poleLen=3;", "// var poleLen=3;", {"poleLen="}},
        SettingsCase{"LostIntoABlockComment",
                     "function ins1() { }",
                     "/* function ins1() { } */",
                     {"function ins1("}},
        SettingsCase{"LostIntoAString", "var poleVs=2;", "var s = 'poleVs=2;';", {"poleVs="}},
        SettingsCase{
            "AComparisonIsNoSetting", "var maxbugs=10;", "if (maxbugs==10) {}", {"maxbugs="}},
        SettingsCase{"ALongerName", "var poleLen=3;", "var poleLength=3;", {"poleLen="}},
        SettingsCase{"MovedButKept",
                     "var poleLen=3;\r\nvar poleVs=2;",
                     "var poleVs=2;\r\nvar poleLen=3;",
                     {}},
        SettingsCase{"BlanksBeforeTheMark",
                     "var poleLen=3;\r\nvar poleVs=2;",
                     "var poleLen = 3;\r\nvar poleVs\t= 2;",
                     {}},
        SettingsCase{"NoneInThePageToBeginWith",
                     "",
                     "",
                     {},
                     "<script>\r\n" + arrayOf(3, 2) + ";\r\n</script>\r\n"}),
    caseName);

// The largest field and a megabyte of page around it are weighed whole, each cell read.
TEST(SaveQuestion, WeighsTheLargestLevelInAPageOfMegabytes)
{
    // testkit::pageText gives kMegabyte of page text, placed both before and after the script.
    const std::string around = testkit::pageText(testkit::kMegabyte);
    const std::string sizes = "<script>var poleLen=230; var poleVs=150;\r\n";
    const auto question = [&](const std::string& array) {
        const std::u16string text =
            strutil::utf16FromUtf8(around + sizes + array + ";</script>" + around);
        // The text's UTF-16 length stands for the byte size of both the text and the page on disk,
        // so the shrink never asks here.
        return level::saveQuestion({.text = text, .bytes = text.size(), .refusedJoin = {}},
                                   level::PageOnDisk{.bytes = text.size(), .hasLevel = true});
    };
    EXPECT_EQ(question(testkit::arrayForm(testkit::markedCells("1", "2", "4"))), std::nullopt);
    EXPECT_EQ(question(testkit::arrayForm(testkit::threeDigitCells())),
              level::messages::numberOutOfRange("123").message().text);
    std::vector<std::string> oneShort = testkit::markedCells("99", "2", "4");
    // Erasing one code leaves 230 × 150 − 1 = 34499 cells for the count.
    oneShort.erase(oneShort.begin() + 1);
    EXPECT_EQ(question(testkit::arrayForm(oneShort)),
              level::messages::wrongCellCount(230, 150, 230 * 150 - 1).message().text);
    // With no array there is no level, and the only question is that it is lost.
    EXPECT_EQ(question(""), kLost);
}

TEST(SaveQuestion, SaysHowManyTimesShorterInWords)
{
    // The ratio is the whole part of the division: 50321 / 4123 is about 12.2 and gives 12, 5 / 2
    // gives 2, and 2101 / 100 gives 21. The words for times and bytes follow the number, so 2 раза
    // stands beside 12 раз, and 4123 байта beside 100 байт. An empty text gets a sentence of its
    // own.
    EXPECT_EQ(level::messages::textShrunk(50321, 4123),
              "Текст стал в 12 раз короче страницы на диске: в ней 50321 байт, а сохранится 4123 "
              "байта. Похоже, из текста пропала часть страницы.");
    EXPECT_EQ(level::messages::textShrunk(5, 2),
              "Текст стал в 2 раза короче страницы на диске: в ней 5 байт, а сохранится 2 "
              "байта. Похоже, из текста пропала часть страницы.");
    EXPECT_EQ(level::messages::textShrunk(2101, 100),
              "Текст стал в 21 раз короче страницы на диске: в ней 2101 байт, а сохранится 100 "
              "байт. Похоже, из текста пропала часть страницы.");
    EXPECT_EQ(level::messages::textShrunk(4001, 0),
              "Текст пуст, а страница на диске занимает 4001 байт: сохранение оставит от неё "
              "пустой файл.");
}

} // namespace
