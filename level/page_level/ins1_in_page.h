#pragma once

#include "level/grid/cell_edits.h"
#include "level/page_level/ins1_form.h"

#include <string>
#include <string_view>

namespace level {

// «Сгенерировать теги img» with the game's page in the text area.
struct Ins1InPage {
    Ins1Form form = Ins1Form::Absent; // how the page defines ins1()
    // ImageRow: the page's ins1() rewritten for the width, as the resize rewrites it (before
    // and after are equal where it is written for that width already).
    CellEdit edit;
    // Absent and Other: what the reference window shows instead (UTF-8, CR LF): the line
    // saying to put the function into the page by hand, the function, and its width.
    std::string byHand;
};

// text is the text area's text (UTF-16, any line breaks); the edit counts its code units.
[[nodiscard]] Ins1InPage imageRowInPage(std::u16string_view text, int width);

} // namespace level
