#pragma once

#include <string_view>

// What a cell code stands for in the game, as the cell codes text explains it.
namespace level {

// The table of level/cells/cell_codes.h gives each code its kind.
enum class CellKind {
    FreeSpace,
    Wall,
    BigStone, // one code per quarter
    SmallStone,
    Water, // the higher the code, the less water
    Bush,  // the lower the code, the denser
    Dung,
    Burrow,
    DeadLittleBug,
    BigBug,        // one code facing up, one facing down
    NotToBePlaced, // pictures that only the game itself puts into a field
    NoMeaning,     // any number the game gives no meaning
};

struct CellCode {
    CellKind kind;
    // The code's step within its kind, 0 for its lowest code and one more for each next
    // code: the water from most to least, the bush from densest to sparsest.
    int step;

    friend bool operator==(const CellCode&, const CellCode&) = default;
};

// The kind of a cell code; a number the game gives no meaning has NoMeaning.
[[nodiscard]] CellCode classifyCellCode(int code) noexcept;

} // namespace level
