#include "level/commands/join.h"

#include "level/cells/cell_digits.h"
#include "level/commands/cell_number.h"
#include "level/commands/cell_reader.h"
#include "level/commands/messages.h"
#include "level/markers.h"
#include "level/text_builder.h"
#include "level/text_slice.h"
#include "strutil/strutil.h"

#include <cstdint>
#include <optional>
#include <string>

namespace level {

using strutil::PosFrom;

namespace {

constexpr int kEndOfFieldCode = 999;

} // namespace

Outcome joinLevel(std::string_view text, int width, int height)
{
    const std::int64_t start = PosFrom(markers::kGridStart, text, 0);
    if (start == 0) {
        return messages::noGridStart();
    }
    const std::int64_t end = PosFrom(markers::kGridEnd, text, start + 1);
    if (end == 0) {
        return messages::noGridEnd();
    }
    // After the grid start through the comma that opens the grid end; every cell in it
    // is followed by a comma.
    const std::string_view body =
        slice(text, start + static_cast<std::int64_t>(markers::kGridStart.size()), end);

    const std::string_view before = slice(text, 1, start - 1);
    const std::string_view after =
        sliceFrom(text, end + static_cast<std::int64_t>(markers::kGridEnd.size()));

    // A cell is never written longer than it stood, comma included.
    TextBuilder result(before.size() + markers::kArrayStart.size() + body.size() +
                       markers::kArrayEnd.size() + after.size());
    result.append(before);
    result.append(markers::kArrayStart);

    // The first and the last cell stand inside the markers and are not read.
    std::int64_t count = 2;
    CellReader cells(body);
    while (const std::optional<std::string_view> rawCell = cells.next()) {
        // Most cells are one or two bare digits, which need none of the trimming and
        // conversion.
        std::optional<int> code = codeOfDigits(*rawCell);
        if (!code) {
            const std::string_view cell = stripLeadingZeros(trimControls(*rawCell));
            if (cell.empty()) {
                return messages::emptyCell();
            }
            const std::optional<std::int32_t> number = parseInt32(cell);
            if (!number) {
                return messages::notANumber(cell);
            }
            if (*number == kEndOfFieldCode) {
                // The cells after an inner 999 would be lost, so a join stopped here never
                // succeeds: a wrong count names the count, a right one names the cell.
                if (count != std::int64_t{width} * height) {
                    return messages::wrongCellCount(width, height, count);
                }
                return messages::numberOutOfRange(cell);
            }
            if (*number < 0 || *number > 99) {
                return messages::numberOutOfRange(cell);
            }
            code = *number;
        }
        char* write = result.room(3);
        if (*code >= 10) {
            *write++ = static_cast<char>('0' + *code / 10);
        }
        *write++ = static_cast<char>('0' + *code % 10);
        *write++ = ',';
        result.commit(write);
        ++count;
    }
    if (count != std::int64_t{width} * height) {
        return messages::wrongCellCount(width, height, count);
    }
    result.append(markers::kArrayEnd);
    result.append(after);
    return Outcome::changed(std::move(result).take());
}

} // namespace level
