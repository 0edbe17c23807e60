#pragma once

#include "level/grid/cell_edits.h"
#include "level/region/cell_area.h"
#include "level/region/cell_block.h"
#include "level/region/mirror_codes.h"

#include <string>
#include <string_view>
#include <vector>

// Mirroring a rectangle of the field so that its cells keep their meaning in the game.
namespace level {

// block mirrored on axis. Each cell moves to its mirrored place; walls keep their shadow on
// the mirrored side. A 2 x 2 picture that stands whole in the block (its four quarters in
// their order) is laid again whole, its quarters in order; the quarters of a picture that
// is not whole in the block (cut by its edge, or broken already) move cell by cell and keep
// their codes. A big bug whose 3 x 3 cells lie in the block has its corner code at the top
// left of its mirrored cells, the cell that the plain mirror would put there taking the
// corner's plainly mirrored place, and on Y its facing turned; a bug whose cells leave the
// block moves cell by cell and keeps its code. Where two bugs' cells overlap, only the
// first of them row by row is laid so.
[[nodiscard]] CellBlock mirroredBlock(const CellBlock& block, MirrorAxis axis);

struct MirrorEdits {
    std::vector<CellEdit> edits;
    std::string refusal; // UTF-8, for the status line; empty when mirrored
};

// The edits that mirror the cells of area (the selection, or the whole field) in place:
// only the cells whose digits change. Refused where area holds a cell the field lacks (a
// short row) or whose number is too long to carry: a mirror must move every cell.
[[nodiscard]] MirrorEdits mirrorArea(const LocatedGrid& grid, const CellArea& area, MirrorAxis axis,
                                     std::u16string_view text);

} // namespace level
