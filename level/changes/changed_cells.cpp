/*
 * Keeps, for each grid row, a mark per cell whose number differs from the base, plus a count per
 * row and a total. Re-comparing a row subtracts its old count from the total before adding the new
 * one, so full and partial comparisons keep the total right. next and previous walk the marks
 * cyclically, row by row, and pass over rows whose count is zero. After setBase the marks are
 * empty, so compare must run before anything is reported.
 */
#include "level/changes/changed_cells.h"

#include <algorithm>

namespace level {

// With the marks cleared, isChanged is false everywhere and next/previous give nothing until
// compare runs.
void ChangedCells::setBase(LevelCodes base)
{
    m_base = std::move(base);
    m_marks.clear();
    m_rowCounts.clear();
    m_count = 0;
}

void ChangedCells::compare(const LocatedGrid& grid, std::u16string_view text)
{
    // Marks and counts are sized to the grid's height, so the rows that compareRows later touches
    // already exist.
    m_marks.assign(grid.height(), {});
    m_rowCounts.assign(grid.height(), 0);
    m_count = 0;
    for (std::size_t r = 0; r < grid.height(); ++r) {
        compareRow(grid, text, r);
    }
}

void ChangedCells::compareRows(const LocatedGrid& grid, std::u16string_view text, std::size_t first,
                               std::size_t end)
{
    // A grid of another height would misalign marks and counts with its rows, so it is rebuilt
    // whole.
    if (grid.height() != m_marks.size()) {
        compare(grid, text);
        return;
    }
    // end is clamped to the height, so a range reaching past the grid does no harm.
    for (std::size_t r = first; r < std::min(end, grid.height()); ++r) {
        compareRow(grid, text, r);
    }
}

void ChangedCells::compareRow(const LocatedGrid& grid, std::u16string_view text, std::size_t row)
{
    const std::size_t cells = grid.rows[row].cells.size();
    std::vector<std::uint8_t>& marks = m_marks[row];
    marks.assign(cells, 0);
    std::size_t changed = 0;
    for (std::size_t c = 0; c < cells; ++c) {
        // cellNumber ignores leading zeros, so "07" in the grid equals a base 7.
        const bool differs = cellNumber(cellDigits(grid, {row, c}, text)) != m_base.at({row, c});
        marks[c] = differs ? 1 : 0;
        changed += differs ? 1 : 0;
    }
    // For example, a total of 5 with this row's old count at 2 and 3 now found gives 6.
    m_count = m_count - m_rowCounts[row] + changed;
    m_rowCounts[row] = changed;
}

bool ChangedCells::isChanged(CellPosition cell) const noexcept
{
    return cell.row < m_marks.size() && cell.column < m_marks[cell.row].size() &&
           m_marks[cell.row][cell.column] != 0;
}

std::optional<std::size_t> ChangedCells::firstIn(std::size_t row, std::size_t begin,
                                                 std::size_t end) const noexcept
{
    const std::vector<std::uint8_t>& marks = m_marks[row];
    end = std::min(end, marks.size());
    // A row whose count is zero is skipped without scanning its marks.
    for (std::size_t c = begin; m_rowCounts[row] > 0 && c < end; ++c) {
        if (marks[c] != 0) {
            return c;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> ChangedCells::lastIn(std::size_t row, std::size_t begin,
                                                std::size_t end) const noexcept
{
    const std::vector<std::uint8_t>& marks = m_marks[row];
    end = std::min(end, marks.size());
    // c counts down from end and tests c - 1, so begin stays inclusive and the index never wraps
    // below zero.
    for (std::size_t c = end; m_rowCounts[row] > 0 && c > begin; --c) {
        if (marks[c - 1] != 0) {
            return c - 1;
        }
    }
    return std::nullopt;
}

std::optional<CellPosition> ChangedCells::next(CellPosition from) const noexcept
{
    // The largest size_t means "to the row's end", because firstIn and lastIn clamp end to the
    // row's length.
    constexpr std::size_t kAll = static_cast<std::size_t>(-1);
    const std::size_t rows = m_marks.size();
    // A nonzero count implies at least one row, so rows - 1 below cannot wrap.
    if (m_count == 0) {
        return std::nullopt;
    }
    // Below the field: from its first cell.
    const bool inField = from.row < rows;
    // From below the field, the search starts in the last row past its end, so nothing is found
    // there. The loop then begins at (rows - 1 + 1) % rows, which is row 0, the field's first row.
    const std::size_t row = inField ? from.row : rows - 1;
    const std::size_t after = inField ? from.column + 1 : kAll;
    if (const auto c = firstIn(row, after, kAll)) {
        return CellPosition{row, *c};
    }
    // Steps 1 to rows - 1 visit every other row exactly once, wrapping past the last.
    for (std::size_t step = 1; step < rows; ++step) {
        const std::size_t r = (row + step) % rows;
        if (const auto c = firstIn(r, 0, kAll)) {
            return CellPosition{r, *c};
        }
    }
    // Last of all, the start row from column 0 through from.column, so from itself is returned
    // when it is the only changed cell.
    if (const auto c = firstIn(row, 0, after)) {
        return CellPosition{row, *c};
    }
    return std::nullopt;
}

std::optional<CellPosition> ChangedCells::previous(CellPosition from) const noexcept
{
    constexpr std::size_t kAll = static_cast<std::size_t>(-1);
    const std::size_t rows = m_marks.size();
    if (m_count == 0) {
        return std::nullopt;
    }
    // Below the field: from its last cell.
    const bool inField = from.row < rows;
    // From below the field, lastIn(0, 0, 0) finds nothing, so the loop starts at the last row. Row
    // 0 is searched whole at the end.
    const std::size_t row = inField ? from.row : 0;
    const std::size_t before = inField ? from.column : 0;
    if (const auto c = lastIn(row, 0, before)) {
        return CellPosition{row, *c};
    }
    for (std::size_t step = 1; step < rows; ++step) {
        const std::size_t r = (row + rows - step) % rows;
        if (const auto c = lastIn(r, 0, kAll)) {
            return CellPosition{r, *c};
        }
    }
    // [before, end) includes from.column, so from itself can be the answer.
    if (const auto c = lastIn(row, before, kAll)) {
        return CellPosition{row, *c};
    }
    return std::nullopt;
}

} // namespace level
