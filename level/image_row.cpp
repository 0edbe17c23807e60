/*
 * Builds the script function ins1() as one line: a head, one picture tag per cell of the width,
 * and a tail. It is appended after three empty lines and is followed by two more empty lines and a
 * line naming the width.
 */
#include "image_row.h"

#include "append_line.h"

#include <string_view>

namespace level {

void appendImageRow(std::string& text, int width)
{
    constexpr std::string_view head =
        "function ins1() {document.all.rr.insertAdjacentHTML ('beforeend','";
    constexpr std::string_view picture = "<img src=\"1.gif\" width=\"17\" Height=\"17\">";
    constexpr std::string_view tail = "<br>')}";

    std::string script;
    // A negative width reserves no picture space, and the loop below then appends no picture
    // either.
    script.reserve(head.size() + picture.size() * static_cast<std::size_t>(width > 0 ? width : 0) +
                   tail.size());
    script.append(head);
    for (int i = 0; i < width; ++i) {
        script.append(picture);
    }
    script.append(tail);

    appendLine(text, "");
    appendLine(text, "");
    appendLine(text, "");
    appendLine(text, script);
    appendLine(text, "");
    appendLine(text, "");
    appendLine(text, "Для игрового поля шириной " + std::to_string(width) + " клеток");
}

} // namespace level
