#include "level/check/check_messages.h"
#include "level/commands/messages.h"
#include "level/page_level/page_summary.h"
#include "testkit/level_texts.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 34;

// A page as the game has it, lines ended by LF as a page is read: its title, bug settings and
// sizes around the level.
std::string pageOf(const std::string& level, const std::string& head = "<title>Уровень 3</title>",
                   const std::string& sizes = "var poleLen=60;\nvar poleVs=34;\n",
                   const std::string& bugs = "var maxbugs=20;\nBugs.ReCreateAll(5);\n")
{
    return "<html><head>" + head + "</head>\n<script>\n" + sizes + bugs + level +
           ";\n</script></html>\n";
}

// Walls at the sides, the big bug with room and five burrows: the check finds nothing.
std::vector<int> soundCodes()
{
    std::vector<int> codes = testkit::blankCodes(kWidth, kHeight);
    codes[2 * kWidth + 2] = 49;
    for (int column = 2; column < 7; ++column) {
        codes[static_cast<std::size_t>((kHeight - 2) * kWidth + column)] = 30;
    }
    return codes;
}

std::string arrayOf(const std::vector<int>& codes)
{
    return testkit::arrayForm(codes);
}

level::PageSummary summary(std::string title, bool holds, std::string reason,
                           std::optional<page::FieldSizes> size, std::optional<int> most,
                           std::optional<int> start, std::size_t errors, std::size_t warnings)
{
    return {.title = std::move(title),
            .holdsLevel = holds,
            .reason = std::move(reason),
            .size = size,
            .mostBugs = most,
            .bugsAtStart = start,
            .errors = errors,
            .warnings = warnings,
            .notes = 0};
}

struct SummaryCase {
    const char* name;
    std::string page;
    level::PageSummary expected;

    friend void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }
};

class PageSummary : public testing::TestWithParam<SummaryCase> {};

// The summary the list and --levels show, and a level to draw exactly where there is no
// reason.
TEST_P(PageSummary, CountsWhatTheCheckFinds)
{
    const SummaryCase& c = GetParam();
    const level::SummarizedPage page = level::summarizePage(c.page);
    EXPECT_EQ(page.summary, c.expected);
    EXPECT_EQ(page.level.has_value(), c.expected.reason.empty());
    if (page.level) {
        EXPECT_EQ(page.level->grid.height(), static_cast<std::size_t>(c.expected.size->height));
    }
}

const page::FieldSizes kSize{kWidth, kHeight};

std::vector<int> withCode(std::vector<int> codes, std::size_t at, int code)
{
    codes[at] = code;
    return codes;
}

std::vector<std::string> withCell(std::size_t at, std::string cell)
{
    std::vector<std::string> cells = testkit::cellsOf(soundCodes());
    cells[at] = std::move(cell);
    return cells;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageSummary,
    testing::Values(
        SummaryCase{"SoundLevel", pageOf(arrayOf(soundCodes())),
                    summary("Уровень 3", true, "", kSize, 20, 5, 0, 0)},
        // No big bug and no burrow: two errors; a code without meaning: a warning.
        SummaryCase{"BlankLevelWithAStrayCode",
                    pageOf(arrayOf(withCode(testkit::blankCodes(kWidth, kHeight), 70, 77))),
                    summary("Уровень 3", true, "", kSize, 20, 5, 2, 1)},
        SummaryCase{"MoreBugsAtStartThanOnTheField",
                    pageOf(arrayOf(soundCodes()), "<title>x</title>", "poleLen=60;poleVs=34;\n",
                           "maxbugs=3; Bugs.ReCreateAll(25);\n"),
                    summary("x", true, "", kSize, 3, 25, 0, 1)},
        SummaryCase{"NoTitleNoBugSettings",
                    pageOf(arrayOf(soundCodes()), "", "poleLen=60;poleVs=34;\n", ""),
                    summary("", true, "", kSize, std::nullopt, std::nullopt, 0, 0)},
        // The split refuses it: a level with an error, and nothing to draw.
        SummaryCase{"LetterInTheArray",
                    pageOf(testkit::arrayForm(std::span<const std::string>(withCell(130, "1x")))),
                    summary("Уровень 3", true,
                            level::messages::unrecognisedCell("1x").message().text, kSize, 20, 5, 1,
                            0)},
        SummaryCase{"SizeOtherThanTheArrays",
                    pageOf(arrayOf(soundCodes()), "<title>x</title>", "poleLen=61;poleVs=34;\n"),
                    summary("x", true,
                            level::messages::arraySmallerThanSettings(61, 34).message().text,
                            page::FieldSizes{61, 34}, 20, 5, 1, 0)},
        SummaryCase{"NoLevel", "<title>Меню</title><p>Кримбы</p>\nmaxbugs=4;\n",
                    summary("Меню", false, level::check_messages::pageWithoutLevel(), std::nullopt,
                            4, std::nullopt, 0, 0)},
        SummaryCase{"LevelOnlyInAComment",
                    "<title>Старый</title><script>poleLen=60;poleVs=34;\n// " +
                        arrayOf(soundCodes()) + "\n</script>",
                    summary("Старый", false, level::check_messages::pageWithoutLevel(), kSize,
                            std::nullopt, std::nullopt, 0, 0)},
        SummaryCase{"NoSizes", pageOf(arrayOf(soundCodes()), "<title>x</title>", ""),
                    summary("x", false, level::check_messages::pageWithoutFieldSize(), std::nullopt,
                            20, 5, 0, 0)},
        SummaryCase{"ArrayWithoutItsEnd", "poleLen=60;poleVs=34;\nurr=array (2,1,1,1",
                    summary("", false, level::messages::noArrayEnd().message().text, kSize,
                            std::nullopt, std::nullopt, 0, 0)},
        // A text holding the level as a grid, as a page saved with it would: its own size.
        SummaryCase{"GridText",
                    "<title>g</title>\n" + testkit::gridForm(soundCodes(), kWidth, "\n"),
                    summary("g", true, "", kSize, std::nullopt, std::nullopt, 0, 0)}),
    caseName);

// Bytes no page holds give a reason, whatever they are.
TEST(PageSummaryOfNoise, GivesAReason)
{
    std::string noise;
    for (int i = 0; i < 5000; ++i) {
        noise += static_cast<char>((i * 7919) % 256);
    }
    const level::SummarizedPage page = level::summarizePage(noise);
    EXPECT_FALSE(page.summary.reason.empty());
    EXPECT_FALSE(page.level.has_value());
}

} // namespace
