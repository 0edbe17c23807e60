#pragma once

#include "level/check/check_messages.h"
#include "level/grid/located_grid.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The codes of a grid's cells as the level check reads them, row by row, with what it counts
// over the whole field: the big bugs and the burrows. After an edit only the rows it touched
// are read again.
namespace level {

// A number above 99 is no code; a position the field lacks holds none either.
inline constexpr int kNotACode = -1;
inline constexpr int kOffTheField = -2;

class FieldCodes {
public:
    // Every row of grid, located in text.
    FieldCodes(const LocatedGrid& grid, std::u16string_view text);

    // Reads the rows [first, end) again from grid, which has as many rows as before.
    void readRows(const LocatedGrid& grid, std::u16string_view text, std::size_t first,
                  std::size_t end);

    [[nodiscard]] std::size_t height() const noexcept { return m_rows.size(); }
    [[nodiscard]] std::size_t width(std::size_t row) const noexcept
    {
        return m_rows[row].codes.size();
    }
    // The code the join writes for the cell, kNotACode, or kOffTheField.
    [[nodiscard]] int at(std::size_t row, std::size_t column) const noexcept
    {
        if (row >= m_rows.size() || column >= m_rows[row].codes.size()) {
            return kOffTheField;
        }
        return m_rows[row].codes[column];
    }

    [[nodiscard]] std::size_t bigBugs() const noexcept;
    // The first of them in field order, at most kNamedBigBugs.
    [[nodiscard]] std::vector<check_messages::BigBugPlace> namedBigBugs() const;
    [[nodiscard]] std::size_t burrows() const noexcept;

    // More big bugs than this are counted, not named.
    static constexpr std::size_t kNamedBigBugs = 5;

private:
    struct Row {
        std::vector<int> codes;
        std::size_t bigBugs = 0;
        std::vector<check_messages::BigBugPlace> namedBigBugs; // the row's first few
        std::size_t burrows = 0;
    };
    static void read(Row& row, const LocatedGrid& grid, std::u16string_view text, std::size_t r);

    std::vector<Row> m_rows;
};

} // namespace level
