#include "level/commands/blank_level.h"

#include "level/append_line.h"
#include "level/markers.h"

namespace level {

std::string blankLevel(int width, int height)
{
    std::string row = "02,";
    for (int i = 0; i < width - 2; ++i) {
        row.append("01,");
    }
    row.append("04,");

    std::string text;
    const std::size_t rows = height > 0 ? static_cast<std::size_t>(height) : 1;
    text.reserve(64 + rows * (row.size() + kLineBreak.size()) + markers::kEndOfField.size());
    appendLine(text, "Игровое поле " + std::to_string(width) + " x " + std::to_string(height));
    appendLine(text, "");
    appendLine(text, "");
    for (int i = 0; i < height - 1; ++i) {
        appendLine(text, row);
    }
    row.append(markers::kEndOfField);
    appendLine(text, row);
    return text;
}

} // namespace level
