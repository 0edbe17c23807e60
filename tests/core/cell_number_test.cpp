/*
 * Pins down three text helpers of the cell commands. parseInt32 reads a decimal or prefixed
 * hexadecimal 32-bit number, or refuses the text. trimControls cuts low control bytes and blanks
 * from both ends, and stripLeadingZeros removes leading zeros. Each is a parameterised suite whose
 * cases carry a name for the test label and for PrintTo.
 */
#include "level/commands/cell_number.h"
#include "tests/core/case_name.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

// expected is nullopt for text parseInt32 must refuse; the Accepted and Refused suites share this
// one test.
struct ParseCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> expected;

    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
};

class ParseInt32Test : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseInt32Test, ReadsDecimalAndHexadecimalOrRefuses)
{
    EXPECT_EQ(level::parseInt32(GetParam().text), GetParam().expected);
}

// Hex is read as the 32 bits of a two's complement value, and the sign is applied afterwards:
// $FFFFFFFF is -1, and -$FFFFFFFF negates that to 1. Decimal must lie in the int32 range itself.
// Leading zeros of hex do not count: $000000063 has nine digits but fits. $aBc is 10 * 256 + 11 *
// 16 + 12 = 2748.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseInt32Test,
    testing::Values(ParseCase{"Decimal", "42", 42}, ParseCase{"Zero", "0", 0},
                    ParseCase{"LeadingZeros", "007", 7}, ParseCase{"Plus", "+7", 7},
                    ParseCase{"Minus", "-1", -1}, ParseCase{"MinusZero", "-0", 0},
                    ParseCase{"LeadingBlanks", "  12", 12},
                    ParseCase{"BlanksThenSign", " -12", -12},
                    ParseCase{"Int32Max", "2147483647", 2147483647},
                    ParseCase{"Int32Min", "-2147483648", INT32_MIN},
                    ParseCase{"ManyLeadingZerosWithinRange", "000000000000000000042", 42},
                    ParseCase{"DollarHex", "$1A", 26}, ParseCase{"LowerXHex", "x1a", 26},
                    ParseCase{"UpperXHex", "X1A", 26}, ParseCase{"ZeroXHex", "0x10", 16},
                    ParseCase{"ZeroUpperXHex", "0X10", 16}, ParseCase{"MixedCaseHex", "$aBc", 2748},
                    ParseCase{"HexTwosComplementMinusOne", "$FFFFFFFF", -1},
                    ParseCase{"HexTwosComplementMin", "$80000000", INT32_MIN},
                    ParseCase{"HexLeadingZerosFit", "$000000063", 99},
                    ParseCase{"SignedHex", "-$10", -16}, ParseCase{"PlusHex", "+0x63", 99},
                    ParseCase{"NegatedAllOnesWraps", "-$FFFFFFFF", 1}),
    caseName);

// Only spaces may lead and nothing may trail. A tab, a blank after the sign, a trailing blank or
// an embedded NUL each refuse the text, and overlong decimal such as ten thousand nines is refused
// instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Refused, ParseInt32Test,
    testing::Values(
        ParseCase{"Empty", "", std::nullopt}, ParseCase{"OnlyBlanks", "   ", std::nullopt},
        ParseCase{"OnlySign", "-", std::nullopt}, ParseCase{"TwoSigns", "+-1", std::nullopt},
        ParseCase{"BlankAfterSign", "- 1", std::nullopt},
        ParseCase{"TrailingBlank", "1 ", std::nullopt},
        ParseCase{"BlankInside", "1 2", std::nullopt}, ParseCase{"Letters", "ab", std::nullopt},
        ParseCase{"DigitThenLetter", "1a", std::nullopt},
        ParseCase{"DollarOnly", "$", std::nullopt}, ParseCase{"XOnly", "x", std::nullopt},
        ParseCase{"ZeroXOnly", "0x", std::nullopt}, ParseCase{"BadHexDigit", "$1G", std::nullopt},
        ParseCase{"DoublePrefix", "0x$1", std::nullopt},
        ParseCase{"AboveInt32Max", "2147483648", std::nullopt},
        ParseCase{"BelowInt32Min", "-2147483649", std::nullopt},
        ParseCase{"HugeDecimal", std::string(10000, '9'), std::nullopt},
        ParseCase{"HexOver32Bits", "$100000000", std::nullopt},
        ParseCase{"TabIsNoBlank", "\t1", std::nullopt},
        ParseCase{"DecimalPoint", "1.0", std::nullopt},
        ParseCase{"Nul", std::string("1\0", 2), std::nullopt},
        ParseCase{"NonAsciiDigit", "\xd9\xa1", std::nullopt}),
    caseName);

// trimControls drops bytes 0 to 32 only at the ends. DEL (0x7F), bytes from 0x80 up and blanks
// between other characters all stay.
struct TrimCase {
    const char* name;
    std::string text;
    std::string expected;

    friend void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }
};

class TrimControlsTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimControlsTest, DropsCodesUpTo32AtBothEnds)
{
    EXPECT_EQ(level::trimControls(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimControlsTest,
    testing::Values(TrimCase{"Nothing", "12", "12"}, TrimCase{"Blanks", "  12 ", "12"},
                    TrimCase{"LineBreaks", "\r\n01", "01"}, TrimCase{"Tabs", "\t7\t", "7"},
                    TrimCase{"ControlCharacters",
                             std::string("\0\x01\x1f"
                                         "5\x7f",
                                         5),
                             "5\x7f"},
                    TrimCase{"InnerBlankKept", " 1 2 ", "1 2"}, TrimCase{"AllBlank", " \r\n ", ""},
                    TrimCase{"HighBytesKept",
                             "\xa0"
                             "1\xc2\xa0",
                             "\xa0"
                             "1\xc2\xa0"}),
    caseName);

struct ZerosCase {
    const char* name;
    std::string text;
    std::string expected;
    // Zeros put before `text` when the test runs: a case's values are copied many times while
    // GoogleTest registers the cases, in every process the test command starts.
    std::size_t zerosBefore = 0;

    friend void PrintTo(const ZerosCase& c, std::ostream* os) { *os << c.name; }
};

class StripLeadingZerosTest : public testing::TestWithParam<ZerosCase> {};

TEST_P(StripLeadingZerosTest, KeepsAtLeastOneCharacter)
{
    const ZerosCase& c = GetParam();
    // The zeros are built here, so ManyZeros checks that a million zeros and an empty text still
    // come down to a single 0.
    EXPECT_EQ(level::stripLeadingZeros(std::string(c.zerosBefore, '0') + c.text), c.expected);
}

// Only zeros at the very start go, and one zero is left where the text is nothing but zeros. A
// leading sign protects the zeros after it, and 0x1A becomes x1A, which parseInt32 still reads as
// hex.
INSTANTIATE_TEST_SUITE_P(
    Cases, StripLeadingZerosTest,
    testing::Values(ZerosCase{"Empty", "", ""}, ZerosCase{"Zero", "0", "0"},
                    ZerosCase{"DoubleZero", "00", "0"}, ZerosCase{"OneZero", "07", "7"},
                    ZerosCase{"TwoZeros", "007", "7"}, ZerosCase{"InnerZeroKept", "0100", "100"},
                    ZerosCase{"HexPrefix", "0x1A", "x1A"}, ZerosCase{"SignFirst", "+07", "+07"},
                    ZerosCase{"ManyZeros", "", "0", 1000000}),
    caseName);

} // namespace
