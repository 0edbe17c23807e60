/*
 * Turns cursor keys into moves of a cell position. cellAfter clamps only at row and column 0;
 * moves past the last row or column are left for the view to clamp.
 */
#include "window/map/cursor_keys.h"

#include <Qt>
#include <algorithm>

namespace cursor_keys {

bool isCursorKey(int key) noexcept
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

level::CellPosition cellAfter(const level::LocatedGrid& grid, level::CellPosition cell, int key,
                              bool control, std::size_t pageRows)
{
    const auto lastOfRow = [&grid](std::size_t row) {
        const std::size_t length = grid.rows[row].cells.size();
        // An empty row gives column 0 rather than wrapping below zero.
        return length == 0 ? 0 : length - 1;
    };
    switch (key) {
    case Qt::Key_Left:
        cell.column -= cell.column > 0 ? 1 : 0;
        break;
    case Qt::Key_Right:
        ++cell.column;
        break;
    case Qt::Key_Up:
        cell.row -= cell.row > 0 ? 1 : 0;
        break;
    case Qt::Key_Down:
        ++cell.row;
        break;
    case Qt::Key_Home:
        cell = {control ? 0 : cell.row, 0};
        break;
    case Qt::Key_End:
        cell.row = control ? grid.height() - 1 : cell.row;
        cell.column = lastOfRow(cell.row);
        break;
    case Qt::Key_PageUp:
        // min keeps the row from wrapping below zero: row 5 with a page of 20 rows goes to row 0.
        cell.row -= std::min(cell.row, pageRows);
        break;
    case Qt::Key_PageDown:
        cell.row += pageRows;
        break;
    default:
        break;
    }
    return cell;
}

} // namespace cursor_keys
