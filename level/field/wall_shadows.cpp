/*
 * Gives walls the shadow code of the rule in two ways: setWallShadows for the walls already in an
 * area, and paintRuleWalls for cells being painted as walls together with the walls beside them.
 * Both collect positions and pass ruleEdits a look, a callable that tells what stands in a place.
 * ruleFor asks the look about each side, and only codes that differ become edits. For the brush
 * the look is a PaintedField, which lays painted flags over the text so that neighbours already
 * see the new walls.
 */
#include "level/field/wall_shadows.h"

#include "level/cells/cell_digits.h"
#include "level/field/edge_cells.h"

#include <algorithm>

namespace level {
namespace {

std::optional<int> codeAt(const LocatedGrid& grid, CellPosition cell, std::u16string_view text)
{
    return codeOfDigits(cellDigits(grid, cell, text));
}

bool isEdgeCell(const LocatedGrid& grid, CellPosition cell) noexcept
{
    return cell == firstCellOf(grid) || cell == lastCellOf(grid);
}

// The rule, reading what stands beside cell through look.
template <typename Look> int ruleFor(CellPosition cell, const Look& look)
{
    // Sides are tried right, down, left, up, and the first Open one wins; Wall and Outside are
    // passed over. A wall with a wall on its right and free space below gets 3.
    for (int code = kShadowRight; code < kNoShadow; ++code) {
        if (look(shadowPlace(cell, code)) == Beside::Open) {
            return code;
        }
    }
    return kNoShadow;
}

// The rule's code for each of cells (walls, the edge cells left out) where the cell holds
// another code now.
template <typename Look>
std::vector<CellEdit> ruleEdits(const LocatedGrid& grid, const std::vector<CellPosition>& cells,
                                const Look& look, std::u16string_view text)
{
    std::vector<PlacedCode> codes;
    for (const CellPosition& cell : cells) {
        if (isEdgeCell(grid, cell)) {
            continue;
        }
        const int code = ruleFor(cell, look);
        // A cell whose code already matches gives no edit. Digits that are no code compare unequal
        // to any code, so such a cell is rewritten.
        if (codeAt(grid, cell, text) != code) {
            codes.push_back({cell, code});
        }
    }
    return placeCodes(grid, std::move(codes), text);
}

// The field as it will be once some of its cells are painted as walls: one flag a cell.
class PaintedField {
public:
    PaintedField(const LocatedGrid& grid, std::u16string_view text) : m_grid(grid), m_text(text)
    {
        // Prefix sums of the row lengths give each row its own slice of flags: rows of 3 and 2
        // cells give starts 0, 3, 5 and 5 flags.
        m_firstOfRow.reserve(grid.rows.size() + 1);
        m_firstOfRow.push_back(0);
        for (const LocatedRow& row : grid.rows) {
            m_firstOfRow.push_back(m_firstOfRow.back() + row.cells.size());
        }
        m_painted.assign(m_firstOfRow.back(), false);
    }

    // Paints cell, unless the grid lacks it or it is an edge cell; true when painted.
    bool paint(CellPosition cell)
    {
        // cellAt is checked first so that index never reaches past a short row's end.
        if (cellAt(m_grid, cell) == nullptr || isEdgeCell(m_grid, cell)) {
            return false;
        }
        m_painted[index(cell)] = true;
        return true;
    }

    [[nodiscard]] Beside operator()(std::optional<CellPosition> place) const noexcept
    {
        // A painted flag overrides the text; every other place is read from the text, Outside
        // included.
        if (place && cellAt(m_grid, *place) != nullptr && m_painted[index(*place)]) {
            return Beside::Wall;
        }
        return besideAt(m_grid, place, m_text);
    }

private:
    [[nodiscard]] std::size_t index(CellPosition cell) const noexcept
    {
        return m_firstOfRow[cell.row] + cell.column;
    }

    const LocatedGrid& m_grid;
    std::u16string_view m_text;
    std::vector<std::size_t> m_firstOfRow;
    std::vector<bool> m_painted;
};

} // namespace

std::optional<CellPosition> shadowPlace(CellPosition wall, int code) noexcept
{
    switch (code) {
    case kShadowRight:
        return CellPosition{wall.row, wall.column + 1};
    case kShadowDown:
        return CellPosition{wall.row + 1, wall.column};
    case kShadowLeft:
        // Left and up are checked at 0 because the size_t column or row would wrap. Right and down
        // may pass the field's end, and besideAt then finds no cell.
        return wall.column > 0 ? std::optional(CellPosition{wall.row, wall.column - 1})
                               : std::nullopt;
    case kShadowUp:
        return wall.row > 0 ? std::optional(CellPosition{wall.row - 1, wall.column}) : std::nullopt;
    default:
        return std::nullopt;
    }
}

Beside besideAt(const LocatedGrid& grid, std::optional<CellPosition> place,
                std::u16string_view text) noexcept
{
    if (!place || cellAt(grid, *place) == nullptr) {
        return Beside::Outside;
    }
    const std::optional<int> code = codeAt(grid, *place, text);
    return code && isWallCode(*code) ? Beside::Wall : Beside::Open;
}

int shadowByRule(const LocatedGrid& grid, CellPosition cell, std::u16string_view text) noexcept
{
    return ruleFor(cell,
                   [&](std::optional<CellPosition> place) { return besideAt(grid, place, text); });
}

std::vector<CellEdit> setWallShadows(const LocatedGrid& grid, const std::optional<CellArea>& area,
                                     std::u16string_view text)
{
    const std::optional<CellArea> cells = area ? area : wholeField(grid);
    if (!cells) {
        return {};
    }
    std::vector<CellPosition> walls;
    // Clamped to the rows present and to each row's own length, so an area reaching past a short
    // row skips the missing cells.
    const std::size_t lastRow = std::min(cells->bottomRight.row + 1, grid.rows.size());
    for (std::size_t row = cells->topLeft.row; row < lastRow; ++row) {
        const std::size_t lastColumn =
            std::min(cells->bottomRight.column + 1, grid.rows[row].cells.size());
        for (std::size_t column = cells->topLeft.column; column < lastColumn; ++column) {
            if (besideAt(grid, CellPosition{row, column}, text) == Beside::Wall) {
                walls.push_back({row, column});
            }
        }
    }
    const auto look = [&](std::optional<CellPosition> place) {
        return besideAt(grid, place, text);
    };
    return ruleEdits(grid, walls, look, text);
}

std::vector<CellEdit> paintRuleWalls(const LocatedGrid& grid,
                                     const std::vector<CellPosition>& cells,
                                     std::u16string_view text)
{
    PaintedField field(grid, text);
    std::vector<CellPosition> painted;
    painted.reserve(cells.size());
    for (const CellPosition& cell : cells) {
        if (field.paint(cell)) {
            painted.push_back(cell);
        }
    }
    // Painting a cell can close an open side of the wall beside it, so those neighbours are
    // decided again. A wall marked 2 whose right neighbour is painted becomes 3 if the cell below
    // it is open.
    std::vector<CellPosition> decided = painted;
    for (const CellPosition& cell : painted) {
        for (int code = kShadowRight; code < kNoShadow; ++code) {
            const std::optional<CellPosition> beside = shadowPlace(cell, code);
            if (field(beside) == Beside::Wall) {
                decided.push_back(*beside);
            }
        }
    }
    const auto byPlace = [](const CellPosition& a, const CellPosition& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    };
    // Sorting by row, then column, groups the duplicates, such as a cell that is both painted and
    // beside another painted cell, so unique can drop them; the cells are then listed in row
    // order.
    std::sort(decided.begin(), decided.end(), byPlace);
    decided.erase(std::unique(decided.begin(), decided.end()), decided.end());
    return ruleEdits(grid, decided, field, text);
}

} // namespace level
