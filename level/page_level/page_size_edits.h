#pragma once

#include "level/grid/cell_edits.h"
#include "level/page_level/ins1_form.h"

#include <cstddef>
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

} // namespace level
