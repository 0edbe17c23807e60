#include "level/grid/array_level.h"

#include "level/cells/cell_digits.h"
#include "level/changes/level_codes.h"
#include "level/markers.h"

#include <algorithm>

namespace level {

LocatedGrid locateArrayLevel(std::u16string_view text, std::size_t arrayStart,
                             page::FieldSizes sizes)
{
    LocatedGrid grid;
    if (arrayStart >= text.size() || sizes.width < 1 || sizes.height < 1 ||
        static_cast<std::size_t>(sizes.width) * static_cast<std::size_t>(sizes.height) >
            kMostLocatedCells) {
        return grid;
    }
    const std::u16string end(markers::kArrayEnd.begin(), markers::kArrayEnd.end());
    const std::size_t endAt = text.find(end, arrayStart + 1);
    if (endAt == std::u16string_view::npos) {
        return grid;
    }
    const std::u16string_view array = text.substr(arrayStart, endAt + end.size() - arrayStart);
    if (!splitArray(array, sizes.width, sizes.height)) {
        return grid;
    }
    // The split took it: width x height runs of digits, each followed by a comma, from the
    // first code (the "2" of the array's start) on.
    const auto width = static_cast<std::size_t>(sizes.width);
    const auto height = static_cast<std::size_t>(sizes.height);
    std::size_t at = arrayStart + markers::kArrayStart.size() - 2;
    grid.arrayForm = true;
    grid.firstLine = static_cast<std::size_t>(
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(arrayStart), u'\n'));
    grid.rows.resize(height);
    for (LocatedRow& row : grid.rows) {
        // Each row's cells count from its first cell, so that rows begin at rising offsets.
        row.lineOffset = at;
        row.cells.reserve(width);
        for (std::size_t column = 0; column < width; ++column) {
            const std::size_t comma = text.find(u',', at);
            if (comma == std::u16string_view::npos || comma == at) {
                return {};
            }
            const std::u16string_view digits = text.substr(at, comma - at);
            const std::optional<int> code = codeOfDigits(digits);
            row.cells.push_back(
                {at - row.lineOffset, digits.size(),
                 code ? classifyCellCode(*code) : CellCode{CellKind::NoMeaning, 0}});
            at = comma + 1;
        }
    }
    return grid;
}

} // namespace level
