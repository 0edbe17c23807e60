#pragma once

#include "level/commands/outcome.h"

#include <string>
#include <string_view>

// What a save writes in place of the text area's text: the game reads a level only in
// array form, so a level in grid form is joined on the way to the disk.
namespace level {

struct SaveJoin {
    enum class Result {
        NoGrid,  // no level in grid form: the text is written as it stands
        Joined,  // text is the text with the level joined
        Refused, // the join refused the grid: message says why, nothing was joined
    };
    Result result = Result::NoGrid;
    std::u16string text;
    Message message{MessageKind::Warning, {}};
};

// text is the text area's text as its document holds it (each line break one U+2029, as
// QTextDocument::toRawText() gives it; a '\n' is a line break too). Where it holds a grid
// (locateGrid), gives exactly the text «Склеить» makes of it, line breaks outside the
// joined level kept as they stand, or the join's own message. A level still in grid form
// after the joined one is refused too: the file would carry it as a grid.
[[nodiscard]] SaveJoin joinForSave(std::u16string_view text, int width, int height);

} // namespace level
