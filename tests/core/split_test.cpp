/*
 * Tests splitLevel, which rewrites a level written as one array, "urr=array (2," up to ",4,999)",
 * into grid form. In grid form each code is padded to two digits and the lines are width cells
 * long, separated by CR LF, with the text around the array kept. Each CommandCase row gives a
 * name, width, height, text and Expected, and expectOutcome compares splitLevel's Outcome against
 * it. The Messages instance pins the exact Russian text of each refusal, M1 to M5, whether it is a
 * warning or an error, and which refusal wins when two apply. A last test splits the largest field
 * and checks every line.
 */
#include "level/commands/split.h"
#include "testkit/level_texts.h"
#include "tests/core/outcome_expectations.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using SplitCase = CommandCase;

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesGridOrMessage)
{
    const SplitCase& c = GetParam();
    // expectOutcome checks the Outcome: the new text for a changed one, or the message text and
    // its kind for a warning or an error.
    expectOutcome(level::splitLevel(c.text, c.width, c.height), c.expected);
}

// M1 is given when no "urr=array (2," is found: after a missing blank before the parenthesis, a
// first code other than 2, or a text already in grid form.
const std::string kMessageM1 = "Неразбитый уровень не найден. Всякий неразбитый уровень "
                               "начинается со строки \"urr=array (2,\"";
// M2 is given when a start is found but no ",4,999)" follows it; an end marker that occurs only
// before the start does not count.
const std::string kMessageM2 = "Ошибка! Признак конца неразбитого уровня не найден. Всякий "
                               "неразбитый уровень заканчивается строкой \",4,999)\"";

// M4 quotes the offending cell exactly as it stands between commas, including blanks, a CR LF, an
// empty cell or a NUL byte.
std::string messageM4(const std::string& cell)
{
    return "Ошибка! Неопознаное значение \"" + cell +
           "\" игрового поля. Значения поля должны задаваться только целыми числами от 0 до 99.";
}

// Worked example: at 3 x 2, "urr=array (2,1,4,2,12,4,999)" gives "02,01,04," on the first line and
// "02,12,04,999" on the second. One-digit codes are padded, and longer ones such as 123 or 007 are
// kept as written. Only the array from "urr=array (" to ")" is replaced, so a following ";" and
// any bytes around it pass through. Only the first array is split.
INSTANTIATE_TEST_SUITE_P(
    Splits, SplitTest,
    testing::Values(
        SplitCase{"SmallField", 3, 2, "urr=array (2,1,4,2,12,4,999)",
                  Expected::changed("02,01,04,\r\n02,12,04,999")},
        SplitCase{"TextAroundComesBack", 3, 2,
                  "var a=1;\r\n  urr=array (2,1,4,2,12,4,999);\r\npoleLen=3;",
                  Expected::changed("var a=1;\r\n  02,01,04,\r\n02,12,04,999;\r\npoleLen=3;")},
        SplitCase{"OneDigitPaddedLongerKept", 4, 1, "urr=array (2,5,123,4,999)",
                  Expected::changed("02,05,123,04,999")},
        SplitCase{"LastCodeEndingInFour", 3, 1, "urr=array (2,1,14,999)",
                  Expected::changed("02,01,14,999")},
        SplitCase{"ZeroAndPaddedCodesKept", 4, 1, "urr=array (2,0,007,4,999)",
                  Expected::changed("02,00,007,04,999")},
        SplitCase{"SmallestField", 2, 1, "urr=array (2,4,999)", Expected::changed("02,04,999")},
        SplitCase{"OnlyFirstArraySplit", 2, 1, "urr=array (2,4,999) urr=array (2,4,999)",
                  Expected::changed("02,04,999 urr=array (2,4,999)")},
        SplitCase{"EndMarkerBeforeStartIgnored", 2, 1, "4,999) urr=array (2,4,999)",
                  Expected::changed("4,999) 02,04,999")},
        SplitCase{"BytesAroundPassThrough", 2, 1,
                  std::string("\xff\xfe\0\x01", 4) + "urr=array (2,4,999)" +
                      std::string("\0\xc3", 2),
                  Expected::changed(std::string("\xff\xfe\0\x01", 4) + "02,04,999" +
                                    std::string("\0\xc3", 2))},
        SplitCase{"RussianTextAround", 2, 1, "Уровень: urr=array (2,4,999) конец",
                  Expected::changed("Уровень: 02,04,999 конец")}),
    caseName);

// A fewer-code count is a warning (M3), while a surplus is an error (M5). A 1 x 1 field given
// "2,4" has two codes, and codes after an early 999 count as extra. A bad cell is reported even
// when the count is also wrong.
INSTANTIATE_TEST_SUITE_P(
    Messages, SplitTest,
    testing::Values(
        SplitCase{"M1EmptyText", 113, 54, "", Expected::warning(kMessageM1)},
        SplitCase{"M1GridForm", 3, 2, "02,01,04,\r\n02,12,04,999", Expected::warning(kMessageM1)},
        SplitCase{"M1NoBlankBeforeParenthesis", 3, 2, "urr=array(2,1,4,2,12,4,999)",
                  Expected::warning(kMessageM1)},
        SplitCase{"M1FirstCellNotTwo", 3, 2, "urr=array (3,1,4,2,12,4,999)",
                  Expected::warning(kMessageM1)},
        SplitCase{"M2NoEnd", 3, 2, "urr=array (2,1,4,2,12,4,999", Expected::warning(kMessageM2)},
        SplitCase{"M2EndOnlyBeforeStart", 3, 2, "4,999) urr=array (2,1,",
                  Expected::warning(kMessageM2)},
        SplitCase{"M3FewerCodes", 113, 54, "urr=array (2,1,4,999)",
                  Expected::warning(
                      "Ошибка! Размеры уровня меньше заданных в текущих настройках 113 x 54")},
        SplitCase{
            "M3OneRowShort", 3, 2, "urr=array (2,1,4,2,4,999)",
            Expected::warning("Ошибка! Размеры уровня меньше заданных в текущих настройках 3 x 2")},
        SplitCase{"M4BlankAfterComma", 3, 2, "urr=array (2, 1,4,2,12,4,999)",
                  Expected::error(messageM4(" 1"))},
        SplitCase{"M4ArrayOnTwoLines", 3, 2, "urr=array (2,1,4,\r\n2,12,4,999)",
                  Expected::error(messageM4("\r\n2"))},
        SplitCase{"M4TwoCommasInARow", 3, 2, "urr=array (2,1,,4,2,12,4,999)",
                  Expected::error(messageM4(""))},
        SplitCase{"M4Letters", 3, 2, "urr=array (2,1,x,2,12,4,999)",
                  Expected::error(messageM4("x"))},
        SplitCase{"M4Sign", 3, 2, "urr=array (2,+1,4,2,12,4,999)",
                  Expected::error(messageM4("+1"))},
        SplitCase{"M4Nul", 3, 1, std::string("urr=array (2,\0,4,999)", 21),
                  Expected::error(messageM4(std::string(1, '\0')))},
        SplitCase{
            "M5MoreCodes", 3, 1, "urr=array (2,1,4,2,12,4,999)",
            Expected::error("Ошибка! Игровое поле больше заданного в текущих настройках 3 x 1!")},
        // The codes after an early 999 would be lost, so it is refused like any other extra code.
        SplitCase{
            "M5CodesAfterEarly999", 3, 1, "urr=array (2,1,4,999,5,4,999)",
            Expected::error("Ошибка! Игровое поле больше заданного в текущих настройках 3 x 1!")},
        SplitCase{
            "M5FirstCellOnly", 1, 1, "urr=array (2,4,999)",
            Expected::error("Ошибка! Игровое поле больше заданного в текущих настройках 1 x 1!")},
        SplitCase{"BadCellReportedBeforeSize", 3, 1, "urr=array (2,1,a,2,12,4,999)",
                  Expected::error(messageM4("a"))}),
    caseName);

// 230 x 150 gives 34500 codes. Code i % 100 keeps every cell at two digits once it is padded.
TEST(SplitLargestField, GivesHeightLinesOfWidthCells)
{
    constexpr int width = 230;
    constexpr int height = 150;
    std::vector<int> codes(width * height);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        codes[i] = static_cast<int>(i % 100);
    }
    // The array must open with 2 and close with 4 before 999, so the first and last codes are set
    // to those values.
    codes.front() = 2;
    codes.back() = 4;
    const std::string array = testkit::arrayForm(codes);

    const level::Outcome outcome = level::splitLevel(array, width, height);
    ASSERT_TRUE(outcome.isChanged()) << outcome.message().text;
    std::string_view grid = outcome.text();
    int lines = 0;
    while (!grid.empty()) {
        const std::size_t lineEnd = grid.find("\r\n");
        const std::string_view line = grid.substr(0, lineEnd);
        // Every cell is two digits and a comma; the last line adds the 999.
        const std::size_t expectedLength = width * 3 + (lineEnd == std::string_view::npos ? 3 : 0);
        EXPECT_EQ(line.size(), expectedLength) << "line " << lines;
        ++lines;
        // Skips the two-character CR LF; after the last line the view is emptied, which ends the
        // loop.
        grid = lineEnd == std::string_view::npos ? std::string_view{} : grid.substr(lineEnd + 2);
    }
    EXPECT_EQ(lines, height);
    // Codes 1, 2 and 3 follow the leading 2, so the grid starts "02,01,02,03,".
    EXPECT_TRUE(outcome.text().starts_with("02,01,02,03,"));
    EXPECT_TRUE(outcome.text().ends_with(",04,999"));
    EXPECT_EQ(outcome.text(), testkit::gridForm(codes, width));
}

} // namespace
