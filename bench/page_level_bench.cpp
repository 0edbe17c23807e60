// What saving (the join, the last look before writing), resizing, the blank level in a
// page and previewing cost on the largest level (230 x 150) inside a page
// of 5 MB, in the form the text area holds it (UTF-16, each line break one U+2029).

#include "level/field/field_resize.h"
#include "level/grid/located_grid.h"
#include "level/page_level/blank_in_page.h"
#include "level/page_level/page_size_edits.h"
#include "level/page_level/save_guard.h"
#include "level/page_level/save_join.h"
#include "page/page_codec.h"
#include "page/preview_base.h"
#include "testkit/level_texts.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;
constexpr std::size_t kPageSize = 5u << 20;

std::u16string documentForm(const std::string& ascii)
{
    std::u16string text;
    text.reserve(ascii.size());
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        if (ascii[i] == '\r' && i + 1 < ascii.size() && ascii[i + 1] == '\n') {
            continue;
        }
        text.push_back(ascii[i] == '\n' ? u'\u2029' : static_cast<char16_t>(ascii[i]));
    }
    return text;
}

// Half of the page's other text before the level, half after it, with its sizes and ins1().
std::u16string pageAround(const std::string& level)
{
    std::string half;
    while (half.size() < (kPageSize - level.size()) / 2) {
        half += "<p>Some other text of the game's page: its script, styles and pictures.</p>\n";
    }
    std::u16string page = documentForm("<html><head><title>igra</title></head>\n"
                                       "<script>var poleLen=113; var poleVs=54;\n"
                                       "function ins1() {document.all.rr.insertAdjacentHTML "
                                       "('beforeend','<br>')}\n" +
                                       half + "urr=" + level + ";\n" + half);
    return page;
}

const std::string& gridOfTheLargestField()
{
    static const std::string grid = testkit::gridForm(testkit::fieldCodes(kWidth, kHeight), kWidth);
    return grid;
}

const std::u16string& pageWithGrid()
{
    static const std::u16string page = pageAround(gridOfTheLargestField());
    return page;
}

void BM_CopyPage(benchmark::State& state)
{
    for (auto _ : state) {
        std::u16string copy = pageWithGrid();
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_JoinForSave(benchmark::State& state)
{
    for (auto _ : state) {
        level::SaveJoin save = level::joinForSave(pageWithGrid(), kWidth, kHeight);
        if (save.result != level::SaveJoin::Result::Joined) {
            state.SkipWithError(save.message.text.c_str());
            return;
        }
        benchmark::DoNotOptimize(save.text.data());
    }
}

// The map's own text: line breaks as '\n'.
const std::u16string& gridAlone()
{
    static const std::u16string text = [] {
        std::u16string lines = documentForm(gridOfTheLargestField());
        std::replace(lines.begin(), lines.end(), u'\u2029', u'\n');
        return lines;
    }();
    return text;
}

void BM_ResizeLargestField(benchmark::State& state)
{
    const level::LocatedGrid grid = level::locateGrid(gridAlone());
    for (auto _ : state) {
        auto edit = level::resizeGrid(grid, gridAlone(), kWidth - 30, kHeight - 20,
                                      level::FieldAnchor::Centre);
        benchmark::DoNotOptimize(edit->after.data());
    }
}

void BM_LocateAndResizeLargestField(benchmark::State& state)
{
    for (auto _ : state) {
        const level::LocatedGrid grid = level::locateGrid(gridAlone());
        auto edit =
            level::resizeGrid(grid, gridAlone(), kWidth, kHeight, level::FieldAnchor::BottomRight);
        benchmark::DoNotOptimize(edit->after.data());
    }
}

void BM_PageSizeEdits(benchmark::State& state)
{
    for (auto _ : state) {
        level::PageSizeEdits edits = level::pageSizeEdits(pageWithGrid(), kWidth, kHeight);
        benchmark::DoNotOptimize(edits.edits.data());
    }
}

// What a save weighs before it writes over the page: the page's size in its format and the
// question (the game's settings looked for too), on the page as the join leaves it.
void BM_SaveQuestion(benchmark::State& state)
{
    static const std::u16string joined = level::joinForSave(pageWithGrid(), kWidth, kHeight).text;
    const page::PageFormat format{page::Encoding::Windows1251, false, page::LineBreak::CrLf};
    // The page on disk holds the game's settings, so that the text is searched for each.
    const level::GameSettings settings = level::gameSettingsIn(joined);
    for (auto _ : state) {
        const std::size_t bytes = page::encodedSize(joined, format);
        auto question = level::saveQuestion(
            {.text = joined, .bytes = bytes, .refusedJoin = {}},
            level::PageOnDisk{.bytes = bytes, .hasLevel = true, .settings = settings});
        benchmark::DoNotOptimize(question);
    }
}

// «Сгенерировать пустой» in a page holding the largest field as a grid, as the map reads it.
void BM_BlankLevelInPage(benchmark::State& state)
{
    static const std::u16string page = [] {
        std::u16string lines = pageWithGrid();
        std::replace(lines.begin(), lines.end(), u'\u2029', u'\n');
        return lines;
    }();
    for (auto _ : state) {
        auto blank = level::blankLevelInPage(page, kWidth, kHeight);
        benchmark::DoNotOptimize(blank);
    }
}

void BM_PreviewBase(benchmark::State& state)
{
    for (auto _ : state) {
        std::u16string copy = page::withPreviewBase(pageWithGrid(), u"/home/user/Игры/igra");
        benchmark::DoNotOptimize(copy.data());
    }
}

} // namespace

BENCHMARK(BM_CopyPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinForSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeLargestField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocateAndResizeLargestField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageSizeEdits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankLevelInPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewBase)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
