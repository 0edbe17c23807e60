/*
 * Builds the two texts shown for one grid cell. Both start with the row, the column and the
 * digits. cellHint follows them with the full line of the cell codes text, and cellBrief with a
 * few words naming the code's kind. Both turn the digits into a code through codeOfDigits, so a
 * non-digit cell or one of three or more digits falls to the no-meaning text.
 */
#include "level/cells/cell_hint.h"

#include "level/cells/cell_codes.h"
#include "level/cells/cell_digits.h"
#include "level/cells/cell_kind.h"
#include "level/field/wall_shadows.h"

namespace level {
namespace {

// For the codes that the cell codes text does not name, and for cells of three or more
// digits, which are no code of the game.
constexpr std::string_view kNoMeaning = "Это число ничего не означает в игре.";

std::string_view meaningOf(std::string_view digits) noexcept
{
    // An empty line covers both a cell that is no code and a code the table does not list, such as
    // 50.
    const std::optional<int> code = codeOfDigits(digits);
    std::string_view line = code ? cellCodeMeaning(*code) : std::string_view();
    if (line.empty()) {
        return kNoMeaning;
    }
    // The text indents each line by a blank.
    line.remove_prefix(line.find_first_not_of(' '));
    return line;
}

constexpr int kBigBugFacingUp = 49; // 69 faces down

// A wall's words name its shadow, the big bug's where it faces.
std::string_view briefMeaningOf(std::string_view digits) noexcept
{
    const std::optional<int> code = codeOfDigits(digits);
    if (!code) {
        return "ничего не значит";
    }
    // A code equal to one of the wall shadow constants gets its own shadow words here. Every other
    // code goes on to the kind switch, where the remaining wall codes share the general wall
    // words.
    switch (*code) {
    case kShadowRight:
        return "стена, тень вправо";
    case kShadowDown:
        return "стена, тень вниз";
    case kShadowLeft:
        return "стена, тень влево";
    case kShadowUp:
        return "стена, тень вверх";
    case kNoShadow:
        return "стена без тени";
    default:
        break;
    }
    // NoMeaning (for example 0 or 50) breaks out and reaches the closing return.
    switch (classifyCellCode(*code).kind) {
    case CellKind::FreeSpace:
        return "свободно";
    case CellKind::Wall:
        return "стена";
    case CellKind::BigStone:
        return "большой камень";
    case CellKind::SmallStone:
        return "маленький камень";
    case CellKind::Water:
        return "вода";
    case CellKind::Bush:
        return "куст";
    case CellKind::Dung:
        return "какашка";
    case CellKind::Burrow:
        return "норка";
    case CellKind::DeadLittleBug:
        return "мёртвый жучок";
    case CellKind::BigBug:
        // Only codes 49 and 69 are BigBug rows, so any code here other than 49 is 69.
        return *code == kBigBugFacingUp ? "большой жук, вверх" : "большой жук, вниз";
    case CellKind::NotToBePlaced:
        return "ставит только игра";
    case CellKind::NoMeaning:
        break;
    }
    return "ничего не значит";
}

std::string place(std::int64_t row, std::int64_t column, std::string_view digits)
{
    // Row and column are printed exactly as passed; nothing here makes them 1-based.
    std::string text = "Ряд " + std::to_string(row) + ", столбец " + std::to_string(column) + ": ";
    text.append(digits);
    return text;
}

} // namespace

std::string cellBrief(std::int64_t row, std::int64_t column, std::string_view digits)
{
    // The place, a dash, then the short words on the same line.
    return place(row, column, digits) + " — " + std::string(briefMeaningOf(digits));
}

std::string cellHint(std::int64_t row, std::int64_t column, std::string_view digits)
{
    // The place, then '\n', then the full line of the cell codes text.
    std::string hint = place(row, column, digits);
    hint.push_back('\n');
    hint.append(meaningOf(digits));
    return hint;
}

} // namespace level
