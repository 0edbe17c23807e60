#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

// The yardstick every command is measured against: one plain copy of its input.
inline void copyText(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
