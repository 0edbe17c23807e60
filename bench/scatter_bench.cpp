// «Рассыпать…» and the palette's «Случайно» on the largest level (230 x 150): a thousand
// items laid, laid again after a count changed (what the map's preview redraws), and the
// codes and edits of a random stroke of 200 cells. Budget: 16 ms each, one frame.

#include "level/field/random_paint.h"
#include "level/field/scatter.h"
#include "level/grid/cell_edits.h"
#include "level/grid/located_grid.h"
#include "testkit/level_texts.h"
#include "testkit/utf16_text.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;

// A blank largest level as the text area holds it: 33,902 free cells.
const std::u16string& blankLevel()
{
    static const std::u16string text =
        testkit::utf16(testkit::gridForm(testkit::blankCodes(kWidth, kHeight), kWidth));
    return text;
}

// The varied largest level: walls, stones, water, bushes, burrows and a big bug among the
// free cells.
const std::u16string& variedLevel()
{
    static const std::u16string text =
        testkit::utf16(testkit::gridForm(testkit::fieldCodes(kWidth, kHeight), kWidth));
    return text;
}

// A thousand items: burrows and dead bugs a few cells apart, bushes, stones and big stones.
std::vector<level::ScatterRequest> thousandItems()
{
    return {{30, 100, 4}, {45, 300, 2}, {24, 300, 1}, {11, 200, 0}, {7, 100, 2}};
}

void layThousand(benchmark::State& state, const std::u16string& text)
{
    const level::LocatedGrid grid = level::locateGrid(text);
    const std::vector<level::ScatterRequest> requests = thousandItems();
    std::uint64_t seed = 0;
    for (auto _ : state) {
        level::ScatterLayout layout = level::scatter(grid, text, std::nullopt, requests, ++seed);
        benchmark::DoNotOptimize(layout.edits.data());
    }
}

void BM_ScatterThousandOnTheBlankLevel(benchmark::State& state)
{
    layThousand(state, blankLevel());
}
BENCHMARK(BM_ScatterThousandOnTheBlankLevel)->Unit(benchmark::kMillisecond);

void BM_ScatterThousandOnTheVariedLevel(benchmark::State& state)
{
    layThousand(state, variedLevel());
}
BENCHMARK(BM_ScatterThousandOnTheVariedLevel)->Unit(benchmark::kMillisecond);

// The preview after a count is typed: the text's grid located again, the layout laid
// again with the same seed and one count changed.
void BM_ScatterAfterACountChanges(benchmark::State& state)
{
    std::vector<level::ScatterRequest> requests = thousandItems();
    std::size_t round = 0;
    for (auto _ : state) {
        requests[1].count = 300 + (++round % 2);
        const level::LocatedGrid grid = level::locateGrid(variedLevel());
        level::ScatterLayout layout =
            level::scatter(grid, variedLevel(), std::nullopt, requests, 2026);
        benchmark::DoNotOptimize(layout.edits.data());
    }
}
BENCHMARK(BM_ScatterAfterACountChanges)->Unit(benchmark::kMillisecond);

// The worst the count allows: every free cell asked for, one cell apart.
void BM_ScatterEveryCellSpaced(benchmark::State& state)
{
    const level::LocatedGrid grid = level::locateGrid(blankLevel());
    const std::vector<level::ScatterRequest> requests = {{45, std::size_t{kWidth} * kHeight, 2}};
    for (auto _ : state) {
        level::ScatterLayout layout = level::scatter(grid, blankLevel(), std::nullopt, requests, 9);
        benchmark::DoNotOptimize(layout.edits.data());
    }
}
BENCHMARK(BM_ScatterEveryCellSpaced)->Unit(benchmark::kMillisecond);

// One mouse move's work in «Случайно»: the codes of a stroke of 200 cells and their edits.
void BM_RandomStroke200(benchmark::State& state)
{
    const level::LocatedGrid grid = level::locateGrid(variedLevel());
    std::vector<level::CellPosition> stroke;
    for (std::size_t cell = 0; cell < 200; ++cell) {
        stroke.push_back({10 + cell / 100, 5 + cell % 100});
    }
    const std::vector<level::WeightedCode> bushes = {{24, 1}, {25, 1}, {26, 2}};
    std::uint64_t seed = 0;
    for (auto _ : state) {
        std::vector<level::CellEdit> edits =
            level::placeCodes(grid, level::randomCodes(bushes, ++seed, stroke), variedLevel());
        benchmark::DoNotOptimize(edits.data());
    }
}
BENCHMARK(BM_RandomStroke200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
