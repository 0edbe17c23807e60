/*
 * Appends a line to CR LF separated text, putting the line break after the line when text is empty
 * or ends in CR LF, otherwise before it.
 */
#include "level/append_line.h"

namespace level {

void appendLine(std::string& text, std::string_view line)
{
    if (text.empty() || text.ends_with(kLineBreak)) {
        text.reserve(text.size() + line.size() + kLineBreak.size());
        text.append(line);
        text.append(kLineBreak);
    } else {
        text.reserve(text.size() + kLineBreak.size() + line.size());
        text.append(kLineBreak);
        text.append(line);
    }
}

} // namespace level
