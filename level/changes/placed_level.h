#pragma once

#include "level/text_span.h"
#include "page/field_sizes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A text's level with where it stands in the text, for merging two versions of a page: the
// grid or the array, its span, and each cell's digits.
namespace level {

enum class LevelForm : unsigned char { Grid, Array };

struct PlacedLevel {
    LevelForm form = LevelForm::Grid;
    // Grid: from the first cell's digits through the last row's "999" (or its last comma
    // where the row has none); array: from "urr=array (" through its ")". What stands before
    // and after on those lines is the same in both forms: the split keeps it.
    TextSpan span;
    std::size_t width = 0;  // the longest row's cells
    std::size_t height = 0; // rows
    // Row by row, width a row: each cell's digits without leading zeros ("007" is "7", "00"
    // is "0"); empty where a short row lacks the cell.
    std::vector<std::u16string> cells;
    // Grid only, as cells: where each cell's digits stand in the text; length 0 where none.
    std::vector<TextSpan> digits;

    [[nodiscard]] page::FieldSizes sizes() const noexcept
    {
        return {static_cast<int>(width), static_cast<int>(height)};
    }
};

// The level of text (UTF-16, lines ended by U+2029 or '\n') as the editor reads it: its first
// grid; where it holds none, its level's array (levelArray) split at the text's own poleLen
// x poleVs, or else at sizes. None where it holds neither, or the split refuses the array.
[[nodiscard]] std::optional<PlacedLevel> placedLevel(std::u16string_view text,
                                                     page::FieldSizes sizes);

// cells (as PlacedLevel holds them, width a row) written in form: a grid as the split writes
// it (two digits at least, a comma after each, rowBreak between rows, "999" after the last)
// or an array as the join writes it ("urr=array (2,…,4,999)"); a cell a row lacks is left
// out.
[[nodiscard]] std::u16string writtenLevel(LevelForm form, const std::vector<std::u16string>& cells,
                                          std::size_t width, std::u16string_view rowBreak);

} // namespace level
