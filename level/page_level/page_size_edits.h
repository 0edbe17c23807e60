#pragma once

#include "level/grid/cell_edits.h"
#include "level/page_level/ins1_form.h"
#include "level/text_span.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Carrying a new field size into the game's page: its poleLen and poleVs, and the function
// ins1() that draws one row of the field's pictures.
namespace level {

struct PageSizeEdits {
    // In text order: the number after the first poleLen= and after the first poleVs= (where
    // each assigns a whole number), and the script of an ins1() written as the image row
    // command writes it; none that would change nothing.
    std::vector<CellEdit> edits;
    Ins1Form ins1 = Ins1Form::Absent; // Other: left as it stands, to be replaced by hand
};

// The edits that give text's page the field size width x height. text is the text area's
// text (UTF-16; the edits' offsets count its code units, their texts are ASCII).
[[nodiscard]] PageSizeEdits pageSizeEdits(std::u16string_view text, int width, int height);
// The same on a page file's bytes (Windows-1251 or UTF-8, any line breaks): the names, the
// digits and ins1()'s script are ASCII, which is one byte in either encoding.
[[nodiscard]] PageSizeEdits pageSizeEdits(std::string_view text, int width, int height);

// Adds the edit that writes after over the level's text at span (before: what stands there),
// in text order; a size edit inside span goes, for a number written inside the level's own
// text goes with it.
void replaceLevelText(PageSizeEdits& page, TextSpan span, std::string before, std::string after);

} // namespace level
