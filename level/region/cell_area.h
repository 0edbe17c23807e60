#pragma once

#include "level/grid/located_grid.h"

#include <cstddef>
#include <optional>
#include <string>

// A rectangle of cells on the map: the selection, a pasted block's place, a moved area.
namespace level {

// Both corners inclusive, top left first. The region commands take an area on the field, as
// areaBetween, wholeField, areaAt and shiftedArea give it.
struct CellArea {
    CellPosition topLeft;
    CellPosition bottomRight;

    [[nodiscard]] std::size_t rows() const noexcept { return bottomRight.row - topLeft.row + 1; }
    [[nodiscard]] std::size_t columns() const noexcept
    {
        return bottomRight.column - topLeft.column + 1;
    }
    [[nodiscard]] bool contains(CellPosition cell) const noexcept
    {
        return cell.row >= topLeft.row && cell.row <= bottomRight.row &&
               cell.column >= topLeft.column && cell.column <= bottomRight.column;
    }

    friend bool operator==(const CellArea&, const CellArea&) = default;
};

// A step across the field, or a place counted from its top left that may lie above or to
// the left of it.
struct CellOffset {
    std::ptrdiff_t rows = 0;
    std::ptrdiff_t columns = 0;

    friend bool operator==(const CellOffset&, const CellOffset&) = default;
};

// position moved by `by`, as a place counted from the field's top left.
[[nodiscard]] CellOffset offsetOf(CellPosition position, CellOffset by = {}) noexcept;

// The rectangle between two corners given in either order, cut to the field (its rows and
// its longest row's cells); nothing when no cell of it lies on the field.
[[nodiscard]] std::optional<CellArea> areaBetween(const LocatedGrid& grid, CellPosition a,
                                                  CellPosition b);

// Every cell of the field; nothing on a text without a grid.
[[nodiscard]] std::optional<CellArea> wholeField(const LocatedGrid& grid);

// rows x columns cells from topLeft, cut to the field.
[[nodiscard]] std::optional<CellArea> areaAt(const LocatedGrid& grid, CellOffset topLeft,
                                             std::size_t rows, std::size_t columns);

// area moved by offset, cut to the field: where moved or copied cells stand.
[[nodiscard]] std::optional<CellArea> shiftedArea(const LocatedGrid& grid, const CellArea& area,
                                                  CellOffset offset);

// A selection made from the keyboard: its fixed corner and the cell cursor at its free one.
struct KeyboardSelection {
    CellPosition anchor;
    CellPosition cursor;

    friend bool operator==(const KeyboardSelection&, const KeyboardSelection&) = default;
};

// The selection after Shift and a cursor key moved the cell cursor from `from` to `to`: the
// anchor stays, or is `from` when nothing was selected from the keyboard.
[[nodiscard]] KeyboardSelection extendSelection(const std::optional<KeyboardSelection>& current,
                                                CellPosition from, CellPosition to);

// The status line's «Выделено 4 × 3»: columns, then rows. UTF-8.
[[nodiscard]] std::string selectedSizeText(const CellArea& area);

} // namespace level
