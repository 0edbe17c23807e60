#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The texts of a level as the game's page and the editor write them, built from a list of
// cells, for tests, benchmarks and fuzz targets. The kit only writes texts: it knows
// nothing of the commands that read them, so what it writes is an independent answer.
namespace testkit {

inline constexpr std::string_view kCrLf = "\r\n";

// "urr=array (" then every cell followed by ",", then "999)".
[[nodiscard]] std::string arrayForm(std::span<const std::string> cells);
[[nodiscard]] std::string arrayForm(std::span<const int> codes);

enum class Padding { TwoDigits, AsWritten };

// Rows of width cells, every cell followed by ",", lineBreak between rows, then "999".
// With Padding::TwoDigits a one-character cell gets a "0" before it, as the grid form has it.
[[nodiscard]] std::string gridForm(std::span<const std::string> cells, int width,
                                   Padding padding = Padding::TwoDigits,
                                   std::string_view lineBreak = kCrLf);
[[nodiscard]] std::string gridForm(std::span<const std::string_view> cells, int width,
                                   Padding padding = Padding::TwoDigits,
                                   std::string_view lineBreak = kCrLf);
[[nodiscard]] std::string gridForm(std::span<const int> codes, int width,
                                   std::string_view lineBreak = kCrLf);

// The codes in decimal, without leading zeros.
[[nodiscard]] std::vector<std::string> cellsOf(std::span<const int> codes);

// The lines of text split at every lineBreak; a text ending with a break ends with an
// empty line.
[[nodiscard]] std::vector<std::string> linesOf(std::string_view text,
                                               std::string_view lineBreak = kCrLf);

// A varied field of width x height (at least 10 x 8): every row a wall 2 first and a
// wall 4 last, walls along the top and bottom, and stones, water, bushes, burrows and the
// big bug inside.
[[nodiscard]] std::vector<int> fieldCodes(int width, int height);

// A blank field of width x height (at least 2 wide): every row a wall 2, free cells 1 and
// a wall 4.
[[nodiscard]] std::vector<int> blankCodes(int width, int height);

// The game's script function ins1() drawing a row of width pictures, on one line, as the
// image row command writes it.
[[nodiscard]] std::string ins1Drawing(int width);

// The cells of a level of width x height: "2" first, "4" last and a varied mix of codes
// 0..99 between, written as the array form has them.
[[nodiscard]] std::vector<std::string> mixedCells(int width, int height);

} // namespace testkit
