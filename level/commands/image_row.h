#pragma once

#include <string>
#include <string_view>

namespace level {

// The pieces of the game's script function ins1() as the image row command writes it: the
// head, one picture per cell of a row, and the tail.
namespace image_row {
inline constexpr std::string_view kHead =
    "function ins1() {document.all.rr.insertAdjacentHTML ('beforeend','";
inline constexpr std::string_view kPicture = "<img src=\"1.gif\" width=\"17\" Height=\"17\">";
inline constexpr std::string_view kTail = "<br>')}";
} // namespace image_row

// The one line of script: ins1() drawing a row of width pictures.
[[nodiscard]] std::string imageRowScript(int width);

// The line that names the width the script is for, «Для игрового поля шириной 60 клеток».
[[nodiscard]] std::string imageRowWidthLine(int width);

// Appends to text the game's script function ins1(), which draws one row of a field
// of the given width as pictures, followed by a line naming that width.
void appendImageRow(std::string& text, int width);

} // namespace level
