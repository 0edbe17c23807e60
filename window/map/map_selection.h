#pragma once

#include "level/region/cell_area.h"

#include <QObject>
#include <optional>

// The selected rectangle of cells, which the view draws, the tools make and move, and the
// region commands (copy, cut, mirror, replace) work on. Empty when nothing is selected.
class MapSelection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] const std::optional<level::CellArea>& area() const noexcept { return m_area; }
    // The fixed corner while the selection is being made from the keyboard.
    [[nodiscard]] const std::optional<level::KeyboardSelection>& keyboard() const noexcept
    {
        return m_keyboard;
    }

    // Selects area (made by the mouse or a command); the keyboard starts afresh from it.
    void select(std::optional<level::CellArea> area);
    // Selects from the keyboard: the area between the anchor and the cursor.
    void selectFromKeyboard(const level::LocatedGrid& grid, const level::KeyboardSelection& keys);
    void clear() { select(std::nullopt); }
    // Keeps the selection on the field after the grid changed size.
    void fitTo(const level::LocatedGrid& grid);

signals:
    void changed();

private:
    std::optional<level::CellArea> m_area;
    std::optional<level::KeyboardSelection> m_keyboard;
};
