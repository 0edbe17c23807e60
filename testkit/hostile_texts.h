#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Texts a user might paste that are hard on a converter: very large, binary, degenerate.
// Shared by the hostile input tests and their benchmark.
namespace testkit {

inline constexpr int kWidest = 230;
inline constexpr int kHighest = 150;
inline constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Other text of a web page, holding commas, digits, "4,99" and Cyrillic but no marker.
[[nodiscard]] std::string pageText(std::size_t size);

// The same number of cells as a level of width x height, every one the same text.
[[nodiscard]] std::vector<std::string> sameCells(int width, int height, const std::string& cell);

// The largest level's cells all cell, but the first and the last, which the level's
// markers fix.
[[nodiscard]] std::vector<std::string>
markedCells(const std::string& cell, const std::string& first, const std::string& last);

// The largest level with every cell of three digits, but the first, which the array start
// marker fixes at 2; the last, 114, ends in 4 so that the array end marker is found.
[[nodiscard]] std::vector<std::string> threeDigitCells();

// The cells of the largest level written with three digits, "007" and the like, but the
// last, which the grid end marker fixes at "04". The first, "002", holds the grid start "02,".
[[nodiscard]] std::vector<std::string> zeroPaddedCells();

} // namespace testkit
