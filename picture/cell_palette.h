#pragma once

#include "level/cells/cell_kind.h"

#include <QColor>
#include <QTextCharFormat>

// How the text area shows a cell of a grid: the background of its kind, with digits
// that stay readable on it (a contrast of at least 4.5 to 1). Kinds differ in lightness
// as well as in hue, so that they can be told apart without telling red from green,
// and the codes that do not belong in a field are marked by bold underlined red digits
// on white, not by colour alone.
namespace cell_palette {

// The whole look of a cell of code: background, digits and font; an empty format
// (nothing to change) for free space. Formats of one kind and step are one shared object.
[[nodiscard]] const QTextCharFormat& formatFor(level::CellCode code);

// The background of a cell of code; an invalid colour for free space, which stays plain.
[[nodiscard]] QColor backgroundFor(level::CellCode code);

// The look of the digits where they differ from the text area's (light digits on dark
// backgrounds, the marked codes); an empty format for the rest.
[[nodiscard]] const QTextCharFormat& digitsFormatFor(level::CellCode code);

// Whether digits of the colour digits stay readable (a contrast of at least 4.5 to 1) on
// the background of every kind whose digits keep the text area's own colour.
[[nodiscard]] bool ownDigitsReadable(const QColor& digits);

} // namespace cell_palette
