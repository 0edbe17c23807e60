/*
 * Classifies a code by its table row; the step is firstStep plus the code's offset, so 33 gives 2.
 */
#include "level/cells/cell_kind.h"

#include "level/cells/cell_codes.h"

namespace level {

CellCode classifyCellCode(int code) noexcept
{
    const CellCodeRow* row = findCellCode(code);
    if (row == nullptr) {
        return {CellKind::NoMeaning, 0};
    }
    return {row->kind, row->firstStep + code - row->first};
}

} // namespace level
