#pragma once

#include <string>
#include <string_view>

namespace level {

inline constexpr std::string_view kLineBreak = "\r\n";

// Adds line as a new last line of text, the way the text area's line list does:
// where text is empty or ends with CR LF, line and CR LF are added; otherwise CR LF
// and then line, with no line break after it. A CR LF inside line starts a further line.
void appendLine(std::string& text, std::string_view line);

} // namespace level
