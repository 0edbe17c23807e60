// The level check of the largest level (230 x 150), on its own and with the grid located
// first; and kept up to date after a key typed in one of its rows, as the check panel runs it
// after every change of the text, with few findings and with a finding on every cell.

#include "level/check/incremental_check.h"
#include "level/check/level_check.h"
#include "level/grid/grid_update.h"
#include "level/grid/located_grid.h"
#include "testkit/level_texts.h"
#include "testkit/utf16_text.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;

// The varied largest level below the page's sizes, so that every rule has its say.
// As the text area holds it.
const std::u16string& levelText()
{
    static const std::u16string text =
        testkit::utf16("var poleLen=230; poleVs=150;\r\n" +
                       testkit::gridForm(testkit::fieldCodes(kWidth, kHeight), kWidth));
    return text;
}

constexpr page::FieldSizes kSettings{kWidth, kHeight};

void BM_CheckLevel(benchmark::State& state)
{
    const level::LocatedGrid grid = level::locateGrid(levelText());
    const std::optional<page::FieldSizes> page = level::pageFieldSizes(levelText());
    for (auto _ : state) {
        std::vector<level::Finding> findings =
            level::checkLevel(grid, levelText(), kSettings, page);
        benchmark::DoNotOptimize(findings.data());
    }
}
BENCHMARK(BM_CheckLevel)->Unit(benchmark::kMicrosecond);

void BM_CheckLevelUtf16(benchmark::State& state)
{
    const level::LocatedGrid grid = level::locateGrid(levelText());
    for (auto _ : state) {
        std::vector<level::Finding> findings =
            level::checkLevel(grid, levelText(), kSettings, std::nullopt);
        benchmark::DoNotOptimize(findings.data());
    }
}
BENCHMARK(BM_CheckLevelUtf16)->Unit(benchmark::kMicrosecond);

// Every cell a code without meaning: a finding with its text for each of 34,500 cells.
void BM_CheckLevelAllFindings(benchmark::State& state)
{
    static const std::u16string text = testkit::utf16(
        testkit::gridForm(std::vector<int>(std::size_t{kWidth} * kHeight, 77), kWidth));
    const level::LocatedGrid grid = level::locateGrid(text);
    for (auto _ : state) {
        std::vector<level::Finding> findings =
            level::checkLevel(grid, text, kSettings, std::nullopt);
        benchmark::DoNotOptimize(findings.data());
    }
}
BENCHMARK(BM_CheckLevelAllFindings)->Unit(benchmark::kMillisecond);

void BM_LocateAndCheckLevel(benchmark::State& state)
{
    for (auto _ : state) {
        const level::LocatedGrid grid = level::locateGrid(levelText());
        std::vector<level::Finding> findings =
            level::checkLevel(grid, levelText(), kSettings, level::pageFieldSizes(levelText()));
        benchmark::DoNotOptimize(findings.data());
    }
}
BENCHMARK(BM_LocateAndCheckLevel)->Unit(benchmark::kMicrosecond);

// A digit typed into a cell in the middle of the field and taken back, each followed by the
// grid and the check brought up to date.
void keyTypedAndTakenBack(benchmark::State& state, std::u16string text)
{
    level::LocatedGrid grid = level::locateGrid(text);
    level::IncrementalCheck check;
    (void)check.checkAll(grid, text, {kSettings, std::nullopt});
    const std::size_t cell = level::textOffset(grid, {kHeight / 2, kWidth / 2});
    const auto edit = [&](std::size_t removed, std::u16string_view added) {
        text.replace(cell, removed, added);
        const auto rows = level::updateGrid(grid, text, {cell, removed, added.size(), 0});
        benchmark::DoNotOptimize(rows ? check.recheck(grid, text, *rows).data()
                                      : check.checkAll(grid, text, {kSettings, {}}).data());
    };
    for (auto _ : state) {
        edit(0, u"1");
        edit(1, u"");
    }
    state.counters["findings"] = static_cast<double>(check.findings().size());
}

void BM_KeyTypedAndCheckedAgain(benchmark::State& state)
{
    keyTypedAndTakenBack(state, levelText());
}
BENCHMARK(BM_KeyTypedAndCheckedAgain)->Unit(benchmark::kMicrosecond);

void BM_KeyTypedAndCheckedAgainAllFindings(benchmark::State& state)
{
    keyTypedAndTakenBack(state, testkit::utf16(testkit::gridForm(
                                    std::vector<int>(std::size_t{kWidth} * kHeight, 77), kWidth)));
}
BENCHMARK(BM_KeyTypedAndCheckedAgainAllFindings)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
