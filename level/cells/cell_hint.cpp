#include "level/cells/cell_hint.h"

#include "level/cells/cell_codes.h"
#include "level/cells/cell_digits.h"

namespace level {
namespace {

// For the codes that the cell codes text does not name, and for cells of three or more
// digits, which are no code of the game.
constexpr std::string_view kNoMeaning = "Это число ничего не означает в игре.";

std::string_view meaningOf(std::string_view digits) noexcept
{
    const std::optional<int> code = codeOfDigits(digits);
    std::string_view line = code ? cellCodeMeaning(*code) : std::string_view();
    if (line.empty()) {
        return kNoMeaning;
    }
    // The text indents each line by a blank.
    line.remove_prefix(line.find_first_not_of(' '));
    return line;
}

} // namespace

std::string cellHint(std::int64_t row, std::int64_t column, std::string_view digits)
{
    std::string hint = "Ряд " + std::to_string(row) + ", столбец " + std::to_string(column) + ": ";
    hint.append(digits).push_back('\n');
    hint.append(meaningOf(digits));
    return hint;
}

} // namespace level
