#pragma once

#include "level/cells/cell_codes.h" // cellCodeMeaning, for the hover meanings

#include <string>
#include <string_view>

// The two fixed Russian reference texts the editor appends to its text area.
namespace level {

// Appends the meanings of the cell codes, line by line.
void appendCellCodesText(std::string& text);

// Appends the instructions for carrying a level between the game's page and the editor.
void appendHelpText(std::string& text);

} // namespace level
