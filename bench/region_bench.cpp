// The region commands and the walls' shadows on the largest level (230 x 150), on a grid
// already located, as the map calls them: the edits only, without applying them.

#include "level/field/wall_shadows.h"
#include "level/grid/located_grid.h"
#include "level/region/block_move.h"
#include "level/region/block_text.h"
#include "level/region/cell_block.h"
#include "level/region/mirror.h"
#include "level/region/replace_code.h"
#include "testkit/level_texts.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;

// The varied largest level in grid form below a header, as the blank level writes it.
const std::u16string& levelText()
{
    static const std::u16string text = [] {
        const std::string ascii = "Field 230 x 150\r\n\r\n\r\n" +
                                  testkit::gridForm(testkit::fieldCodes(kWidth, kHeight), kWidth);
        return std::u16string(ascii.begin(), ascii.end());
    }();
    return text;
}

const level::LocatedGrid& levelGrid()
{
    static const level::LocatedGrid grid = level::locateGrid(levelText());
    return grid;
}

const level::CellArea kWholeField{{0, 0}, {kHeight - 1, kWidth - 1}};

void mirrorWholeField(benchmark::State& state, level::MirrorAxis axis)
{
    for (auto _ : state) {
        level::MirrorEdits mirrored =
            level::mirrorArea(levelGrid(), kWholeField, axis, levelText());
        benchmark::DoNotOptimize(mirrored.edits.data());
    }
}

void BM_MirrorWholeFieldX(benchmark::State& state)
{
    mirrorWholeField(state, level::MirrorAxis::LeftRight);
}
BENCHMARK(BM_MirrorWholeFieldX)->Unit(benchmark::kMillisecond);

void BM_MirrorWholeFieldY(benchmark::State& state)
{
    mirrorWholeField(state, level::MirrorAxis::TopBottom);
}
BENCHMARK(BM_MirrorWholeFieldY)->Unit(benchmark::kMillisecond);

// A 100 x 100 block of the field's own cells pasted 40 cells to the right of where they
// came from, so that most cells change.
void BM_PasteBlock100x100(benchmark::State& state)
{
    const level::CellBlock block =
        level::copyBlock(levelGrid(), {{20, 10}, {119, 109}}, levelText());
    for (auto _ : state) {
        std::vector<level::CellEdit> edits =
            level::pasteBlock(levelGrid(), block, {25, 50}, levelText());
        benchmark::DoNotOptimize(edits.data());
    }
}
BENCHMARK(BM_PasteBlock100x100)->Unit(benchmark::kMillisecond);

// Free space, the field's most common code, made a bush everywhere.
void BM_ReplaceWholeField(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<level::CellEdit> edits =
            level::replaceCode(levelGrid(), kWholeField, 1, 24, levelText());
        benchmark::DoNotOptimize(edits.data());
    }
}
BENCHMARK(BM_ReplaceWholeField)->Unit(benchmark::kMillisecond);

// One mouse move of a drag that moves a 50 x 50 selection.
void BM_Move50x50(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<level::CellEdit> edits =
            level::moveArea(levelGrid(), {{40, 60}, {89, 109}}, {7, -13}, levelText());
        benchmark::DoNotOptimize(edits.data());
    }
}
BENCHMARK(BM_Move50x50)->Unit(benchmark::kMillisecond);

// The whole field through the clipboard: written, then read back.
void BM_ClipboardWholeField(benchmark::State& state)
{
    const level::CellBlock block = level::copyBlock(levelGrid(), kWholeField, levelText());
    for (auto _ : state) {
        const std::string text = level::blockText(block);
        level::BlockReading reading =
            level::readBlockText(std::u16string(text.begin(), text.end()));
        benchmark::DoNotOptimize(reading.block->codes.data());
    }
}
BENCHMARK(BM_ClipboardWholeField)->Unit(benchmark::kMillisecond);

// «Тени стен» without a selection: every wall of the field by the rule.
void BM_WallShadowsWholeField(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<level::CellEdit> edits =
            level::setWallShadows(levelGrid(), std::nullopt, levelText());
        benchmark::DoNotOptimize(edits.data());
    }
}
BENCHMARK(BM_WallShadowsWholeField)->Unit(benchmark::kMillisecond);

// A stroke of 200 cells with the rule-wall brush, as the map asks for it on a mouse move:
// the edits of the whole stroke so far, from the text before it.
void BM_RuleWallStroke200(benchmark::State& state)
{
    std::vector<level::CellPosition> stroke;
    for (std::size_t column = 15; column < 215; ++column) {
        stroke.push_back({75, column});
    }
    for (auto _ : state) {
        std::vector<level::CellEdit> edits =
            level::paintRuleWalls(levelGrid(), stroke, levelText());
        benchmark::DoNotOptimize(edits.data());
    }
}
BENCHMARK(BM_RuleWallStroke200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
