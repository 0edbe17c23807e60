/*
 * Draws SplitMix64 numbers from a 64-bit state and derives one seed per stream, so a layout
 * repeats from its seed.
 */
#include "level/field/seeded_random.h"

namespace level {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15;

} // namespace

std::uint64_t mixBits(std::uint64_t value) noexcept
{
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EB;
    return value ^ (value >> 31U);
}

std::uint64_t SeededRandom::next() noexcept
{
    m_state += kGoldenGamma;
    return mixBits(m_state);
}

std::uint64_t SeededRandom::below(std::uint64_t bound) noexcept
{
    if (bound == 0) {
        return 0;
    }
    // 2^64 mod bound, computed in 64 bits.
    const std::uint64_t threshold = (0 - bound) % bound;
    // Draws below 2^64 mod bound are drawn again. For bound 3 that value is 1, so only 0 is
    // redrawn, and the 2^64 - 1 draws left divide evenly by 3.
    for (;;) {
        const std::uint64_t draw = next();
        if (draw >= threshold) {
            return draw % bound;
        }
    }
}

std::uint64_t streamSeed(std::uint64_t seed, std::uint64_t stream) noexcept
{
    return mixBits(seed ^ mixBits(stream + kGoldenGamma));
}

} // namespace level
