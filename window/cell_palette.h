#pragma once

#include "cell_kind.h"

#include <QTextCharFormat>

// How the text area shows a cell of a grid: the background of its kind, with digits
// that stay readable on it (a contrast of at least 4.5 to 1). Kinds differ in lightness
// as well as in hue, so that they can be told apart without telling red from green,
// and the codes that do not belong in a field are marked by bold underlined red digits
// on white, not by colour alone.
namespace cell_palette {

// The format for a cell of code; an empty format (nothing to change) for free space.
// Formats of one kind and step are one shared object.
[[nodiscard]] const QTextCharFormat& formatFor(level::CellCode code);

} // namespace cell_palette
