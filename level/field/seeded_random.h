#pragma once

#include <cstdint>

// Random numbers that a seed repeats exactly on every machine: the scatter's layouts and the
// random mode's strokes are laid again from their seed. The standard library's distributions
// give different numbers in different implementations, so every draw is written out here.
namespace level {

// SplitMix64 (Steele, Lea and Flood, 2014; Java's SplittableRandom): each step adds
// 0x9E3779B97F4A7C15 to the state and gives the state mixed. Any 64-bit seed, 0 included,
// starts a sequence of its own; seed 0 gives 0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4, ...
class SeededRandom {
public:
    explicit constexpr SeededRandom(std::uint64_t seed) noexcept : m_state(seed) {}

    // The next 64 random bits.
    [[nodiscard]] std::uint64_t next() noexcept;

    // A number from 0 to bound - 1, each equally likely: a draw below 2^64 mod bound, which
    // would favour the low numbers, is drawn again. 0 where bound is 0.
    [[nodiscard]] std::uint64_t below(std::uint64_t bound) noexcept;

private:
    std::uint64_t m_state;
};

// SplitMix64's mix of value: 64 bits that change half their bits where one bit of value
// changes.
[[nodiscard]] std::uint64_t mixBits(std::uint64_t value) noexcept;

// The seed of sequence number `stream` of seed, mixBits(seed ^ mixBits(stream +
// 0x9E3779B97F4A7C15)) (mixBits(0) is 0). Each request of a scatter and each cell of a random
// stroke draws from its own.
[[nodiscard]] std::uint64_t streamSeed(std::uint64_t seed, std::uint64_t stream) noexcept;

} // namespace level
