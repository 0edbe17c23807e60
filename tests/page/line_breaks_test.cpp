/*
 * Tests line break analysis: analyseLineBreaks reports a text's break style and, for each kind of
 * fault, the line where it first occurs, while withLfBreaks and the in-place makeLfBreaks must
 * both turn every break into LF. withBreaks writes LF text back in a given style, and lineOf maps
 * a byte offset to its 1-based line.
 */
#include "page/line_breaks.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using page::BreakFault;
using page::FaultAt;
using page::LineBreak;

struct BreaksCase {
    const char* name;
    std::string bytes;
    page::LineBreakReport expected;
    std::string lfText;
};

class LineBreakAnalysis : public testing::TestWithParam<BreaksCase> {};

TEST_P(LineBreakAnalysis, FindsTheStyleAndTheFirstLineOfEachFault)
{
    const BreaksCase& c = GetParam();
    const page::LineBreakReport report = page::analyseLineBreaks(c.bytes);
    EXPECT_EQ(report.style, c.expected.style);
    // Sizes are asserted first so the loop below never indexes past either vector.
    ASSERT_EQ(report.faults.size(), c.expected.faults.size());
    for (std::size_t i = 0; i < report.faults.size(); ++i) {
        EXPECT_EQ(report.faults[i].fault, c.expected.faults[i].fault) << i;
        EXPECT_EQ(report.faults[i].line, c.expected.faults[i].line) << i;
    }
    EXPECT_EQ(page::withLfBreaks(c.bytes), c.lfText);
    // makeLfBreaks changes its argument, so it works on a copy of the const case.
    std::string inPlace = c.bytes;
    page::makeLfBreaks(inPlace);
    EXPECT_EQ(inPlace, c.lfText);
}

// A text without breaks reports CrLf; otherwise the style is the first CRLF or LF met, and a lone
// CR never sets it, so "a\rb\n..." is Lf. A lone CR becomes one LF and CR CR LF two. NUL bytes are
// reported but kept. Faults come in a fixed kind order, NUL, lone CR, mixed, not by line.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakAnalysis,
    testing::Values(
        BreaksCase{"Empty", "", {LineBreak::CrLf, {}}, ""},
        BreaksCase{"OneLineWithoutBreak", "abc", {LineBreak::CrLf, {}}, "abc"},
        BreaksCase{"CrLf", "a\r\nb\r\n", {LineBreak::CrLf, {}}, "a\nb\n"},
        BreaksCase{"Lf", "a\nb\n\n", {LineBreak::Lf, {}}, "a\nb\n\n"},
        BreaksCase{"MixedCrLfFirst",
                   "a\r\nb\r\nc\nd\ne\r\n",
                   {LineBreak::CrLf, {{BreakFault::MixedBreaks, 3}}},
                   "a\nb\nc\nd\ne\n"},
        BreaksCase{
            "MixedLfFirst", "a\nb\r\n", {LineBreak::Lf, {{BreakFault::MixedBreaks, 2}}}, "a\nb\n"},
        BreaksCase{"LoneCrInside",
                   "a\r\nb\rc\r\n",
                   {LineBreak::CrLf, {{BreakFault::LoneCr, 2}}},
                   "a\nb\nc\n"},
        BreaksCase{"LoneCrAtTheEnd", "a\r", {LineBreak::CrLf, {{BreakFault::LoneCr, 1}}}, "a\n"},
        BreaksCase{
            "CrBeforeCrLf", "a\r\r\n", {LineBreak::CrLf, {{BreakFault::LoneCr, 1}}}, "a\n\n"},
        BreaksCase{"Nul",
                   std::string("a\nb\0c\n\0", 7),
                   {LineBreak::Lf, {{BreakFault::NulByte, 2}}},
                   std::string("a\nb\0c\n\0", 7)},
        BreaksCase{
            "EveryFaultInTheOrderOfItsKind",
            std::string("a\rb\nc\r\nd\0", 9),
            {LineBreak::Lf,
             {{BreakFault::NulByte, 4}, {BreakFault::LoneCr, 1}, {BreakFault::MixedBreaks, 3}}},
            std::string("a\nb\nc\nd\0", 8)}),
    [](const testing::TestParamInfo<BreaksCase>& row) { return row.param.name; });

TEST(LineBreakWriting, WritesEveryLfInTheStyle)
{
    EXPECT_EQ(page::withBreaks("a\n\nb\n", LineBreak::CrLf), "a\r\n\r\nb\r\n");
    EXPECT_EQ(page::withBreaks("a\n\nb\n", LineBreak::Lf), "a\n\nb\n");
    EXPECT_EQ(page::withBreaks("", LineBreak::CrLf), "");
}

TEST(LineBreakWriting, CountsLinesByLf)
{
    const std::string text = "ab\ncd\n\ne";
    EXPECT_EQ(page::lineOf(text, 0), 1U);
    EXPECT_EQ(page::lineOf(text, 2), 1U); // the LF ends its own line
    EXPECT_EQ(page::lineOf(text, 3), 2U);
    EXPECT_EQ(page::lineOf(text, 7), 4U);
    EXPECT_EQ(page::lineOf(text, 100), 4U);
}

} // namespace
