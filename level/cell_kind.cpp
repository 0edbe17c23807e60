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

} // namespace

CellCode classifyCellCode(int code) noexcept
{
    for (const KindRange& range : kKindRanges) {
        if (code >= range.first && code <= range.last) {
            return {range.kind, code - range.first};
        }
    }
    return {CellKind::NoMeaning, 0};
}

} // namespace level
