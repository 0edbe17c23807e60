// Speed of the core commands on the largest level (230 x 150), alone and behind 20 MB of
// other text, against a plain copy of the same text as the yardstick.

#include "bench/yardstick.h"
#include "level/commands/blank_level.h"
#include "level/commands/join.h"
#include "level/commands/split.h"
#include "testkit/level_texts.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;
// Twenty MiB of other text is set before the level, so the commands must get past it to reach the
// level.
constexpr std::size_t kOtherTextSize = 20u << 20;

// A level with a varied mix of one- and two-digit codes, in array form.
std::string largestArray()
{
    // Every inner cell gets a code from 1 to 49, because (state >> 16) % 49 runs from 0 to 48; the
    // first and last cells are skipped here.
    std::vector<int> codes(kWidth * kHeight);
    unsigned state = 12345;
    for (std::size_t cell = 1; cell + 1 < codes.size(); ++cell) {
        state = state * 1103515245u + 12345u;
        codes[cell] = static_cast<int>(1 + (state >> 16) % 49);
    }
    // The two end cells get fixed codes 2 and 4 after the loop, which left them alone.
    codes.front() = 2;
    codes.back() = 4;
    return testkit::arrayForm(codes);
}

std::string otherText()
{
    std::string text;
    text.reserve(kOtherTextSize);
    // Whole lines are added until the size is reached, so the text can end up to one line past
    // kOtherTextSize.
    while (text.size() < kOtherTextSize) {
        text += "<p>Some other text of the game's page, 02 and 4,99 included.</p>\r\n";
    }
    return text;
}

const std::string& arrayText()
{
    // Each text is a function-local static, built once on first use and shared by every benchmark
    // in the process.
    static const std::string text = largestArray();
    return text;
}

const std::string& gridText()
{
    // The grid is the split of the same array, so Split and Join work on one level in opposite
    // directions.
    static const std::string text = level::splitLevel(arrayText(), kWidth, kHeight).text();
    return text;
}

const std::string& arrayAfterOtherText()
{
    static const std::string text = otherText() + arrayText();
    return text;
}

const std::string& gridAfterOtherText()
{
    static const std::string text = otherText() + gridText();
    return text;
}

template <typename Command>
void runCommand(benchmark::State& state, const std::string& text, Command command)
{
    for (auto _ : state) {
        level::Outcome outcome = command(text, kWidth, kHeight);
        // An unchanged outcome ends the benchmark with the command's message as its error, rather
        // than timing a run that did nothing.
        if (!outcome.isChanged()) {
            state.SkipWithError(outcome.message().text.c_str());
            return;
        }
        benchmark::DoNotOptimize(outcome.text().data());
    }
    // The bytes count the whole input on every iteration, so the throughput reads directly against
    // the matching copy benchmark.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_CopyArray(benchmark::State& state)
{
    copyText(state, arrayText());
}
void BM_CopyGrid(benchmark::State& state)
{
    copyText(state, gridText());
}
void BM_CopyArrayAfterOtherText(benchmark::State& state)
{
    copyText(state, arrayAfterOtherText());
}
void BM_CopyGridAfterOtherText(benchmark::State& state)
{
    copyText(state, gridAfterOtherText());
}

void BM_Split(benchmark::State& state)
{
    runCommand(state, arrayText(), level::splitLevel);
}
void BM_SplitAfterOtherText(benchmark::State& state)
{
    runCommand(state, arrayAfterOtherText(), level::splitLevel);
}
void BM_Join(benchmark::State& state)
{
    runCommand(state, gridText(), level::joinLevel);
}
void BM_JoinAfterOtherText(benchmark::State& state)
{
    runCommand(state, gridAfterOtherText(), level::joinLevel);
}

void BM_BlankLevel(benchmark::State& state)
{
    for (auto _ : state) {
        // The blank level is made from the two sizes alone and reads no input text.
        std::string text = level::blankLevel(kWidth, kHeight);
        benchmark::DoNotOptimize(text.data());
    }
}

} // namespace

// Each copy is registered just before the command on the same text, so the yardstick appears next
// to the cost.
BENCHMARK(BM_CopyArray)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Split)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Join)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlankLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyArrayAfterOtherText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitAfterOtherText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyGridAfterOtherText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JoinAfterOtherText)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
