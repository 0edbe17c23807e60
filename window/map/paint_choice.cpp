/*
 * Turns a paint choice into cell edits: a stamp, when the choice holds one, is laid in tiles from
 * origin; otherwise every listed cell gets the choice's one code.
 */
#include "paint_choice.h"

std::vector<level::CellEdit> paintEdits(const level::LocatedGrid& grid, std::u16string_view text,
                                        const std::vector<level::CellPosition>& cells,
                                        level::CellPosition origin, const PaintChoice& choice)
{
    if (choice.stamp) {
        return level::paintTiled(grid, cells, origin, *choice.stamp, text);
    }
    return level::paintCells(grid, cells, choice.code, text);
}
