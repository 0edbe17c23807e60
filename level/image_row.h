#pragma once

#include <string>

namespace level {

// Appends to text the game's script function ins1(), which draws one row of a field
// of the given width as pictures, followed by a line naming that width.
void appendImageRow(std::string& text, int width);

} // namespace level
