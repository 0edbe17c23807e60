#pragma once

#include <cstddef>
#include <span>
#include <vector>

// Which lines two versions of a text share, for merging them: lines as numbers, equal
// numbers for equal lines.
namespace level {

// Where a line has no partner.
inline constexpr std::size_t kUnmatched = static_cast<std::size_t>(-1);

// Beyond this many lines added and removed between the common head and tail, the part
// between them is taken for one change: a page rewritten wholesale merges as one block,
// and the search stays small.
inline constexpr std::size_t kMostLineEdits = 1000;

// For each line of before, the line of after it stays as, or kUnmatched where it was removed
// or changed: a longest common subsequence found by the shortest edit script (Myers), in
// increasing order. Time about (lines) x (edits), memory about edits squared / 2.
[[nodiscard]] std::vector<std::size_t> matchLines(std::span<const int> before,
                                                  std::span<const int> after);

} // namespace level
