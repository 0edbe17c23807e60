// What the page's comments, its bug settings and the changes since the page was read cost on
// the largest level (230 x 150): the changed cells after a keystroke with 5,000 changes, the
// next changed cell, the --diff of two levels, the scans of a page of 5 MB, and the merge of
// such a page changed in the editor and on disk.

#include "level/changes/changed_cells.h"
#include "level/changes/level_codes.h"
#include "level/changes/level_diff.h"
#include "level/changes/page_merge.h"
#include "level/check/level_check.h"
#include "level/check/level_in_text.h"
#include "level/page_level/bug_settings.h"
#include "level/page_level/level_arrays.h"
#include "level/page_level/level_parameters.h"
#include "page/script_comments.h"
#include "testkit/level_texts.h"
#include "testkit/utf16_text.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;
constexpr std::size_t kChanges = 5000;
constexpr std::size_t kPageSize = 5u << 20;

const std::vector<int>& baseCodes()
{
    static const std::vector<int> codes = testkit::fieldCodes(kWidth, kHeight);
    return codes;
}

// The base with kChanges cells inside the walls given another code, spread over the field.
const std::vector<int>& changedCodes()
{
    static const std::vector<int> codes = [] {
        std::vector<int> changed = baseCodes();
        std::size_t done = 0;
        for (std::size_t i = 0; done < kChanges; i = (i + 7919) % changed.size()) {
            const std::size_t row = i / kWidth;
            const std::size_t column = i % kWidth;
            if (row == 0 || column == 0 || column + 1 == kWidth || row + 1 == kHeight ||
                changed[i] == 26) {
                continue;
            }
            changed[i] = 26;
            ++done;
        }
        return changed;
    }();
    return codes;
}

std::u16string gridText(const std::vector<int>& codes)
{
    return testkit::utf16("var poleLen=230; var poleVs=150;\n" +
                          testkit::gridForm(codes, kWidth, "\n") + ";\n");
}

level::LevelCodes base()
{
    return {kWidth, kHeight, baseCodes()};
}

void BM_ChangedCellsCompareAll(benchmark::State& state)
{
    const std::u16string text = gridText(changedCodes());
    const level::LocatedGrid grid = level::locateGrid(text);
    level::ChangedCells changes(base());
    for (auto _ : state) {
        changes.compare(grid, text);
        benchmark::DoNotOptimize(changes.count());
    }
    state.counters["changed"] = static_cast<double>(changes.count());
}
BENCHMARK(BM_ChangedCellsCompareAll)->Unit(benchmark::kMicrosecond);

// After a keystroke that changed one row: the grid located again, that row compared.
void BM_ChangedCellsAfterOneRowChanged(benchmark::State& state)
{
    const std::u16string text = gridText(changedCodes());
    level::ChangedCells changes(base());
    changes.compare(level::locateGrid(text), text);
    for (auto _ : state) {
        const level::LocatedGrid grid = level::locateGrid(text);
        changes.compareRows(grid, text, 75, 76);
        benchmark::DoNotOptimize(changes.count());
    }
}
BENCHMARK(BM_ChangedCellsAfterOneRowChanged)->Unit(benchmark::kMicrosecond);

void BM_ChangedCellsOneRowAlone(benchmark::State& state)
{
    const std::u16string text = gridText(changedCodes());
    const level::LocatedGrid grid = level::locateGrid(text);
    level::ChangedCells changes(base());
    changes.compare(grid, text);
    for (auto _ : state) {
        changes.compareRows(grid, text, 75, 76);
        benchmark::DoNotOptimize(changes.count());
    }
}
BENCHMARK(BM_ChangedCellsOneRowAlone)->Unit(benchmark::kMicrosecond);

// F8 through all 5,000 changed cells, and from the one changed cell round the whole field.
void BM_NextChangedCell(benchmark::State& state)
{
    const std::u16string text = gridText(changedCodes());
    level::ChangedCells changes(base());
    changes.compare(level::locateGrid(text), text);
    level::CellPosition at{0, 0};
    for (auto _ : state) {
        at = changes.next(at).value_or(level::CellPosition{});
        benchmark::DoNotOptimize(at);
    }
}
BENCHMARK(BM_NextChangedCell)->Unit(benchmark::kNanosecond);

void BM_NextChangedCellRoundTheField(benchmark::State& state)
{
    std::vector<int> codes = baseCodes();
    codes[kWidth + 1] = 26;
    const std::u16string text = gridText(codes);
    level::ChangedCells changes(base());
    changes.compare(level::locateGrid(text), text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(changes.next({1, 2}));
        benchmark::DoNotOptimize(changes.previous({1, 0}));
    }
}
BENCHMARK(BM_NextChangedCellRoundTheField)->Unit(benchmark::kMicrosecond);

// The base taken when the page is read: its array split.
void BM_LevelCodesOfAPage(benchmark::State& state)
{
    const std::u16string page = testkit::utf16("<script>var poleLen=230;\n" +
                                               testkit::arrayForm(baseCodes()) + ";\n</script>");
    for (auto _ : state) {
        benchmark::DoNotOptimize(level::levelCodesOfText(page, kWidth, kHeight));
    }
}
BENCHMARK(BM_LevelCodesOfAPage)->Unit(benchmark::kMicrosecond);

// The level's settings dialog opened and written on the page of the largest level: the
// settings, the size and ins1() read, and the edits of both numbers.
void BM_LevelParametersDialog(benchmark::State& state)
{
    const std::u16string page = testkit::utf16(
        "<html><script>\nvar poleLen=230; var poleVs=150; var maxbugs= 20 ;\n" +
        testkit::ins1Drawing(kWidth) + "\n" + testkit::gridForm(baseCodes(), kWidth, "\n") +
        ";\nBugs.ReCreateAll( 5 );\n</script></html>\n");
    for (auto _ : state) {
        const level::LevelParameters shown = level::levelParameters(page);
        benchmark::DoNotOptimize(level::ins1FitsWidth(shown));
        std::vector<level::CellEdit> edits = level::bugSettingEdits(page, {30, 7});
        benchmark::DoNotOptimize(edits.data());
    }
}
BENCHMARK(BM_LevelParametersDialog)->Unit(benchmark::kMicrosecond);

// --diff without the process: both pages read as --check reads them, then compared.
void BM_DiffTwoPages(benchmark::State& state)
{
    const auto pageOf = [](const std::vector<int>& codes) {
        return "<html><script>\nvar poleLen=230; var poleVs=150;\n" + testkit::arrayForm(codes) +
               ";\nmaxbugs=20; Bugs.ReCreateAll(5);\n</script></html>\n";
    };
    const std::string before = pageOf(baseCodes());
    const std::string after = pageOf(changedCodes());
    for (auto _ : state) {
        const auto oldLevel = level::levelInText(before, std::nullopt);
        const auto newLevel = level::levelInText(after, std::nullopt);
        const auto* o = std::get_if<level::LevelInText>(&oldLevel);
        const auto* n = std::get_if<level::LevelInText>(&newLevel);
        if (o == nullptr || n == nullptr) {
            state.SkipWithError("a page without its level");
            return;
        }
        const level::LevelDiff diff = level::diffLevels(
            "new.htm", level::levelCodes(o->grid, o->text), level::levelCodes(n->grid, n->text));
        benchmark::DoNotOptimize(diff.lines.data());
    }
}
BENCHMARK(BM_DiffTwoPages)->Unit(benchmark::kMillisecond);

void BM_DiffLinesAlone(benchmark::State& state)
{
    const level::LevelCodes before = base();
    const level::LevelCodes after{kWidth, kHeight, changedCodes()};
    std::size_t size = 0;
    for (auto _ : state) {
        const level::LevelDiff diff = level::diffLevels("new.htm", before, after);
        size = diff.lines.size();
        benchmark::DoNotOptimize(diff.lines.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_DiffLinesAlone)->Unit(benchmark::kMicrosecond);

// A page of 5 MB: script with comments and strings, HTML around it, the level's array and
// the bug settings at its end, where every scan must read it all.
const std::string& largePage()
{
    static const std::string page = [] {
        std::string text = "<html><head><title>igra</title></head>\n<!-- the game -->\n";
        while (text.size() < kPageSize) {
            text += "<p>Some text of the page, <a href=http://x/y>a link</a>.</p>\n<script>\n"
                    "var s = 'http://x/*y*/' + \"it's\"; // a comment with urr=array (2,1,4,999)\n"
                    "/* a block\n   comment */ x = a / b; r = /[/*]/g;\n</script>\n";
        }
        text += "<script>\nurr=array (2,1,4,999);\nmaxbugs=20; Bugs.ReCreateAll(5);\n</script>\n";
        return text;
    }();
    return page;
}

const std::u16string& largePage16()
{
    static const std::u16string page = testkit::utf16(largePage());
    return page;
}

// The whole page read by the comments' reader, in either form.
template <typename Char>
void BM_ScanCommentsOf5MB(benchmark::State& state, const std::basic_string<Char>& (*page)())
{
    for (auto _ : state) {
        page::BasicScriptReader<Char> reader(page());
        std::size_t spans = 0;
        while (reader.next()) {
            ++spans;
        }
        benchmark::DoNotOptimize(spans);
    }
}
BENCHMARK_CAPTURE(BM_ScanCommentsOf5MB, Utf8, largePage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanCommentsOf5MB, Utf16, largePage16)->Unit(benchmark::kMillisecond);

void BM_LevelArrayStartOf5MB(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(level::levelArrayStart(largePage16()));
    }
}
BENCHMARK(BM_LevelArrayStartOf5MB)->Unit(benchmark::kMillisecond);

void BM_ReadBugSettingsOf5MB(benchmark::State& state)
{
    for (auto _ : state) {
        const level::BugSettings settings = level::readBugSettings(largePage16());
        benchmark::DoNotOptimize(settings.mostOnField.value);
    }
}
BENCHMARK(BM_ReadBugSettingsOf5MB)->Unit(benchmark::kMillisecond);

// piece again and again, to 5 MB.
std::string repeated(std::string_view piece)
{
    std::string text;
    text.reserve(kPageSize + piece.size());
    while (text.size() < kPageSize) {
        text += piece;
    }
    return text;
}

// Degenerate pastes of 5 MB read by the comments' reader: a comment opened again and again,
// one never closed, only quotes, script elements opened with a comment and a quote.
void BM_ScanHostile(benchmark::State& state, std::string text)
{
    for (auto _ : state) {
        page::ScriptReader reader(text);
        std::size_t spans = 0;
        while (reader.next()) {
            ++spans;
        }
        benchmark::DoNotOptimize(spans);
    }
}
BENCHMARK_CAPTURE(BM_ScanHostile, SlashStars, repeated("/*/"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanHostile, OpenComment, "/*" + repeated("*"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanHostile, Quotes, repeated("\""))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanHostile, ScriptTags, repeated("<script><!--'"))
    ->Unit(benchmark::kMillisecond);

// The check panel after a keystroke: the largest level in the 5 MB page, with the page's
// findings (every scan reads the whole page).
void BM_CheckLevelInA5MBPage(benchmark::State& state)
{
    const std::u16string text =
        largePage16() + testkit::utf16(testkit::gridForm(baseCodes(), kWidth, "\n"));
    const level::LocatedGrid grid = level::locateGrid(text);
    for (auto _ : state) {
        std::vector<level::Finding> findings =
            level::checkLevel(grid, text, {kWidth, kHeight}, std::nullopt);
        benchmark::DoNotOptimize(findings.data());
    }
}
BENCHMARK(BM_CheckLevelInA5MBPage)->Unit(benchmark::kMillisecond);

// A page of about 5 MB around the largest level: numbered paragraphs (some 35,000 lines on
// each side of it), word standing in every one of those after the level.
std::u16string pageAroundLevel(const std::string& level, const std::string& word = "page")
{
    constexpr int kLinesEachSide = 35000;
    std::string text = "<html><script>\nvar poleLen=230; var poleVs=150;\n</script>\n";
    for (int i = 0; i < kLinesEachSide; ++i) {
        text += "<p>Some text of the page, paragraph " + std::to_string(i) + ".</p>\n";
    }
    text += "<script>\n" + level + ";\n</script>\n";
    for (int i = 0; i < kLinesEachSide; ++i) {
        text += "<p>Some text of the " + word + ", paragraph " + std::to_string(i) + ".</p>\n";
    }
    return testkit::utf16(text + "</html>\n");
}

// «Объединить»: the editor's grid with 5,000 cells changed, the page on disk with a row of
// cells and a paragraph changed.
void BM_MergeLargestLevelIn5MB(benchmark::State& state)
{
    std::vector<int> theirsCodes = baseCodes();
    std::fill_n(theirsCodes.begin() + 75 * kWidth + 1, kWidth - 2, 11);
    const std::u16string base = pageAroundLevel(testkit::arrayForm(baseCodes()));
    const std::u16string mine = pageAroundLevel(testkit::gridForm(changedCodes(), kWidth, "\n"));
    std::u16string theirs = pageAroundLevel(testkit::arrayForm(theirsCodes));
    theirs.replace(theirs.find(u"paragraph 100."), 14, u"paragraph one hundred.");
    std::size_t conflicts = 0;
    for (auto _ : state) {
        const level::PageMerge merge =
            level::mergePages({.base = base, .mine = mine, .theirs = theirs}, {kWidth, kHeight});
        conflicts = merge.cellConflicts.size();
        benchmark::DoNotOptimize(merge.text.data());
    }
    state.counters["conflicts"] = static_cast<double>(conflicts);
}
BENCHMARK(BM_MergeLargestLevelIn5MB)->Unit(benchmark::kMillisecond);

// The same page rewritten on both sides after the level: the line search gives up at its
// bound and the rewritten part is one block.
void BM_MergeRewrittenPage(benchmark::State& state)
{
    const std::string level = testkit::arrayForm(baseCodes());
    const std::u16string base = pageAroundLevel(level);
    const std::u16string mine = pageAroundLevel(level, "editor's page");
    const std::u16string theirs = pageAroundLevel(level, "page on disk");
    for (auto _ : state) {
        const level::PageMerge merge =
            level::mergePages({.base = base, .mine = mine, .theirs = theirs}, {kWidth, kHeight});
        benchmark::DoNotOptimize(merge.text.data());
    }
}
BENCHMARK(BM_MergeRewrittenPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
