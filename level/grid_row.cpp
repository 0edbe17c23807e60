#include "grid_row.h"

#include "markers.h"

namespace level {
namespace {

template <typename Char> constexpr bool isDigit(Char c) noexcept
{
    return c >= Char('0') && c <= Char('9');
}

// Blanks, tabs and a CR left from a CR LF line break.
template <typename Char> constexpr bool isInvisible(Char c) noexcept
{
    return c == Char(' ') || c == Char('\t') || c == Char('\r');
}

template <typename Char> CellCode classify(std::basic_string_view<Char> digits) noexcept
{
    // A grid writes every code in two digits; three or more, even with leading zeros,
    // make no code of the game.
    if (digits.size() > 2) {
        return {CellKind::NoMeaning, 0};
    }
    int code = 0;
    for (const Char digit : digits) {
        code = code * 10 + static_cast<int>(digit - Char('0'));
    }
    return classifyCellCode(code);
}

template <typename Char> bool isEndOfField(std::basic_string_view<Char> s) noexcept
{
    if (s.size() != markers::kEndOfField.size()) {
        return false;
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != Char(markers::kEndOfField[i])) {
            return false;
        }
    }
    return true;
}

template <typename Char> bool scan(std::basic_string_view<Char> line, std::vector<GridCell>& cells)
{
    cells.clear();
    std::size_t end = line.size();
    while (end > 0 && isInvisible(line[end - 1])) {
        --end;
    }
    std::size_t position = 0;
    while (position < end && isInvisible(line[position])) {
        ++position;
    }
    while (position < end) {
        const std::size_t first = position;
        while (position < end && isDigit(line[position])) {
            ++position;
        }
        const std::size_t length = position - first;
        const bool atComma = position < end && line[position] == Char(',');
        if (!atComma && !cells.empty() && isEndOfField(line.substr(first, length))) {
            return true; // what follows the end of field belongs to no row
        }
        if (length == 0 || !atComma) {
            cells.clear();
            return false;
        }
        cells.push_back({first, length, classify(line.substr(first, length))});
        ++position; // the comma
    }
    return !cells.empty();
}

} // namespace

bool scanGridRow(std::string_view line, std::vector<GridCell>& cells)
{
    return scan(line, cells);
}

bool scanGridRow(std::u16string_view line, std::vector<GridCell>& cells)
{
    return scan(line, cells);
}

} // namespace level
