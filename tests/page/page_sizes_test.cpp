/*
 * Tests sizesFromPage, which looks in a page's script for the first assignments to poleLen and
 * poleVs and takes them as the field's width and height. It gives nullopt when no usable pair of
 * whole numbers is found. Otherwise it gives a result with a flag and a status message, taken when
 * both numbers lie within the given ranges and refused otherwise. Every row also runs through the
 * UTF-16 overload.
 */
#include "page/page_sizes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Both ends of each range are allowed, as the Limits row shows with 230 x 150.
constexpr page::SizeRange kWidths{60, 230};
constexpr page::SizeRange kHeights{34, 150};

struct SizesCase {
    const char* name;
    std::string text;
    std::optional<page::SizesFromPage> expected;
};

// The expected result for accepted sizes: the flag set, the two numbers, and a message that
// repeats them.
page::SizesFromPage taken(int width, int height)
{
    return {true, width, height,
            "Размеры взяты из страницы: " + std::to_string(width) + " x " + std::to_string(height)};
}

// The expected result for sizes outside the ranges: the flag cleared, zero sizes, and a message
// naming the sizes as shown.
page::SizesFromPage outOfRange(const std::string& shown)
{
    return {false, 0, 0, "Размеры страницы вне пределов: " + shown};
}

class PageSizes : public testing::TestWithParam<SizesCase> {};

TEST_P(PageSizes, AreTakenOnlyFromWholeNumbersWithinTheRanges)
{
    EXPECT_EQ(page::sizesFromPage(GetParam().text, kWidths, kHeights), GetParam().expected);
    // The text area's UTF-16 text gives the same (every case is ASCII).
    const std::string& text = GetParam().text;
    // Widening each char to char16_t one by one gives the same text only because every row is
    // ASCII.
    EXPECT_EQ(page::sizesFromPage(std::u16string(text.begin(), text.end()), kWidths, kHeights),
              GetParam().expected);
}

// A use, a comparison or a longer name such as poleLength or xpoleLen is not an assignment. Only
// the first assignment to a name counts, so a later number does not rescue a first one that is not
// a number. A fraction, a minus sign or an empty right side gives nullopt. Ten thousand sevens fit
// no setting and are shown as nine digits and an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Texts, PageSizes,
    testing::Values(
        SizesCase{"Plain", "var poleLen=113;\nvar poleVs=54;", taken(113, 54)},
        SizesCase{"BlanksAroundEquals", "poleVs \t=  40;\tpoleLen= 120\n", taken(120, 40)},
        SizesCase{"LeadingZeros", "poleLen=0060,poleVs=034", taken(60, 34)},
        SizesCase{"Limits", "poleLen=230 poleVs=150", taken(230, 150)},
        SizesCase{"FirstAssignmentCounts", "poleLen=100;poleVs=50;poleLen=200", taken(100, 50)},
        SizesCase{"UsesAndComparisonsAreNotAssignments",
                  "for(i=0;i<poleLen;i++){} if (poleVs==3) {} xpoleLen=7; poleLength=8;\n"
                  "poleLen=90; poleVs=40",
                  taken(90, 40)},
        SizesCase{"OnlyTheWidth", "poleLen=113", std::nullopt},
        SizesCase{"Neither", "urr=array (2,4,999)", std::nullopt},
        SizesCase{"FirstAssignmentNotANumber", "poleLen=w; poleLen=100; poleVs=50", std::nullopt},
        SizesCase{"Fraction", "poleLen=113.5; poleVs=50", std::nullopt},
        SizesCase{"Negative", "poleLen=-113; poleVs=50", std::nullopt},
        SizesCase{"EqualsAtTheEnd", "poleVs=50 poleLen=", std::nullopt},
        SizesCase{"WidthTooSmall", "poleLen=59 poleVs=50", outOfRange("59 x 50")},
        SizesCase{"HeightTooLarge", "poleLen=100 poleVs=151", outOfRange("100 x 151")},
        SizesCase{"NumberNoSettingHolds", "poleLen=" + std::string(10000, '7') + " poleVs=50",
                  outOfRange("777777777… x 50")}),
    [](const testing::TestParamInfo<SizesCase>& row) { return row.param.name; });

} // namespace
