// Texts a user might paste that are hard on the split and the join: very large, binary,
// degenerate. Each gives the new text or the one message, never anything else; their
// speed is measured in bench/hostile_bench.cpp.

#include "level/commands/join.h"
#include "level/commands/messages.h"
#include "level/commands/split.h"
#include "strutil/strutil.h"
#include "testkit/hostile_texts.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"
#include "tests/core/outcome_expectations.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

using namespace testkit;
namespace messages = level::messages;

enum class Command { Split, Join };

struct HostileCase {
    const char* name;
    Command command;
    int width;
    int height;
    // Built when the case runs, so that only one large text is held at a time.
    std::string (*text)();
    Expected (*expected)();

    friend void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }
};

Expected expectedOf(const level::Outcome& outcome)
{
    if (outcome.isChanged()) {
        return Expected::changed(outcome.text());
    }
    return {std::nullopt, outcome.message()};
}

// Like expectOutcome, but a mismatch in a text of many megabytes is reported by its
// sizes and first differing byte rather than printed whole.
void expectLargeOutcome(const level::Outcome& actual, const Expected& expected)
{
    if (!expected.text) {
        ASSERT_FALSE(actual.isChanged())
            << "changed the text to " << actual.text().size() << " bytes";
        EXPECT_EQ(actual.message().kind, expected.message->kind);
        EXPECT_TRUE(actual.message().text == expected.message->text)
            << "message of " << actual.message().text.size() << " bytes, starting "
            << actual.message().text.substr(0, 200);
        return;
    }
    ASSERT_TRUE(actual.isChanged()) << "message: " << actual.message().text.substr(0, 200);
    const std::string& got = actual.text();
    const std::string& want = *expected.text;
    if (got != want) {
        std::size_t at = 0;
        while (at < got.size() && at < want.size() && got[at] == want[at]) {
            ++at;
        }
        ADD_FAILURE() << "text of " << got.size() << " bytes, expected " << want.size()
                      << "; first difference at byte " << at << ": "
                      << testing::PrintToString(got.substr(at, 40)) << " instead of "
                      << testing::PrintToString(want.substr(at, 40));
    }
}

class HostileInputTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInputTest, GivesTheDescribedResultOrMessage)
{
    const HostileCase& c = GetParam();
    const std::string text = c.text();
    const level::Outcome outcome = c.command == Command::Split
                                       ? level::splitLevel(text, c.width, c.height)
                                       : level::joinLevel(text, c.width, c.height);
    expectLargeOutcome(outcome, c.expected());
}

const std::string kNul(1, '\0');
const std::string kNulSeven = kNul + "7";
const std::string kInvalidUtf8Cell = "\xff\xfe"
                                     "7\xc3";
// NUL bytes, invalid UTF-8, an encoded surrogate.
const std::string kBinary = kNul + "\xff\xfe\xc3(\x80" + kNul;
const std::string kBinaryAfter = "\xed\xa0\x80" + kNul + "\xf8" + kNul;

std::string largestArray()
{
    return arrayForm(mixedCells(kWidest, kHighest));
}

std::string largestGrid()
{
    return gridForm(mixedCells(kWidest, kHighest), kWidest);
}

// Made when a case first needs it, not in every process the test command starts.
const std::string& tenMegabytes()
{
    static const std::string digits(10 * kMegabyte, '5');
    return digits;
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, HostileInputTest,
    testing::Values(
        // 50 MB of a web page with the largest level at its end.
        HostileCase{"SplitLevelAfterFiftyMegabytes", Command::Split, kWidest, kHighest,
                    [] { return pageText(50 * kMegabyte) + largestArray(); },
                    [] { return Expected::changed(pageText(50 * kMegabyte) + largestGrid()); }},
        HostileCase{"JoinLevelAfterFiftyMegabytes", Command::Join, kWidest, kHighest,
                    [] { return pageText(50 * kMegabyte) + largestGrid(); },
                    [] { return Expected::changed(pageText(50 * kMegabyte) + largestArray()); }},

        // One cell of 10 MB.
        HostileCase{"SplitKeepsTenMegabyteDigitCell", Command::Split, 3, 1,
                    [] { return "urr=array (2," + tenMegabytes() + ",4,999)"; },
                    [] { return Expected::changed("02," + tenMegabytes() + ",04,999"); }},
        HostileCase{"SplitQuotesTenMegabyteJunkCell", Command::Split, 3, 1,
                    [] { return "urr=array (2," + tenMegabytes() + "x,4,999)"; },
                    [] { return expectedOf(messages::unrecognisedCell(tenMegabytes() + "x")); }},
        HostileCase{"JoinRefusesTenMegabyteNumber", Command::Join, 3, 1,
                    [] { return "02," + tenMegabytes() + ",04,999"; },
                    [] { return expectedOf(messages::notANumber(tenMegabytes())); }},
        HostileCase{"JoinReadsTenMegabytesOfZerosThenSeven", Command::Join, 3, 1,
                    [] { return "02," + std::string(10 * kMegabyte, '0') + "7,04,999"; },
                    [] { return Expected::changed("urr=array (2,7,4,999)"); }},

        // NUL bytes and invalid UTF-8 before, inside and after a level.
        HostileCase{
            "SplitPassesBinaryAround", Command::Split, 3, 2,
            [] { return kBinary + "urr=array (2,1,4,2,12,4,999)" + kBinaryAfter; },
            [] { return Expected::changed(kBinary + "02,01,04,\r\n02,12,04,999" + kBinaryAfter); }},
        HostileCase{"JoinPassesBinaryAround", Command::Join, 3, 2,
                    [] { return kBinary + "02,01,04,\r\n02,12,04,999" + kBinaryAfter; },
                    [] {
                        return Expected::changed(kBinary + "urr=array (2,1,4,2,12,4,999)" +
                                                 kBinaryAfter);
                    }},
        HostileCase{"SplitQuotesBinaryCell", Command::Split, 3, 1,
                    [] { return "urr=array (2," + kBinary + ",4,999)"; },
                    [] { return expectedOf(messages::unrecognisedCell(kBinary)); }},
        HostileCase{"JoinQuotesInvalidUtf8Cell", Command::Join, 3, 1,
                    // Bytes above 127 are no blanks: the trim keeps them.
                    [] { return "02," + kInvalidUtf8Cell + ",04,999"; },
                    [] { return expectedOf(messages::notANumber(kInvalidUtf8Cell)); }},
        HostileCase{"JoinQuotesCellWithInnerNul", Command::Join, 3, 1,
                    // The leading "0" goes, the NUL after it stays inside the cell.
                    [] { return "02,0" + kNulSeven + ",04,999"; },
                    [] { return expectedOf(messages::notANumber(kNulSeven)); }},
        HostileCase{"JoinTrimsNulAroundCell", Command::Join, 3, 1,
                    // NUL is a control character, trimmed like a blank.
                    [] { return "02," + kNulSeven + kNul + ",04,999"; },
                    [] { return Expected::changed("urr=array (2,7,4,999)"); }},

        // Only commas.
        HostileCase{"SplitOfOnlyCommas", Command::Split, kWidest, kHighest,
                    [] { return std::string(kMegabyte, ','); },
                    [] { return expectedOf(messages::noArrayStart()); }},
        HostileCase{"JoinOfOnlyCommas", Command::Join, kWidest, kHighest,
                    [] { return std::string(kMegabyte, ','); },
                    [] { return expectedOf(messages::noGridStart()); }},
        HostileCase{"SplitOfArrayOfOnlyCommas", Command::Split, kWidest, kHighest,
                    [] { return "urr=array (2," + std::string(kMegabyte, ',') + "4,999)"; },
                    [] { return expectedOf(messages::unrecognisedCell("")); }},
        HostileCase{"JoinOfGridOfOnlyCommas", Command::Join, kWidest, kHighest,
                    [] { return "02," + std::string(kMegabyte, ',') + "04,999"; },
                    [] { return expectedOf(messages::emptyCell()); }},

        // A grid whose 34,500 cells are all "999": without "02," it is no level; within
        // the markers the first 999 ends the reading, and the count of two is wrong. The
        // split takes 999 as a cell like any other digits.
        HostileCase{"JoinOfGridOfOnly999", Command::Join, kWidest, kHighest,
                    [] { return gridForm(sameCells(kWidest, kHighest, "999"), kWidest); },
                    [] { return expectedOf(messages::noGridStart()); }},
        HostileCase{"JoinStopsAtFirst999InsideMarkers", Command::Join, kWidest, kHighest,
                    [] { return gridForm(markedCells("999", "02", "04"), kWidest); },
                    [] { return expectedOf(messages::wrongCellCount(kWidest, kHighest, 2)); }},
        HostileCase{
            "SplitKeeps999Cells", Command::Split, kWidest, kHighest,
            [] { return arrayForm(markedCells("999", "2", "4")); },
            [] { return Expected::changed(gridForm(markedCells("999", "2", "4"), kWidest)); }},

        // The largest level with every cell three digits long.
        HostileCase{"SplitKeepsThreeDigitCells", Command::Split, kWidest, kHighest,
                    [] { return arrayForm(threeDigitCells()); },
                    [] { return Expected::changed(gridForm(threeDigitCells(), kWidest)); }},
        HostileCase{"JoinRefusesThreeDigitCells", Command::Join, kWidest, kHighest,
                    [] { return gridForm(markedCells("123", "02", "04"), kWidest); },
                    [] { return expectedOf(messages::numberOutOfRange("123")); }},
        HostileCase{"JoinDropsZerosOfThreeDigitCells", Command::Join, kWidest, kHighest,
                    // "002," holds the grid start "02,": its first "0" stays before the array.
                    [] { return gridForm(zeroPaddedCells(), kWidest, Padding::AsWritten); },
                    [] { return Expected::changed("0" + largestArray()); }}),
    caseName);

// PosFrom takes any 64-bit offset, as levelcmd passes it on: none may overflow its
// counts, even with a substring longer than the text.
struct OffsetCase {
    const char* name;
    const char* subStr;
    const char* text;
    std::int64_t offset;
    std::int64_t expected;

    friend void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }
};

class ExtremeOffsetTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(ExtremeOffsetTest, FindsOrGivesZero)
{
    const OffsetCase& c = GetParam();
    EXPECT_EQ(strutil::PosFrom(c.subStr, c.text, c.offset), c.expected);
}

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Offsets, ExtremeOffsetTest,
    testing::Values(OffsetCase{"LargestWithLongerSubstring", "urr=array (2,", "2,4", kLargest, 0},
                    OffsetCase{"LargestButOneWithLongerSubstring", "urr=array (2,", "2,4",
                               kLargest - 1, 0},
                    OffsetCase{"Largest", "4,999)", "urr=array (2,14,999)", kLargest, 0},
                    OffsetCase{"Smallest", "4,999)", "urr=array (2,14,999)",
                               std::numeric_limits<std::int64_t>::min(), 0},
                    OffsetCase{"BeyondTheEnd", "4,999)", "urr=array (2,14,999)", 21, 0},
                    OffsetCase{"AtTheMatch", "4,999)", "urr=array (2,14,999)", 15, 15}),
    caseName);

} // namespace
