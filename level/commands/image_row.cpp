/*
 * Builds the ins1() script line from its head, one picture tag per cell of the width, and its
 * tail. It appends that line to a text with three empty lines before it and two empty lines plus
 * the width line after it.
 */
#include "level/commands/image_row.h"

#include "level/append_line.h"

namespace level {

std::string imageRowScript(int width)
{
    std::string script;
    // The reserve treats a negative width as zero, matching the loop, which then writes no
    // picture.
    script.reserve(image_row::kHead.size() +
                   image_row::kPicture.size() * static_cast<std::size_t>(width > 0 ? width : 0) +
                   image_row::kTail.size());
    script.append(image_row::kHead);
    for (int i = 0; i < width; ++i) {
        script.append(image_row::kPicture);
    }
    script.append(image_row::kTail);
    return script;
}

std::string imageRowWidthLine(int width)
{
    return "Для игрового поля шириной " + std::to_string(width) + " клеток";
}

void appendImageRow(std::string& text, int width)
{
    appendLine(text, "");
    appendLine(text, "");
    appendLine(text, "");
    appendLine(text, imageRowScript(width));
    appendLine(text, "");
    appendLine(text, "");
    appendLine(text, imageRowWidthLine(width));
}

} // namespace level
