#include "cell_kind.h"

#include <array>

namespace level {
namespace {

struct KindRange {
    int first;
    int last;
    CellKind kind;
};

// Codes from 0 to 99 that the table leaves out have no meaning.
constexpr std::array<KindRange, 12> kKindRanges = {{
    {1, 1, CellKind::FreeSpace},
    {2, 6, CellKind::Wall},
    {7, 10, CellKind::BigStone},
    {11, 11, CellKind::SmallStone},
    {12, 23, CellKind::Water},
    {24, 26, CellKind::Bush},
    {27, 29, CellKind::Dung},
    {30, 30, CellKind::Burrow},
    {31, 44, CellKind::NotToBePlaced},
    {45, 48, CellKind::DeadLittleBug},
    {49, 49, CellKind::BigBug},
    {69, 69, CellKind::BigBug},
}};

// Every code from 0 to 99 looked up at once: a grid row asks for each of its cells.
constexpr int kCodes = 100;
constexpr std::array<CellCode, kCodes> kCodeTable = [] {
    std::array<CellCode, kCodes> table{};
    table.fill({CellKind::NoMeaning, 0});
    for (const KindRange& range : kKindRanges) {
        for (int code = range.first; code <= range.last; ++code) {
            table[static_cast<std::size_t>(code)] = {range.kind, code - range.first};
        }
    }
    return table;
}();

} // namespace

CellCode classifyCellCode(int code) noexcept
{
    if (code < 0 || code >= kCodes) {
        return {CellKind::NoMeaning, 0};
    }
    return kCodeTable[static_cast<std::size_t>(code)];
}

} // namespace level
