/*
 * Exercises CellReader, which walks a comma-separated body cell by cell, and the digit rules of
 * parseInt32. The reader test drives the two calls in a fixed order: nextDigits() first, and
 * next() only when it gives nothing, until next() has no cell. rest() then holds what follows the
 * last comma.
 */
#include "level/commands/cell_number.h"
#include "level/commands/cell_reader.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// body is the text handed to CellReader; rest is what rest() must give once the loop stops.
struct ReaderCase {
    const char* name;
    std::string body;
    // What the split reads: "d:" and the digits that nextDigits() gave, or "c:" and the
    // cell that next() cut after nextDigits() refused it.
    std::vector<std::string> cells;
    std::string rest;

    friend void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }
};

class CellReaderTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(CellReaderTest, TakesDigitsUpToTheCommaAndLeavesAnyOtherCellToNext)
{
    const ReaderCase& c = GetParam();
    level::CellReader reader(c.body);
    std::vector<std::string> cells;
    // An empty cell and a refused cell both make nextDigits() return empty, so next() tells them
    // apart. It gives an empty view for ",," and nullopt only when no comma is left.
    for (;;) {
        const std::string_view digits = reader.nextDigits();
        if (!digits.empty()) {
            cells.push_back("d:" + std::string(digits));
            continue;
        }
        const std::optional<std::string_view> cell = reader.next();
        if (!cell) {
            break;
        }
        cells.push_back("c:" + std::string(*cell));
    }
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(reader.rest(), c.rest);
}

// Twenty characters each, so a cell longer than any 32-bit number's decimal digits still passes
// whole through nextDigits() or next().
const std::string kLongDigits(20, '7');
const std::string kLongText(20, 'a');

// A cell with a blank or a letter is left for next(). A field after the last comma, digits or not,
// stays in rest() unread.
INSTANTIATE_TEST_SUITE_P(
    Bodies, CellReaderTest,
    testing::Values(
        ReaderCase{"one_two_and_three_digits", "1,22,333,", {"d:1", "d:22", "d:333"}, ""},
        ReaderCase{"end_of_field_left", "5,4,999", {"d:5", "d:4"}, "999"},
        ReaderCase{"empty_cell", "01,,2,", {"d:01", "c:", "d:2"}, ""},
        ReaderCase{"letter_inside", "1,a2,3", {"d:1", "c:a2"}, "3"},
        ReaderCase{"digit_then_blank", "1 ,2,", {"c:1 ", "d:2"}, ""},
        ReaderCase{"no_comma", "12", {}, "12"}, ReaderCase{"empty_body", "", {}, ""},
        ReaderCase{"digits_without_their_comma", "1,23", {"d:1"}, "23"},
        ReaderCase{"long_digit_cell", kLongDigits + ",1,", {"d:" + kLongDigits, "d:1"}, ""},
        ReaderCase{"long_other_cell", kLongText + ",1,", {"c:" + kLongText, "d:1"}, ""},
        ReaderCase{"long_cell_without_comma", "1," + kLongText, {"d:1"}, kLongText}));

struct NumberCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> expected;

    friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
};

class ParseInt32DigitsTest : public testing::TestWithParam<NumberCase> {};

// The digits after the sign and the prefix are read whole; no second sign, prefix or
// blank may stand among them, and they must fit 32 bits before any range check.
TEST_P(ParseInt32DigitsTest, ReadsOnlyPlainDigitsAfterTheSignAndPrefix)
{
    EXPECT_EQ(level::parseInt32(GetParam().text), GetParam().expected);
}

// Decimal gets no 32-bit wrap: 4294967295 fits 32 bits unsigned but is still refused, while hex
// 0xffffffff reads as -1.
INSTANTIATE_TEST_SUITE_P(
    Digits, ParseInt32DigitsTest,
    testing::Values(NumberCase{"sign_after_hex_prefix", "$-5", std::nullopt},
                    NumberCase{"plus_after_hex_prefix", "0x+5", std::nullopt},
                    NumberCase{"second_hex_prefix", "x0x5", std::nullopt},
                    NumberCase{"blank_after_hex_prefix", "$ 5", std::nullopt},
                    NumberCase{"unsigned_32_bit_maximum", "4294967295", std::nullopt},
                    NumberCase{"minus_unsigned_32_bit_maximum", "-4294967295", std::nullopt},
                    NumberCase{"just_over_32_bits", "4294967296", std::nullopt},
                    NumberCase{"hex_32_bit_maximum", "0xffffffff", -1},
                    NumberCase{"hex_many_leading_zeros", "$00000000000000000001", 1},
                    NumberCase{"decimal_just_within_minimum", "-2147483647", -2147483647}));

} // namespace
