/*
 * Runs level::joinLevel over table cases and compares each outcome with an expected changed text
 * or message through expectOutcome. In the changed text, the grid that runs from "02," to
 * ",04,999" becomes one "urr=array (...)" holding every cell as a plain decimal. Text before and
 * after the grid stays as it was. The Joins suite covers what the join accepts and how it rewrites
 * it. The Messages suite covers each warning and error, grouped by the J1 to J6 prefixes of the
 * case names.
 */
#include "level/commands/join.h"
#include "tests/core/outcome_expectations.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using JoinCase = CommandCase;

// Empty fixture; each parameter is one JoinCase, used for its text, its width and height, and its
// expected outcome.
class JoinTest : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinTest, GivesArrayOrMessage)
{
    const JoinCase& c = GetParam();
    // The width and height are what the cell count is held against: SmallField has exactly six
    // numbers before 999 for its 3 x 2 field.
    expectOutcome(level::joinLevel(c.text, c.width, c.height), c.expected);
}

// Message for a cell that does not read as a number, overflow included. The cell is quoted after
// blanks and leading zeros are stripped, so " 007a " appears as 7a.
Expected notANumber(const std::string& cell)
{
    return Expected::error("Ошибка! Неправильное число \"" + cell + "\".");
}

// Message for a cell that reads as a number but falls outside 0 to 99: 100 and -1 are caught, and
// so is an inner 999. A decimal cell is quoted without its leading zeros ("0100" gives "100"),
// while a hex cell keeps its spelling ("$FFFFFFFF").
Expected outOfRange(const std::string& cell)
{
    return Expected::error("Ошибка! Некорректное число \"" + cell + "\".");
}

// Message when the cell count differs from width * height, built from those numbers; for 113 x 54
// it says 6102 are needed where "02,04,999" gives 2.
Expected wrongCount(int width, int height, int count)
{
    return Expected::error("Ошибка! Неправльное число элементов. Для уровня " +
                           std::to_string(width) + " x " + std::to_string(height) +
                           " элементов должно быть " + std::to_string(width * height) +
                           ", а найдено " + std::to_string(count) + ".");
}

// Inputs the join accepts. Cells may carry leading zeros, a plus sign, hex in $, 0x or x form, and
// blanks or control characters around them; "0 7" reads as 7. Rows may differ in length as long as
// the total matches. Only the grid is replaced: a header, trailing line breaks, text on the same
// line, arbitrary bytes, and a later text that starts like another grid all pass through.
INSTANTIATE_TEST_SUITE_P(
    Joins, JoinTest,
    testing::Values(
        JoinCase{"SmallField", 3, 2, "02,01,04,\r\n02,12,04,999",
                 Expected::changed("urr=array (2,1,4,2,12,4,999)")},
        JoinCase{
            "HeaderBeforeAndLineBreakAfterStay", 3, 2,
            "Игровое поле 3 x 2\r\n\r\n\r\n02,01,04,\r\n02,12,04,999\r\n",
            Expected::changed("Игровое поле 3 x 2\r\n\r\n\r\nurr=array (2,1,4,2,12,4,999)\r\n")},
        JoinCase{"LeadingZerosDropped", 6, 1, "02,07,007,7,00,04,999",
                 Expected::changed("urr=array (2,7,7,7,0,4,999)")},
        JoinCase{"PlusSignDropped", 3, 1, "02,+7,04,999",
                 Expected::changed("urr=array (2,7,4,999)")},
        JoinCase{"HexadecimalCells", 5, 1, "02,$10,0x11,x12,04,999",
                 Expected::changed("urr=array (2,16,17,18,4,999)")},
        JoinCase{"ZeroThenBlankReadAsNumber", 3, 1, "02,0 7,04,999",
                 Expected::changed("urr=array (2,7,4,999)")},
        JoinCase{"UnequalRowsWithRightTotal", 3, 2, "02,\r\n01,04,02,\r\n12,04,999",
                 Expected::changed("urr=array (2,1,4,2,12,4,999)")},
        JoinCase{"BlanksAndControlsAroundCells", 4, 1, "02, 1 ,\t12\r\n,04,999",
                 Expected::changed("urr=array (2,1,12,4,999)")},
        JoinCase{"SmallestGrid", 2, 1, "02,04,999", Expected::changed("urr=array (2,4,999)")},
        JoinCase{"HighestCodeAccepted", 3, 1, "02,99,04,999",
                 Expected::changed("urr=array (2,99,4,999)")},
        JoinCase{"TextAfterGridKeptEvenWithGridStart", 2, 1, "02,04,999 02, 04,999",
                 Expected::changed("urr=array (2,4,999) 02, 04,999")},
        JoinCase{"BytesAroundPassThrough", 2, 1,
                 std::string("\xff\0", 2) + "02,04,999" + std::string("\xfe\0", 2),
                 Expected::changed(std::string("\xff\0", 2) + "urr=array (2,4,999)" +
                                   std::string("\xfe\0", 2))},
        JoinCase{"TextAroundOnTheSameLine", 3, 1, "x= 02,5,04,999;",
                 Expected::changed("x= urr=array (2,5,4,999);")}),
    caseName);

// J1 is a warning when no "02," opens a grid, which covers empty text and an already joined array.
// J2 is a warning when the end marker is missing (99 in place of 999). J3 is an error for an empty
// cell between commas. J4 and J5 are bad or out-of-range cells, and J6 is a wrong count.
// BadCellBeforeCount shows that a bad cell is reported even though its 100 x 1 count is also
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Messages, JoinTest,
    testing::Values(
        JoinCase{"J1NoGridStart", 3, 2, "urr=array (2,1,4,2,12,4,999)",
                 Expected::warning("Уровень не найден. Всякий разбитый на строки уровень "
                                   "начинается с симовлов \"02,\"")},
        JoinCase{"J1EmptyText", 113, 54, "",
                 Expected::warning("Уровень не найден. Всякий разбитый на строки уровень "
                                   "начинается с симовлов \"02,\"")},
        JoinCase{"J2NoGridEnd", 3, 2, "02,01,04,\r\n02,12,04,99",
                 Expected::warning("Ошибка! Признак конца уровня не найден. Всякий разбитый на "
                                   "строки уровень заканчивается строкой \",04,999\"")},
        JoinCase{"J3TwoCommasInARow", 3, 2, "02,01,,04,\r\n02,12,04,999",
                 Expected::error("Ошибка! Число не задано (сдвоенная запятая).")},
        JoinCase{"J3BlankCell", 3, 2, "02,01, ,\r\n02,12,04,999",
                 Expected::error("Ошибка! Число не задано (сдвоенная запятая).")},
        JoinCase{"J4BlankInside", 3, 1, "02,1 2,04,999", notANumber("1 2")},
        JoinCase{"J4Letters", 3, 1, "02,ab,04,999", notANumber("ab")},
        JoinCase{"J4QuotesCellAfterTrimAndZeros", 3, 1, "02, 007a ,04,999", notANumber("7a")},
        JoinCase{"J4Overflow", 3, 1, "02,99999999999,04,999", notANumber("99999999999")},
        JoinCase{"J5Hundred", 3, 1, "02,100,04,999", outOfRange("100")},
        JoinCase{"J5HundredWithZero", 3, 1, "02,0100,04,999", outOfRange("100")},
        JoinCase{"J5Negative", 3, 1, "02,-1,04,999", outOfRange("-1")},
        JoinCase{"J5HexAllOnes", 3, 1, "02,$FFFFFFFF,04,999", outOfRange("$FFFFFFFF")},
        JoinCase{"J6OneTooMany", 3, 2, "02,01,04,\r\n02,12,01,04,999", wrongCount(3, 2, 7)},
        JoinCase{"J6TooFew", 113, 54, "02,04,999", wrongCount(113, 54, 2)},
        JoinCase{"J6LargestField", 230, 150, "02,04,999", wrongCount(230, 150, 2)},
        JoinCase{"BadCellBeforeCount", 100, 1, "02,ab,04,999", notANumber("ab")},
        // A 999 inside the grid ends the reading; the cells after it must not be dropped.
        JoinCase{"Inner999WithWrongCount", 3, 2, "02,01,04,\r\n02,999,04,999", wrongCount(3, 2, 5)},
        JoinCase{"Inner999WithMatchingCount", 5, 1, "02,01,04,02,999,12,04,999", outOfRange("999")},
        JoinCase{"Inner999WrittenWithZeros", 2, 1, "02, 0999 ,07,04,999", outOfRange("999")},
        JoinCase{"Inner999InHex", 2, 1, "02,$3E7,07,04,999", outOfRange("$3E7")}),
    caseName);

} // namespace
