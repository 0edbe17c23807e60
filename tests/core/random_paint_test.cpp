/*
 * Checks seeded random painting of level cells. SeededRandom gives a fixed 64-bit sequence and
 * bounded draws from it. randomCodes and randomCodeAt pick a code for cells out of a list of codes
 * with weights, and randomPaintRefusal says why a list cannot be painted. A cell's code depends
 * only on the list, the seed and the cell's position, so a stroke's order, a repeated stroke and
 * the single-cell preview agree. Whenever a refusal message exists, randomCodes returns no cells
 * and randomCodeAt returns kNoCell.
 */
#include "level/check/check_messages.h"
#include "level/field/random_paint.h"
#include "level/field/scatter_messages.h"
#include "level/field/seeded_random.h"
#include "level/grid/no_cell.h"
#include "tests/core/case_name.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

using level::CellPosition;
using level::WeightedCode;

namespace {

namespace text = level::scatter_messages;

// The top of the seed range, used to check that it has its own sequence and gives its own layout.
constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint64_t>::max();

// SplitMix64's published outputs: the layouts of a seed are the same on every machine only
// while these are.
TEST(SeededRandom, GivesSplitMix64sNumbers)
{
    // Outputs pinned for seed 0 and the largest seed. Any change to next() changes every layout
    // drawn from a seed.
    level::SeededRandom zero(0);
    EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFU);
    EXPECT_EQ(zero.next(), 0x6E789E6AA1B965F4U);
    EXPECT_EQ(zero.next(), 0x06C45D188009454FU);
    level::SeededRandom largest(kLargestSeed);
    EXPECT_EQ(largest.next(), 0xE4D971771B652C20U);
}

TEST(SeededRandom, DrawsBelowItsBound)
{
    level::SeededRandom random(99);
    // A bound of 0 or 1 leaves nothing to choose from, and both give 0.
    EXPECT_EQ(random.below(0), 0U);
    EXPECT_EQ(random.below(1), 0U);
    std::vector<int> seen(7, 0);
    // 7000 draws over 7 values put about 1000 on each. A minimum above 800 catches a value that is
    // drawn markedly less often than the others.
    for (int draw = 0; draw < 7000; ++draw) {
        const std::uint64_t value = random.below(7);
        ASSERT_LT(value, 7U);
        ++seen[value];
    }
    EXPECT_GT(*std::min_element(seen.begin(), seen.end()), 800) << "each about 1000";
    // A bound just over half of 2^64 throws back almost half the draws, and still ends.
    const std::uint64_t half = (std::uint64_t{1} << 63U) + 1;
    // The draw must still land below the bound even though about half the raw numbers fall outside
    // it.
    EXPECT_LT(random.below(half), half);
}

// A stroke of 50 cells, as in a brush over a row: the codes of the designer's bushes.
std::vector<CellPosition> strokeOf(std::size_t cells)
{
    std::vector<CellPosition> stroke;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        // Rows of 40 cells starting at row 3, column 2. For example, cell 45 lies at row 3 + 45 /
        // 40 = 4 and column 2 + 45 % 40 = 7.
        stroke.push_back({3 + cell / 40, 2 + cell % 40});
    }
    return stroke;
}

// Weights 1, 1 and 2 add up to 4, so code 26 is expected on half the cells and 24 and 25 on a
// quarter each.
const std::vector<WeightedCode> kBushes = {{24, 1}, {25, 1}, {26, 2}};

TEST(RandomPaint, PaintsOnlyTheChosenCodes)
{
    const std::vector<CellPosition> stroke = strokeOf(50);
    // One PlacedCode per stroke cell, in the stroke's own order, with the position copied from the
    // stroke.
    const std::vector<level::PlacedCode> painted = level::randomCodes(kBushes, 5, stroke);
    ASSERT_EQ(painted.size(), stroke.size());
    for (std::size_t cell = 0; cell < stroke.size(); ++cell) {
        EXPECT_EQ(painted[cell].position, stroke[cell]);
        EXPECT_TRUE(painted[cell].code >= 24 && painted[cell].code <= 26) << painted[cell].code;
    }
}

TEST(RandomPaint, EachCodeAsOftenAsItsWeight)
{
    std::map<int, int> count;
    // 20000 cells make 500 rows of 40. The expected counts are 5000, 5000 and 10000, and a
    // tolerance of 400 is 2% of the cells.
    for (const level::PlacedCode& cell : level::randomCodes(kBushes, 17, strokeOf(20000))) {
        ++count[cell.code];
    }
    // A quarter, a quarter and a half, within a few hundredths.
    EXPECT_NEAR(count[24], 5000, 400);
    EXPECT_NEAR(count[25], 5000, 400);
    EXPECT_NEAR(count[26], 10000, 400);
}

// A cell's code hangs on the seed and the cell: the order a stroke passes the cells in, a
// second pass, and the cursor's preview give it the same.
TEST(RandomPaint, ACellsCodeIsTheSameInAnyOrder)
{
    std::vector<CellPosition> stroke = strokeOf(200);
    const std::vector<level::PlacedCode> forward = level::randomCodes(kBushes, 8, stroke);
    std::reverse(stroke.begin(), stroke.end());
    // The reversed stroke's result is reversed back, so each position is compared with its own
    // result from the forward pass.
    std::vector<level::PlacedCode> backward = level::randomCodes(kBushes, 8, stroke);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(forward, backward);
    for (const level::PlacedCode& cell : forward) {
        // The one-cell query used for the preview must name the code the stroke painted at that
        // position.
        EXPECT_EQ(level::randomCodeAt(kBushes, 8, cell.position), cell.code);
    }
}

TEST(RandomPaint, AnotherSeedPaintsAnotherStroke)
{
    const std::vector<CellPosition> stroke = strokeOf(50);
    // Neighbouring seeds, and the two ends of the seed range, must give different layouts for the
    // same 50 cells.
    EXPECT_NE(level::randomCodes(kBushes, 0, stroke), level::randomCodes(kBushes, 1, stroke));
    EXPECT_NE(level::randomCodes(kBushes, kLargestSeed, stroke),
              level::randomCodes(kBushes, 0, stroke));
}

struct RandomRefusalCase {
    const char* name;
    std::vector<WeightedCode> codes;
    // An empty optional means the list is accepted and paints.
    std::optional<std::string> message;

    friend void PrintTo(const RandomRefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RandomPaintRefusalTest : public testing::TestWithParam<RandomRefusalCase> {};

TEST_P(RandomPaintRefusalTest, PaintsNothingAndSaysWhy)
{
    const RandomRefusalCase& c = GetParam();
    EXPECT_EQ(level::randomPaintRefusal(c.codes), c.message);
    const std::vector<level::PlacedCode> painted = level::randomCodes(c.codes, 3, strokeOf(50));
    EXPECT_EQ(painted.empty(), c.message.has_value());
    // Position {1, 1} is not in the stroke; any position must give kNoCell once the list is
    // refused.
    EXPECT_EQ(level::randomCodeAt(c.codes, 3, {1, 1}) == level::kNoCell, c.message.has_value());
}

// A weight of 0 or below is refused with both the code and its weight in the message. Two weights
// of INT_MAX are accepted even though their sum exceeds int. Free space and wall codes paint. A
// part of a multi-cell picture (8 of the big stone, 12 opening the big puddle), the big bug 69, a
// code the game makes (40), and 123, which is above 99, are each refused with their own message.
INSTANTIATE_TEST_SUITE_P(
    Weights, RandomPaintRefusalTest,
    testing::Values(
        RandomRefusalCase{"NoCodeChosen", {}, text::noCodeChosen()},
        RandomRefusalCase{"WeightZero", {{24, 1}, {25, 0}}, text::weightBelowOne(25, 0)},
        RandomRefusalCase{"NegativeWeight", {{24, -3}}, text::weightBelowOne(24, -3)},
        RandomRefusalCase{
            "LargestWeights",
            {{24, std::numeric_limits<int>::max()}, {25, std::numeric_limits<int>::max()}},
            std::nullopt},
        RandomRefusalCase{
            "FreeSpaceAndWallsPaint", {{1, 3}, {2, 1}, {6, 1}, {20, 1}}, std::nullopt},
        RandomRefusalCase{"AQuarterOfAPicture",
                          {{24, 1}, {8, 1}},
                          text::pictureNotRandom(8, level::check_messages::kBigStone)},
        RandomRefusalCase{"APicturesFirstCode",
                          {{12, 1}},
                          text::pictureNotRandom(12, level::check_messages::kBigPuddleOne)},
        RandomRefusalCase{"TheBigBug", {{69, 1}}, text::bigBugNotRandom(69)},
        RandomRefusalCase{"ALiveBug", {{40, 1}}, level::check_messages::codeTheGameMakes(40)},
        RandomRefusalCase{"Over99", {{123, 1}}, text::notACellCode(123)}),
    caseName);

} // namespace
