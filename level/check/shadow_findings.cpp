/*
 * Decides whether a wall cell's shadow goes against the rule of wall_shadows, and if so returns
 * the message naming the wall's code, whether the shadow falls outside the field, and the rule's
 * shadow.
 */
#include "level/check/shadow_findings.h"

#include "level/cells/cell_digits.h"
#include "level/check/check_messages.h"
#include "level/field/edge_cells.h"
#include "level/field/wall_shadows.h"

namespace level {

std::optional<std::string> shadowFinding(const LocatedGrid& grid, CellPosition cell,
                                         std::u16string_view text)
{
    const std::optional<int> code = codeOfDigits(cellDigits(grid, cell, text));
    if (!code || !isWallCode(*code) || *code == kNoShadow || cell == firstCellOf(grid) ||
        cell == lastCellOf(grid)) {
        return std::nullopt;
    }
    const Beside shadow = besideAt(grid, shadowPlace(cell, *code), text);
    const int rule = shadowByRule(grid, cell, text);
    // No note when the shadow already lands on an open cell, or when the rule casts no shadow for
    // this cell.
    if (shadow == Beside::Open || rule == kNoShadow) {
        return std::nullopt;
    }
    return check_messages::shadowAgainstRule(*code, shadow == Beside::Outside, rule);
}

} // namespace level
