/*
 * Tests four string helpers. PosFrom gives a 1-based byte position, or 0 when there is no match.
 * IsAllDigits accepts only non-empty strings of ASCII digits. findUnits must answer exactly as
 * std::u16string_view::find does. findEitherUnit finds the first of two UTF-16 units from a start
 * index. The PosFrom and IsAllDigits tests are driven by tables; the two UTF-16 searches are
 * checked against fixed texts.
 */
#include "strutil/strutil.h"
#include "strutil/unit_search.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using strutil::IsAllDigits;
using strutil::PosFrom;

namespace {

struct PosFromCase {
    const char* name;
    std::string subStr;
    std::string s;
    // Signed 64-bit fields, so that negative and very large offsets can be tried.
    std::int64_t offset;
    std::int64_t expected;

    friend void PrintTo(const PosFromCase& c, std::ostream* os) { *os << c.name; }
};

class PosFromTest : public testing::TestWithParam<PosFromCase> {};

TEST_P(PosFromTest, FindsFirstOccurrenceFromStartPosition)
{
    const PosFromCase& c = GetParam();
    EXPECT_EQ(PosFrom(c.subStr, c.s, c.offset), c.expected);
}

// Worked example on "2,1,4,999": the first comma is at 1-based position 2, and offsets 0 and 1
// both search from the start. From offset 3 the next comma is at 4, and a match starting at the
// offset itself counts. "999" from 8 leaves only two characters, so the answer is 0. A negative
// offset, an empty substring or a failed search all give 0, and a whole-string match gives 1.
// "4,999)" is found at 15, inside "14", so numbers are not respected as units. NUL and multi-byte
// characters are compared byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, PosFromTest,
    testing::Values(PosFromCase{"OffsetOneSearchesAll", ",", "2,1,4,999", 1, 2},
                    PosFromCase{"OffsetZeroSearchesAll", ",", "2,1,4,999", 0, 2},
                    PosFromCase{"OffsetSkipsEarlierMatches", ",", "2,1,4,999", 3, 4},
                    PosFromCase{"MatchAtOffsetItself", ",", "2,1,4,999", 4, 4},
                    PosFromCase{"MatchEndingAtLastCharacter", "999", "2,1,4,999", 7, 7},
                    PosFromCase{"TooFewCharactersLeft", "999", "2,1,4,999", 8, 0},
                    PosFromCase{"OffsetOnLastCharacter", "9", "2,1,4,999", 9, 9},
                    PosFromCase{"OffsetOneBeyondEnd", "9", "2,1,4,999", 10, 0},
                    PosFromCase{"OffsetFarBeyondEnd", "9", "2,1,4,999", 1000000, 0},
                    PosFromCase{"NegativeOffset", ",", "2,1,4,999", -1, 0},
                    PosFromCase{"EmptySubStr", "", "2,1,4,999", 1, 0},
                    PosFromCase{"EmptyS", ",", "", 0, 0},
                    PosFromCase{"SubStrLongerThanS", "2,1,4,999,", "2,1,4,999", 0, 0},
                    PosFromCase{"WholeStringMatch", "2,1,4,999", "2,1,4,999", 0, 1},
                    PosFromCase{"MatchInsideLongerNumber", "4,999)", "urr=array (2,14,999)", 2, 15},
                    PosFromCase{"PartialMatchThenFullMatch", "aab", "aaab", 0, 2},
                    PosFromCase{"NoMatch", ";", "2,1,4,999", 0, 0},
                    PosFromCase{"CaseSensitive", "URR", "urr=array", 0, 0},
                    PosFromCase{"NulBytesCompareLikeAnyOther", std::string("\0,", 2),
                                std::string("a\0b\0,", 5), 0, 4},
                    PosFromCase{"MultiByteTextIsBytes", "\xd0\xb0", "\xd1\x8f\xd0\xb0", 0, 3}),
    caseName);

struct DigitsCase {
    const char* name;
    std::string s;
    bool expected;

    friend void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }
};

class IsAllDigitsTest : public testing::TestWithParam<DigitsCase> {};

// "/" and ":" are the ASCII neighbours of '0' and '9'. A NUL, a high byte, a sign, a blank or a
// trailing CR LF each make the answer false, and so does the empty string.
TEST_P(IsAllDigitsTest, AcceptsOnlyNonEmptyAsciiDigitStrings)
{
    EXPECT_EQ(IsAllDigits(GetParam().s), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsAllDigitsTest,
    testing::Values(DigitsCase{"Empty", "", false}, DigitsCase{"LeadingZero", "07", true},
                    DigitsCase{"Long", "123456", true}, DigitsCase{"AllDigits", "0123456789", true},
                    DigitsCase{"LeadingBlank", " 7", false}, DigitsCase{"Sign", "-7", false},
                    DigitsCase{"TrailingLineBreak", "7\r\n", false},
                    DigitsCase{"CharBelowZero", "/", false},
                    DigitsCase{"CharAboveNine", ":", false},
                    DigitsCase{"Nul", std::string("1\0", 2), false},
                    DigitsCase{"HighByte", "1\xd9", false}, DigitsCase{"Hex", "1a", false}),
    caseName);

} // namespace

// findUnits gives what std::u16string_view::find gives, its first unit sought among the
// text's bytes: units whose high byte is the sought low byte, odd byte offsets, the last
// place, and places from which nothing can be found.
TEST(FindUnits, AnswersAsFindDoes)
{
    const std::u16string text = u"a\u6161\u0161aab\u2029ab\u6100ba";
    // For the empty pattern, find gives from while from is at most the size, and npos beyond it.
    // The pattern "x" never matches.
    for (const std::u16string_view pattern :
         {u"a", u"ab", u"ba", u"\u2029a", u"b\u6100", u"x", u""}) {
        for (std::size_t from = 0; from <= text.size() + 1; ++from) {
            EXPECT_EQ(strutil::findUnits(text, pattern, from),
                      std::u16string_view(text).find(pattern, from))
                << "from " << from;
        }
    }
}

// The text area's line breaks found in runs longer and shorter than a step of eight units.
TEST(FindEitherUnit, FindsTheFirstOfTwoUnits)
{
    // Breaks at 11 and 29 leave runs of 11, 17 and 10 plain units. A search from a break's own
    // index finds that break. From 40, the size, or from 41, nothing is found.
    std::u16string text(40, u'a');
    text[11] = u'\u2029';
    text[29] = u'\n';
    const auto found = [&](std::size_t from) {
        return strutil::findEitherUnit(text, u'\n', u'\u2029', from);
    };
    EXPECT_EQ(found(0), 11U);
    EXPECT_EQ(found(11), 11U);
    EXPECT_EQ(found(12), 29U);
    EXPECT_EQ(found(30), std::u16string_view::npos);
    EXPECT_EQ(found(40), std::u16string_view::npos);
    EXPECT_EQ(found(41), std::u16string_view::npos);
}
