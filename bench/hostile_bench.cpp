// Speed of the split and the join on the hostile pastes of tests/core/hostile_input_test.cpp,
// each beside a plain copy of the same text as the yardstick: every command reads its text
// a bounded number of times, so each should stay within a small multiple of the copy.

#include "bench/yardstick.h"
#include "level/commands/join.h"
#include "level/commands/split.h"
#include "testkit/hostile_texts.h"
#include "testkit/level_texts.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace testkit;

// Picks which of the two level commands runCommand times: Split calls splitLevel, Join calls
// joinLevel, both on the same text and sizes.
enum class Command { Split, Join };

// A paste as handed to a command: the text, with the width and height passed beside it to
// splitLevel or joinLevel.
struct Paste {
    std::string text;
    int width;
    int height;
};

// Each iteration runs the command once over the whole text; DoNotOptimize keeps the unused outcome
// from letting the compiler drop the call.
void runCommand(benchmark::State& state, const Paste& paste, Command command)
{
    for (auto _ : state) {
        auto outcome = command == Command::Split
                           ? level::splitLevel(paste.text, paste.width, paste.height)
                           : level::joinLevel(paste.text, paste.width, paste.height);
        benchmark::DoNotOptimize(outcome);
    }
    // Reports throughput as iterations times text size, the same measure the copy benchmarks
    // report, so the two can be set side by side. For example, 10 iterations over a 10 MB paste
    // report 100 MB processed. Both factors are converted to 64 bits before the multiply.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(paste.text.size()));
}

// The qualified call reaches the copyText declared at global scope, which takes the text itself.
// Unqualified, the name would find this Paste overload first.
void copyText(benchmark::State& state, const Paste& paste)
{
    ::copyText(state, paste.text);
}

// Each paste is a function-local static, so it is built on first use and kept for every later run.
// Its construction never falls inside a timed loop. Here 50 MB of page text comes before the
// array, so the command must get past it before reaching any cells.
const Paste& arrayAfterFiftyMegabytes()
{
    static const Paste paste{pageText(50 * kMegabyte) + arrayForm(mixedCells(kWidest, kHighest)),
                             kWidest, kHighest};
    return paste;
}

const Paste& gridAfterFiftyMegabytes()
{
    static const Paste paste{pageText(50 * kMegabyte) +
                                 gridForm(mixedCells(kWidest, kHighest), kWidest),
                             kWidest, kHighest};
    return paste;
}

// A single cell of ten million digits inside the array form, passed as 3 wide and 1 high.
const Paste& tenMegabyteDigitCell()
{
    static const Paste paste{"urr=array (2," + std::string(10 * kMegabyte, '5') + ",4,999)", 3, 1};
    return paste;
}

const Paste& tenMegabyteNumberCell()
{
    static const Paste paste{"02," + std::string(10 * kMegabyte, '5') + ",04,999", 3, 1};
    return paste;
}

// One number whose ten million leading zeros come before its 7.
const Paste& tenMegabytesOfZerosThenSeven()
{
    static const Paste paste{"02," + std::string(10 * kMegabyte, '0') + "7,04,999", 3, 1};
    return paste;
}

// Ten million commas with no number in them, passed with the widest and highest sizes.
const Paste& onlyCommas()
{
    static const Paste paste{std::string(10 * kMegabyte, ','), kWidest, kHighest};
    return paste;
}

const Paste& gridOfOnly999()
{
    static const Paste paste{gridForm(sameCells(kWidest, kHighest, "999"), kWidest), kWidest,
                             kHighest};
    return paste;
}

const Paste& arrayOf999Cells()
{
    static const Paste paste{arrayForm(markedCells("999", "2", "4")), kWidest, kHighest};
    return paste;
}

const Paste& arrayOfThreeDigitCells()
{
    static const Paste paste{arrayForm(threeDigitCells()), kWidest, kHighest};
    return paste;
}

const Paste& gridOfZeroPaddedCells()
{
    static const Paste paste{gridForm(zeroPaddedCells(), kWidest, Padding::AsWritten), kWidest,
                             kHighest};
    return paste;
}

// Each copy benchmark is the yardstick for the command benchmarks on the same paste that follow
// it. Pastes without a copy are compared against a copy of another paste of like size.
void BM_CopyArrayAfterFiftyMegabytes(benchmark::State& s)
{
    copyText(s, arrayAfterFiftyMegabytes());
}
void BM_SplitAfterFiftyMegabytes(benchmark::State& s)
{
    runCommand(s, arrayAfterFiftyMegabytes(), Command::Split);
}
void BM_CopyGridAfterFiftyMegabytes(benchmark::State& s)
{
    copyText(s, gridAfterFiftyMegabytes());
}
void BM_JoinAfterFiftyMegabytes(benchmark::State& s)
{
    runCommand(s, gridAfterFiftyMegabytes(), Command::Join);
}
void BM_CopyTenMegabyteCell(benchmark::State& s)
{
    copyText(s, tenMegabyteDigitCell());
}
void BM_SplitTenMegabyteCell(benchmark::State& s)
{
    runCommand(s, tenMegabyteDigitCell(), Command::Split);
}
void BM_JoinTenMegabyteNumber(benchmark::State& s)
{
    runCommand(s, tenMegabyteNumberCell(), Command::Join);
}
void BM_JoinTenMegabytesOfZerosThenSeven(benchmark::State& s)
{
    runCommand(s, tenMegabytesOfZerosThenSeven(), Command::Join);
}
void BM_CopyOnlyCommas(benchmark::State& s)
{
    copyText(s, onlyCommas());
}
void BM_SplitOnlyCommas(benchmark::State& s)
{
    runCommand(s, onlyCommas(), Command::Split);
}
void BM_JoinOnlyCommas(benchmark::State& s)
{
    runCommand(s, onlyCommas(), Command::Join);
}
void BM_JoinGridOfOnly999(benchmark::State& s)
{
    runCommand(s, gridOfOnly999(), Command::Join);
}
void BM_CopyArrayOf999Cells(benchmark::State& s)
{
    copyText(s, arrayOf999Cells());
}
void BM_SplitArrayOf999Cells(benchmark::State& s)
{
    runCommand(s, arrayOf999Cells(), Command::Split);
}
void BM_CopyThreeDigitCells(benchmark::State& s)
{
    copyText(s, arrayOfThreeDigitCells());
}
void BM_SplitThreeDigitCells(benchmark::State& s)
{
    runCommand(s, arrayOfThreeDigitCells(), Command::Split);
}
void BM_JoinZeroPaddedThreeDigitCells(benchmark::State& s)
{
    runCommand(s, gridOfZeroPaddedCells(), Command::Join);
}

} // namespace

// The megabyte pastes report in milliseconds.
BENCHMARK(BM_CopyArrayAfterFiftyMegabytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitAfterFiftyMegabytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyGridAfterFiftyMegabytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinAfterFiftyMegabytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyTenMegabyteCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitTenMegabyteCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinTenMegabyteNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinTenMegabytesOfZerosThenSeven)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyOnlyCommas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitOnlyCommas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinOnlyCommas)->Unit(benchmark::kMillisecond);
// From here on the pastes are level-sized, so they report in microseconds.
BENCHMARK(BM_JoinGridOfOnly999)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyArrayOf999Cells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitArrayOf999Cells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyThreeDigitCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitThreeDigitCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JoinZeroPaddedThreeDigitCells)->Unit(benchmark::kMicrosecond);

// Defines main, which runs every benchmark registered above.
BENCHMARK_MAIN();
