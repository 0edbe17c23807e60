/*
 * Checks two reference texts that the level commands append to a text: a table of what the cell
 * codes mean, and a help text. The local helpers append to a given string and return it, so the
 * tests can nest them after a grid and in either order. testkit::linesOf splits the result at line
 * breaks; the texts themselves use CRLF. cellCodeMeaning must return a whole line of the table,
 * and joinLevel must find and join a grid that has both texts after it.
 */
#include "level/commands/join.h"
#include "level/commands/reference_texts.h"
#include "testkit/level_texts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// With no argument the table is appended to an empty string. Passing a text shows that appending
// goes after whatever is already there.
std::string cellCodesText(std::string text = {})
{
    level::appendCellCodesText(text);
    return text;
}

std::string helpText(std::string text = {})
{
    level::appendHelpText(text);
    return text;
}

TEST(CellCodesText, TwentyOneLinesStartingWithFourEmpty)
{
    // 21 lines, each ending in a line break, give 22 pieces.
    const std::vector<std::string> lines = testkit::linesOf(cellCodesText());
    ASSERT_EQ(lines.size(), 22u); // the last is the empty rest after the final line break
    // Joining the four pieces checks in a single expectation that all four are empty.
    EXPECT_EQ(lines[0] + lines[1] + lines[2] + lines[3], "");
    EXPECT_EQ(lines[4], "   Значения чисел на поле:");
    EXPECT_EQ(lines[5], "---------------------");
    EXPECT_EQ(lines[6], " 1     - свободное пространство.");
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], "-----Картинки большого жука-----");
    // The expected lines match the appended text character for character, so any change to the
    // reference text must be repeated here.
    EXPECT_EQ(lines[19], " 69 - ориентация вниз, левый врехний угол жука.");
    EXPECT_TRUE(lines[20].starts_with(" Жук занимает на поле область из 9 клеток (тря ряда"));
}

TEST(CellCodesText, AfterGridShowsThreeEmptyLinesAboveHeading)
{
    // The grid line does not end in a break, so the first CRLF ends it and the next three make the
    // empty lines above the heading.
    EXPECT_TRUE(cellCodesText("02,04,999").starts_with("02,04,999\r\n\r\n\r\n\r\n   Значения"));
}

TEST(CellCodesText, TwiceAppendsTwice)
{
    const std::string once = cellCodesText();
    // Appending does not look for a copy already there: a second call adds the whole table again.
    EXPECT_EQ(cellCodesText(once), once + once);
}

TEST(HelpText, PiecesShowAsSeparateLines)
{
    // 26 lines plus the empty rest after the last break.
    const std::vector<std::string> lines = testkit::linesOf(helpText());
    // 16 appended lines, of which four show as 7, 2, 3 and 2 lines.
    ASSERT_EQ(lines.size(), 26u + 1);
    // The trailing blank is part of the line and is compared too.
    EXPECT_EQ(lines[4], "Как работать: ");
    EXPECT_TRUE(lines[6].ends_with("по символы \"4,999)\""));
    EXPECT_TRUE(lines[7].ends_with("правильные значения ширины "));
    EXPECT_TRUE(lines[8].ends_with("чтобы найти"));
    EXPECT_EQ(lines[13], "");
    EXPECT_TRUE(lines[14].starts_with("2) "));
    EXPECT_EQ(lines[15], "");
    EXPECT_TRUE(lines[16].starts_with("3) Завершив"));
    EXPECT_EQ(lines[17], "его предыдущий массив.");
    EXPECT_EQ(lines[18], "");
    EXPECT_TRUE(lines[20].ends_with("находим поиском строку \"function ins1()\" "));
    EXPECT_TRUE(lines[23].starts_with("Это всё."));
    EXPECT_EQ(lines[25], "");
}

TEST(ReferenceTexts, JoinFindsGridBetweenThem)
{
    // The grid's two rows are followed by the table and then the help. In the joined result the
    // rows become one "urr=array" line with leading zeros dropped ("02,12" gives "2,12") and the
    // closing 999 kept. Both texts come through unchanged.
    const std::string text = helpText(cellCodesText("02,01,04,\r\n02,12,04,999"));
    const level::Outcome joined = level::joinLevel(text, 3, 2);
    // On failure the outcome's message text is printed with the assertion.
    ASSERT_TRUE(joined.isChanged()) << joined.message().text;
    EXPECT_EQ(joined.text(), helpText(cellCodesText("urr=array (2,1,4,2,12,4,999)")));
}

TEST(ReferenceTexts, HoldNoGridMarkers)
{
    // Neither text may contain the pieces a grid is found by, the "02," of a row start or the
    // ",04,999" of a grid end.
    const std::string text = helpText(cellCodesText());
    EXPECT_EQ(text.find("02,"), std::string::npos);
    EXPECT_EQ(text.find(",04,999"), std::string::npos);
}

struct MeaningCase {
    int code;
    // An empty start means the code has no line in the table.
    std::string lineStart; // empty: no meaning
};

class CellCodeMeaningTest : public testing::TestWithParam<MeaningCase> {};

TEST_P(CellCodeMeaningTest, IsTheLineOfTheCellCodesTextNamingTheCode)
{
    // Converted to std::string so that starts_with and the search below can be used on it.
    const std::string meaning(level::cellCodeMeaning(GetParam().code));
    if (GetParam().lineStart.empty()) {
        EXPECT_EQ(meaning, "");
    } else {
        EXPECT_TRUE(meaning.starts_with(GetParam().lineStart)) << meaning;
        // The meaning must be a whole line of the table, with a CRLF on each side of it.
        EXPECT_NE(cellCodesText().find("\r\n" + meaning + "\r\n"), std::string::npos);
    }
}

// Codes in one range share a line: 2 and 6 both give " 2-6", and 30 and 32 both give " 30 ". Codes
// 0, 50, 99, 100 and -1 have no line.
INSTANTIATE_TEST_SUITE_P(
    Codes, CellCodeMeaningTest,
    testing::Values(MeaningCase{1, " 1     -"}, MeaningCase{2, " 2-6"}, MeaningCase{6, " 2-6"},
                    MeaningCase{7, " 7-10"}, MeaningCase{11, " 11 "}, MeaningCase{23, " 12-23"},
                    MeaningCase{24, " 24-26"}, MeaningCase{29, " 27-29"}, MeaningCase{30, " 30 "},
                    MeaningCase{32, " 30 "}, MeaningCase{33, " 33-44"}, MeaningCase{48, " 45-48"},
                    MeaningCase{49, " 49 -"}, MeaningCase{69, " 69 -"}, MeaningCase{0, ""},
                    MeaningCase{50, ""}, MeaningCase{99, ""}, MeaningCase{100, ""},
                    MeaningCase{-1, ""}));

} // namespace
