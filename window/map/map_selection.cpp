/*
 * Holds the selected cell area and, when the keyboard made it, the keys that did. It emits changed
 * only when the area differs. select always drops the keyboard state, so selectFromKeyboard and
 * fitTo restore it afterwards.
 */
#include "window/map/map_selection.h"

void MapSelection::select(std::optional<level::CellArea> area)
{
    m_keyboard.reset();
    if (area != m_area) {
        m_area = area;
        emit changed();
    }
}

void MapSelection::selectFromKeyboard(const level::LocatedGrid& grid,
                                      const level::KeyboardSelection& keys)
{
    select(level::areaBetween(grid, keys.anchor, keys.cursor));
    if (m_area) {
        m_keyboard = keys;
    }
}

void MapSelection::fitTo(const level::LocatedGrid& grid)
{
    if (m_area) {
        const std::optional<level::KeyboardSelection> keys = m_keyboard;
        select(level::areaBetween(grid, m_area->topLeft, m_area->bottomRight));
        // The keys survive only if the fitted area is not empty.
        m_keyboard = m_area ? keys : std::nullopt;
    }
}
