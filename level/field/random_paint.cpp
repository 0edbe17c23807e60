/*
 * Picks a random code for each painted cell. randomPaintRefusal checks the code list and weightsOf
 * sums the weights. codeFor seeds a generator from the stroke's seed and the cell's position and
 * walks the weights in list order until one holds the draw. randomCodeAt serves one cell and
 * randomCodes a list of cells; both pick nothing when the list is refused.
 */
#include "level/field/random_paint.h"

#include "level/field/scatter_codes.h"
#include "level/field/scatter_messages.h"
#include "level/field/seeded_random.h"
#include "level/grid/no_cell.h"

namespace level {
namespace {

constexpr unsigned kColumnBits = 32;

std::uint64_t weightsOf(std::span<const WeightedCode> codes) noexcept
{
    std::uint64_t sum = 0;
    for (const WeightedCode& code : codes) {
        sum += static_cast<std::uint64_t>(code.weight);
    }
    return sum;
}

// The code of cell, codes accepted and their weights summing to weights.
int codeFor(std::span<const WeightedCode> codes, std::uint64_t weights, std::uint64_t seed,
            CellPosition cell) noexcept
{
    // The row goes in the high 32 bits and the column in the low ones, so different cells get
    // different streams while the column fits in 32 bits.
    const std::uint64_t stream = (static_cast<std::uint64_t>(cell.row) << kColumnBits) ^
                                 static_cast<std::uint64_t>(cell.column);
    std::uint64_t draw = SeededRandom(streamSeed(seed, stream)).below(weights);
    // With weights 2 and 1 the sum is 3: draws 0 and 1 give the first code, and draw 2 becomes 0
    // after subtracting 2 and gives the second.
    for (const WeightedCode& code : codes) {
        const auto weight = static_cast<std::uint64_t>(code.weight);
        if (draw < weight) {
            return code.code;
        }
        draw -= weight;
    }
    return kNoCell; // not reached: the draw is below the sum
}

} // namespace

std::optional<std::string> randomPaintRefusal(std::span<const WeightedCode> codes)
{
    if (codes.empty()) {
        return scatter_messages::noCodeChosen();
    }
    for (const WeightedCode& code : codes) {
        if (auto refusal = randomCodeRefusal(code.code)) {
            return refusal;
        }
        // Checking for weights below 1 here keeps the sum positive, so the later draw has a range
        // to fall in.
        if (code.weight < 1) {
            return scatter_messages::weightBelowOne(code.code, code.weight);
        }
    }
    return std::nullopt;
}

int randomCodeAt(std::span<const WeightedCode> codes, std::uint64_t seed, CellPosition cell)
{
    // Each entry point checks the list itself, so an unchecked list yields kNoCell instead of a
    // draw.
    if (randomPaintRefusal(codes)) {
        return kNoCell;
    }
    return codeFor(codes, weightsOf(codes), seed, cell);
}

std::vector<PlacedCode> randomCodes(std::span<const WeightedCode> codes, std::uint64_t seed,
                                    std::span<const CellPosition> cells)
{
    std::vector<PlacedCode> placed;
    if (randomPaintRefusal(codes)) {
        return placed;
    }
    // The sum is taken once for all the cells of the stroke.
    const std::uint64_t weights = weightsOf(codes);
    placed.reserve(cells.size());
    for (const CellPosition& cell : cells) {
        placed.push_back({cell, codeFor(codes, weights, seed, cell)});
    }
    return placed;
}

} // namespace level
