/*
 * Tests how grid cell digits are read and how the cell code table is kept consistent. codeOfDigits
 * must give the same code for the same digits in byte and UTF-16 views, and mayBeginGridRow
 * decides which first character may start a grid row. The last two tests read the cell codes text
 * back line by line through namedCodes. They check that cellCodeMeaning, findCellCode and
 * classifyCellCode agree for every code.
 */
#include "level/cells/cell_codes.h"
#include "level/cells/cell_digits.h"
#include "level/commands/reference_texts.h"
#include "level/grid/grid_row.h"

#include <charconv>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct DigitsCase {
    const char* name;
    std::string_view digits;
    std::optional<int> code;

    friend void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }
};

class CodeOfDigitsTest : public testing::TestWithParam<DigitsCase> {};

TEST_P(CodeOfDigitsTest, ReadsOneOrTwoDigitsAsTheCodeInBytesAndInUtf16)
{
    const DigitsCase& c = GetParam();
    EXPECT_EQ(level::codeOfDigits(c.digits), c.code);
    // Widening each byte gives a UTF-16 copy with the same digits, so both overloads are fed
    // alike.
    const std::u16string wide(c.digits.begin(), c.digits.end());
    EXPECT_EQ(level::codeOfDigits(std::u16string_view(wide)), c.code);
}

// Only one or two ASCII digits make a code, 0 to 99, and a leading zero is allowed. Three digits
// are refused, even as 007, and so is 999, the end-of-field mark. A blank, a sign or any other
// character is refused too, including '/' and ':', the characters just beside '0' and '9'.
INSTANTIATE_TEST_SUITE_P(
    Cells, CodeOfDigitsTest,
    testing::Values(DigitsCase{"one_digit", "7", 7}, DigitsCase{"zero", "0", 0},
                    DigitsCase{"leading_zero", "07", 7}, DigitsCase{"two_digits", "49", 49},
                    DigitsCase{"highest", "99", 99}, DigitsCase{"empty", "", std::nullopt},
                    DigitsCase{"three_digits", "100", std::nullopt},
                    DigitsCase{"three_digits_with_leading_zeros", "007", std::nullopt},
                    DigitsCase{"end_of_field", "999", std::nullopt},
                    DigitsCase{"letter", "1a", std::nullopt},
                    DigitsCase{"blank_before", " 1", std::nullopt},
                    DigitsCase{"sign", "-1", std::nullopt},
                    DigitsCase{"just_below_zero_character", "/1", std::nullopt},
                    DigitsCase{"just_above_nine_character", "1:", std::nullopt}));

TEST(CodeOfDigitsTest, RefusesUtf16UnitsThatOnlyShareTheirLowByteWithADigit)
{
    // U+0131 has the low byte 0x31, the byte of '1', so a narrowing cast would read it as a digit.
    // Arabic-Indic one and two are Unicode digits but not ASCII ones.
    EXPECT_EQ(level::codeOfDigits(std::u16string_view(u"\u0131")), std::nullopt);
    EXPECT_EQ(level::codeOfDigits(std::u16string_view(u"\u0661\u0662")), std::nullopt);
}

struct FirstCharacterCase {
    const char* name;
    char16_t first;
    bool mayBegin;

    friend void PrintTo(const FirstCharacterCase& c, std::ostream* os) { *os << c.name; }
};

class MayBeginGridRowTest : public testing::TestWithParam<FirstCharacterCase> {};

TEST_P(MayBeginGridRowTest, AllowsADigitABlankOrATab)
{
    EXPECT_EQ(level::mayBeginGridRow(GetParam().first), GetParam().mayBegin);
}

// A row may start with a digit, a blank or a tab. It may not start with 'u', the first letter of
// the urr=array form, nor with a comma, CR, a no-break space or a non-ASCII digit.
INSTANTIATE_TEST_SUITE_P(
    FirstCharacters, MayBeginGridRowTest,
    testing::Values(FirstCharacterCase{"zero", u'0', true}, FirstCharacterCase{"nine", u'9', true},
                    FirstCharacterCase{"blank", u' ', true}, FirstCharacterCase{"tab", u'\t', true},
                    FirstCharacterCase{"letter_of_the_array", u'u', false},
                    FirstCharacterCase{"comma", u',', false},
                    FirstCharacterCase{"cr", u'\r', false},
                    FirstCharacterCase{"no_break_space", u'\u00a0', false},
                    FirstCharacterCase{"arabic_indic_digit", u'\u0661', false}));

// The codes a line of the cell codes text names at its start ("12-23 - вода ..." names
// 12 to 23), or nothing for a line that names none.
std::optional<std::pair<int, int>> namedCodes(std::string_view line)
{
    // Skips leading blanks. A line of blanks only gives npos, which min turns into clearing the
    // whole view.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    int first = 0;
    const auto [firstEnd, firstError] =
        std::from_chars(line.data(), line.data() + line.size(), first);
    // A line that does not start with a number names no codes.
    if (firstError != std::errc()) {
        return std::nullopt;
    }
    int last = first;
    // A '-' right after the number makes a range: "12-23 - ..." gives 12 to 23, while "1     -
    // ..." has a blank first and gives 1 to 1. If the second number fails to parse, from_chars
    // leaves last equal to first.
    if (firstEnd != line.data() + line.size() && *firstEnd == '-') {
        std::from_chars(firstEnd + 1, line.data() + line.size(), last);
    }
    return std::pair{first, last};
}

// Read back from the text itself, so that a line given to the wrong codes shows.
TEST(CellCodeTableTest, EveryLineOfTheCellCodesTextIsTheMeaningOfTheCodesItNames)
{
    std::string text;
    level::appendCellCodesText(text);
    int linesNamingCodes = 0;
    std::size_t begin = 0;
    // Only pieces ending in CRLF are visited; any text after the last CRLF is not checked.
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         begin = end + 2, end = text.find("\r\n", begin)) {
        const std::string_view line = std::string_view(text).substr(begin, end - begin);
        const auto codes = namedCodes(line);
        if (!codes) {
            continue;
        }
        ++linesNamingCodes;
        for (int code = codes->first; code <= codes->second; ++code) {
            // The whole line, leading blanks included, must be the meaning of every code in the
            // range it names.
            EXPECT_EQ(level::cellCodeMeaning(code), line) << code;
        }
    }
    // Twelve lines name codes, so a lost or an extra line changes the count.
    EXPECT_EQ(linesNamingCodes, 12);
}

// The colours follow the kinds and the hover follows the meanings: a code with one must
// have the other, and the list of codes must hold exactly these.
TEST(CellCodeTableTest, GivesAKindExactlyToTheCodesItExplains)
{
    // From -1 to 100, past both ends of the codes, all three lookups must agree on whether a code
    // means anything.
    for (int code = -1; code <= 100; ++code) {
        const level::CellCodeRow* row = level::findCellCode(code);
        const bool hasKind = level::classifyCellCode(code).kind != level::CellKind::NoMeaning;
        EXPECT_EQ(hasKind, !level::cellCodeMeaning(code).empty()) << code;
        EXPECT_EQ(hasKind, row != nullptr) << code;
        if (row != nullptr) {
            EXPECT_TRUE(row->holds(code)) << code;
            EXPECT_EQ(row->kind, level::classifyCellCode(code).kind) << code;
        }
    }
}

} // namespace
