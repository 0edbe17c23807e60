/*
 * Holds the one table of cell code runs and, built from it at compile time, a 100-entry index from
 * each code to its row. A static_assert checks the rows before anything reads them: they must rise
 * without overlap between 1 and 99. findCellCode answers through the index in constant time, and
 * cellCodeMeaning reads the matched row's line. cellCodeTable hands out the rows themselves.
 */
#include "level/cells/cell_codes.h"

#include <array>
#include <cstdint>

namespace level {
namespace {

// Code 30 and codes 31 to 32 are explained by one line of the text, so both rows point at this one
// view.
constexpr std::string_view kBurrowLine =
    " 30    - норка (31 и 32 - это тоже картинки норки, но службеные, используемые только самой "
    "игрой, вставлять их в игровое поле нельзя).";

// Within NotToBePlaced the steps run on across rows: 31 is step 0 and 32 step 1, so the 33-44 row
// starts at firstStep 2 and 44 gets step 13.
constexpr std::array<CellCodeRow, 13> kRows = {{
    {1, 1, CellKind::FreeSpace, 0, " 1     - свободное пространство."},
    {2, 6, CellKind::Wall, 0,
     " 2-6   - стена (2 - тень вправо, 3 - тень вниз, 4 - тень влево, 5 - тень вверх, 6 - стена "
     "без затенений)."},
    {7, 10, CellKind::BigStone, 0,
     " 7-10  - большой камень  (7 левый врехний угол, 8 правый верхний, 9 - левый нижний, 10 - "
     "правый нижний)."},
    {11, 11, CellKind::SmallStone, 0, " 11    - маленький камень."},
    {12, 23, CellKind::Water, 0,
     " 12-23 - вода  (12-15 - большая лужица1 (порядок картинок как у большого камня), 16-19 - "
     "большая лужица2, 20-23 - маленькая лужица, чем выше номер, тем меньше воды в луже)."},
    {24, 26, CellKind::Bush, 0, " 24-26 - куст  (чем ниже номер, тем более густой)."},
    {27, 29, CellKind::Dung, 0,
     " 27-29 - какашка (чем ниже номер, тем более питательная для личинок и жучков)."},
    {30, 30, CellKind::Burrow, 0, kBurrowLine},
    {31, 32, CellKind::NotToBePlaced, 0, kBurrowLine},
    {33, 44, CellKind::NotToBePlaced, 2,
     " 33-44 - не используются (это живой жучок, игра генерирует жучков сама, вставлять их в "
     "игровое поле нельзя)."},
    {45, 48, CellKind::DeadLittleBug, 0,
     " 45-48 - мёртвый жучок. Является пищей для большого жука."},
    {49, 49, CellKind::BigBug, 0, " 49 - ориентация вверх, левый верхний угол жука."},
    {69, 69, CellKind::BigBug, 0, " 69 - ориентация вниз, левый врехний угол жука."},
}};

// Bounds both the index's size and the codes findCellCode accepts: 0 to 99.
constexpr int kCodes = 100;

static_assert(
    [] {
        // Starting at 0 makes any row that begins at 0 fail, so code 0 always stays without a row.
        int previousLast = 0;
        for (const CellCodeRow& row : kRows) {
            if (row.first <= previousLast || row.last < row.first || row.last >= kCodes) {
                return false;
            }
            previousLast = row.last;
        }
        return true;
    }(),
    "the rows must rise without overlapping, within 1 to 99");

// Every code from 0 to 99 looked up at once, for a grid row asks for each of its cells:
// the index of its row, or kNoRow.
constexpr std::uint8_t kNoRow = 0xFF;
// Each code in a row's run gets that row's index. For example, 5 gets 1 (the 2-6 walls), while 50,
// in the gap between 49 and 69, keeps kNoRow. 13 rows fit easily below 0xFF.
constexpr std::array<std::uint8_t, kCodes> kRowOfCode = [] {
    std::array<std::uint8_t, kCodes> rowOf{};
    rowOf.fill(kNoRow);
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        for (int code = kRows[row].first; code <= kRows[row].last; ++code) {
            rowOf[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(row);
        }
    }
    return rowOf;
}();

} // namespace

std::span<const CellCodeRow> cellCodeTable() noexcept
{
    return kRows;
}

const CellCodeRow* findCellCode(int code) noexcept
{
    // Out-of-range codes are refused before indexing, so the array is never read past its end.
    if (code < 0 || code >= kCodes) {
        return nullptr;
    }
    const std::uint8_t row = kRowOfCode[static_cast<std::size_t>(code)];
    return row == kNoRow ? nullptr : &kRows[row];
}

std::string_view cellCodeMeaning(int code) noexcept
{
    const CellCodeRow* row = findCellCode(code);
    return row == nullptr ? std::string_view() : row->meaning;
}

} // namespace level
