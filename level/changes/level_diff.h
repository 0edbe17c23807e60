#pragma once

#include "level/changes/level_codes.h"

#include <string>
#include <string_view>

namespace level {

// What the command line's comparison of two levels prints, and its verdict.
struct LevelDiff {
    bool differ = false;
    // UTF-8, each line ending in '\n': one line a changed cell, "NEW:ROW:COL: note: 01 -> 30"
    // (row and column 1-based, codes in two digits at least, "--" for a cell a row lacks, "?"
    // for digits no int holds), then «Изменено клеток: N»; where the sizes differ, only one
    // line with both sizes.
    std::string lines;

    // 0 where the levels are the same, 1 where they differ.
    [[nodiscard]] int exitStatus() const noexcept { return differ ? 1 : 0; }
};

// The changes from before to after; newFile names the second file in the lines.
[[nodiscard]] LevelDiff diffLevels(std::string_view newFile, const LevelCodes& before,
                                   const LevelCodes& after);

} // namespace level
