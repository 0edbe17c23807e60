/*
 * Checks level::appendLine against a table of texts, each with a line appended in place. The cases
 * show the rule with CR LF line breaks: an empty text, or one ending in CR LF, gets the line
 * followed by CR LF. Any other text gets CR LF and then the line; a lone LF does not count as a
 * break.
 */
#include "level/append_line.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct AppendCase {
    const char* name;
    std::string text;
    std::string line;
    std::string expected;

    // Failure messages name the case by its name alone.
    friend void PrintTo(const AppendCase& c, std::ostream* os) { *os << c.name; }
};

class AppendLineTest : public testing::TestWithParam<AppendCase> {};

TEST_P(AppendLineTest, AddsLineTheWayTheTextAreaDoes)
{
    std::string text = GetParam().text;
    level::appendLine(text, GetParam().line);
    EXPECT_EQ(text, GetParam().expected);
}

// caseName turns each case into the generated test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendLineTest,
    testing::Values(AppendCase{"EmptyText", "", "a", "a\r\n"},
                    AppendCase{"EmptyLineOnEmptyText", "", "", "\r\n"},
                    AppendCase{"TextEndingWithLineBreak", "x\r\n", "a", "x\r\na\r\n"},
                    AppendCase{"TextWithoutLineBreak", "x", "a", "x\r\na"},
                    AppendCase{"EmptyLineEndsLastLine", "x", "", "x\r\n"},
                    AppendCase{"LoneLineFeedIsNoLineBreak", "x\n", "a", "x\n\r\na"},
                    AppendCase{"LineWithInnerBreak", "", "a\r\nb", "a\r\nb\r\n"}),
    caseName);

} // namespace
