#pragma once

#include "level/region/cell_block.h"

#include <optional>
#include <string>
#include <string_view>

// A block on the system clipboard as grid rows, so that it pastes into the text area, a
// text editor or a spreadsheet, and comes back from any of them.
namespace level {

// One line per block row, each cell its code in grid form followed by a comma ("02,01,"),
// a kNoCell cell only its comma; every line ends in "\n". ASCII.
[[nodiscard]] std::string blockText(const CellBlock& block);

// A block read from the clipboard, or the status line's reason why there is none.
struct BlockReading {
    std::optional<CellBlock> block;
    std::string refusal; // UTF-8; empty when there is a block
};

// The most cells a clipboard block may span (its rows times its longest row): about three
// times the largest field.
inline constexpr std::size_t kMostBlockCells = kMostLocatedCells;

// Reads grid rows as any program may have kept them: lines broken by "\n", "\r\n" or "\r";
// cells of digits separated by commas, blanks and tabs around them, leading zeros, the last
// comma of a line there or not; rows of different lengths, a short row's missing cells
// being kNoCell. An empty cell between two commas is kNoCell. Blank lines before and after
// the rows are left out; one between rows is a row without cells. Refuses anything but
// digits, a code above 99, a text without a code, and a block of more than kMostBlockCells.
[[nodiscard]] BlockReading readBlockText(std::u16string_view text);

} // namespace level
