#pragma once

#include <string_view>

// What a cell code stands for in the game, as the cell codes text explains it.
namespace level {

enum class CellKind {
    FreeSpace,     // 1
    Wall,          // 2 to 6
    BigStone,      // 7 to 10, one code per quarter
    SmallStone,    // 11
    Water,         // 12 to 23; the higher the code, the less water
    Bush,          // 24 to 26; the lower the code, the denser
    Dung,          // 27 to 29
    Burrow,        // 30
    DeadLittleBug, // 45 to 48
    BigBug,        // 49 facing up, 69 facing down
    NotToBePlaced, // 31 to 44: pictures that only the game itself puts into a field
    NoMeaning,     // 0, 50 to 68, 70 to 99 and any other number
};

struct CellCode {
    CellKind kind;
    // The code's step within its kind, 0 for its lowest code: the water from 0 (12, most
    // water) to 11 (23, least), the bush from 0 (24, densest) to 2 (26).
    int step;

    friend bool operator==(const CellCode&, const CellCode&) = default;
};

// The kind of a cell code; a number the game gives no meaning has NoMeaning.
[[nodiscard]] CellCode classifyCellCode(int code) noexcept;

} // namespace level
