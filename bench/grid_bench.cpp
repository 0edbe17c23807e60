// The map's core on the largest level (230 x 150): locating the grid in the text, the flood
// fill of the whole field and a painted stroke, beside a plain copy of the text.

#include "bench/yardstick.h"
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
constexpr std::size_t kStroke = 200;

// The varied largest level in grid form below a header, as the blank level writes it.
const std::string& levelText()
{
    static const std::string text = "Игровое поле 230 x 150\r\n\r\n\r\n" +
                                    testkit::gridForm(testkit::fieldCodes(kWidth, kHeight), kWidth);
    return text;
}

// The same level as the text area holds it.
const std::u16string& levelText16()
{
    static const std::u16string text = testkit::utf16(levelText());
    return text;
}

// Every cell free space: one region of 34,500 cells.
const std::string& freeField()
{
    static const std::string text =
        testkit::gridForm(std::vector<int>(std::size_t{kWidth} * kHeight, 1), kWidth);
    return text;
}

const std::u16string& freeField16()
{
    static const std::u16string text = testkit::utf16(freeField());
    return text;
}

void BM_CopyLevelText(benchmark::State& state)
{
    copyText(state, levelText());
}
BENCHMARK(BM_CopyLevelText);

void BM_LocateGrid(benchmark::State& state)
{
    for (auto _ : state) {
        level::LocatedGrid grid = level::locateGrid(levelText16());
        benchmark::DoNotOptimize(grid.rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(levelText16().size() * sizeof(char16_t)));
}
BENCHMARK(BM_LocateGrid)->Unit(benchmark::kMicrosecond);

void BM_FloodRegionWholeField(benchmark::State& state)
{
    const level::LocatedGrid grid = level::locateGrid(freeField16());
    for (auto _ : state) {
        std::vector<level::CellPosition> region =
            level::floodRegion(grid, {kHeight / 2, kWidth / 2}, freeField16());
        benchmark::DoNotOptimize(region.data());
    }
}
BENCHMARK(BM_FloodRegionWholeField)->Unit(benchmark::kMillisecond);

// What a fill click costs: the region and its edits, on a grid already located.
void BM_FloodFillWholeField(benchmark::State& state)
{
    const level::LocatedGrid grid = level::locateGrid(freeField16());
    for (auto _ : state) {
        const std::vector<level::CellPosition> region =
            level::floodRegion(grid, {kHeight / 2, kWidth / 2}, freeField16());
        std::vector<level::CellEdit> edits = level::paintCells(grid, region, 24, freeField16());
        benchmark::DoNotOptimize(edits.data());
    }
}
BENCHMARK(BM_FloodFillWholeField)->Unit(benchmark::kMillisecond);

// The same fill applied to the text, as the whole text would be rewritten.
void BM_FloodFillApplied(benchmark::State& state)
{
    const level::LocatedGrid grid = level::locateGrid(freeField16());
    const std::vector<level::CellEdit> edits =
        level::paintCells(grid, level::floodRegion(grid, {0, 0}, freeField16()), 24, freeField16());
    for (auto _ : state) {
        std::string text = level::applyEdits(freeField(), edits);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FloodFillApplied)->Unit(benchmark::kMillisecond);

// A drag over 200 cells, diagonally across rows, painted with a burrow.
void BM_PaintStroke200Cells(benchmark::State& state)
{
    const level::LocatedGrid grid = level::locateGrid(levelText16());
    std::vector<level::CellPosition> stroke;
    for (std::size_t i = 0; i < kStroke; ++i) {
        stroke.push_back({i % kHeight, (i * 7) % kWidth});
    }
    for (auto _ : state) {
        std::vector<level::CellEdit> edits = level::paintCells(grid, stroke, 30, levelText16());
        benchmark::DoNotOptimize(edits.data());
    }
}
BENCHMARK(BM_PaintStroke200Cells)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
