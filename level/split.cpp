/*
 * Rewrites a level's cell array as a grid. It finds the array between its start and end markers,
 * reads width x height comma-ended codes, pads one-digit codes to two digits, breaks lines between
 * rows, and checks that only the end-of-field value remains. The markers and everything between
 * them are replaced by the grid. Any failure returns a message instead of a changed text.
 */
#include "split.h"

#include "append_line.h"
#include "markers.h"
#include "messages.h"
#include "strutil.h"
#include "text_slice.h"

#include <cstdint>
#include <string>

namespace level {

using strutil::IsAllDigits;
using strutil::PosFrom;

Outcome splitLevel(std::string_view text, int width, int height)
{
    // PosFrom counts from 1 and returns 0 for not found, which these checks rely on.
    const std::int64_t start = PosFrom(markers::kArrayStart, text, 0);
    if (start == 0) {
        return messages::noArrayStart();
    }
    const std::int64_t end = PosFrom(markers::kArrayEnd, text, start + 1);
    if (end == 0) {
        return messages::noArrayEnd();
    }
    // From the "2" of the first cell through the "4,999" of the array end.
    const std::string_view body =
        slice(text, start + static_cast<std::int64_t>(markers::kArrayOpening.size()), end + 4);

    std::string grid;
    // Each code grows by at most one '0'; a row adds a line break.
    grid.reserve(body.size() + body.size() / 2 + 16);
    std::int64_t position = 1;
    for (int row = 1; row <= height; ++row) {
        for (int column = 1; column <= width; ++column) {
            // No comma left means the array held fewer than width x height codes.
            const std::int64_t comma = PosFrom(",", body, position);
            if (comma == 0) {
                return messages::arraySmallerThanSettings(width, height);
            }
            const std::string_view cell = slice(body, position, comma - 1);
            if (!IsAllDigits(cell)) {
                return messages::unrecognisedCell(cell);
            }
            // "7" becomes "07," and "12" stays "12,"; longer codes pass through as they are.
            if (cell.size() == 1) {
                grid.push_back('0');
            }
            grid.append(cell);
            grid.push_back(',');
            position = comma + 1;
        }
        // No line break follows the last row, so the end-of-field value comes right after it.
        if (row < height) {
            grid.append(kLineBreak);
        }
    }
    // Exactly the end-of-field value must remain: more codes, even after a 999, would
    // otherwise be lost.
    if (sliceFrom(body, position) != markers::kEndOfField) {
        return messages::arrayLargerThanSettings(width, height);
    }
    grid.append(markers::kEndOfField);

    // before stops short of the start marker and after begins past the end marker, so both markers
    // are dropped.
    const std::string_view before = slice(text, 1, start - 1);
    const std::string_view after =
        sliceFrom(text, end + static_cast<std::int64_t>(markers::kArrayEnd.size()));
    std::string result;
    result.reserve(before.size() + grid.size() + after.size());
    result.append(before).append(grid).append(after);
    return Outcome::changed(std::move(result));
}

} // namespace level
