#pragma once

#include "level/cells/cell_kind.h"

#include <span>
#include <string_view>

// The one table of the cell codes the game gives a meaning: the kinds, the hover
// meanings and the lines of the cell codes text all come from it.
namespace level {

// A run of codes of one kind that one line of the cell codes text explains.
struct CellCodeRow {
    int first;
    int last;
    CellKind kind;
    int firstStep; // the step of first within its kind; each next code is one step more
    // The line of the cell codes text that explains these codes, exactly as it stands there
    // (indented by a blank). Rows that share a line stand next to each other.
    std::string_view meaning;

    [[nodiscard]] constexpr bool holds(int code) const noexcept
    {
        return code >= first && code <= last;
    }
};

// Every row, in the order of the cell codes text, codes rising.
[[nodiscard]] std::span<const CellCodeRow> cellCodeTable() noexcept;

// The row that holds code, or null for a code without meaning.
[[nodiscard]] const CellCodeRow* findCellCode(int code) noexcept;

// The line of the cell codes text that explains code, or an empty view when that text
// names no meaning for it.
[[nodiscard]] std::string_view cellCodeMeaning(int code) noexcept;

} // namespace level
