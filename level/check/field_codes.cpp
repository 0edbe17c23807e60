/*
 * Reads each grid row's cells into codes and keeps, per row, the big bug and burrow counts the
 * check needs over the whole field. Because the counts live per row, readRows can read only the
 * edited rows again, and the totals are summed from the rows on each call. read replaces a Row
 * whole, so a row read again drops its old counts instead of adding to them.
 */
#include "level/check/field_codes.h"

#include "level/cells/cell_digits.h"
#include "level/cells/cell_kind.h"

namespace level {

FieldCodes::FieldCodes(const LocatedGrid& grid, std::u16string_view text) : m_rows(grid.rows.size())
{
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        read(m_rows[r], grid, text, r);
    }
}

void FieldCodes::readRows(const LocatedGrid& grid, std::u16string_view text, std::size_t first,
                          std::size_t end)
{
    // m_rows keeps its size, so the grid must have as many rows as at construction; rows at or
    // past that count are not read.
    for (std::size_t r = first; r < end && r < m_rows.size(); ++r) {
        read(m_rows[r], grid, text, r);
    }
}

void FieldCodes::read(Row& row, const LocatedGrid& grid, std::u16string_view text, std::size_t r)
{
    row = Row{};
    const std::size_t width = grid.rows[r].cells.size();
    row.codes.reserve(width);
    for (std::size_t c = 0; c < width; ++c) {
        // Digits that joinedCode refuses become kNotACode, which checkRowCells reports on its own
        // and does not classify further.
        const int code = joinedCode(cellDigits(grid, {r, c}, text)).value_or(kNotACode);
        row.codes.push_back(code);
        const CellKind kind = classifyCellCode(code).kind;
        if (kind == CellKind::BigBug) {
            // Each row keeps at most kNamedBigBugs places, enough for namedBigBugs to name the
            // field's first few even when all of them lie in one row.
            if (row.bigBugs < kNamedBigBugs) {
                row.namedBigBugs.push_back({code, r + 1, c + 1});
            }
            ++row.bigBugs;
        }
        row.burrows += kind == CellKind::Burrow ? 1 : 0;
    }
}

std::size_t FieldCodes::bigBugs() const noexcept
{
    std::size_t count = 0;
    for (const Row& row : m_rows) {
        count += row.bigBugs;
    }
    return count;
}

std::vector<check_messages::BigBugPlace> FieldCodes::namedBigBugs() const
{
    std::vector<check_messages::BigBugPlace> named;
    for (const Row& row : m_rows) {
        for (const auto& place : row.namedBigBugs) {
            // The cap holds across all rows, taken in row order and then column order.
            if (named.size() == kNamedBigBugs) {
                return named;
            }
            named.push_back(place);
        }
    }
    return named;
}

std::size_t FieldCodes::burrows() const noexcept
{
    std::size_t count = 0;
    for (const Row& row : m_rows) {
        count += row.burrows;
    }
    return count;
}

} // namespace level
