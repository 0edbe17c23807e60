#include "join.h"

#include "cell_number.h"
#include "markers.h"
#include "messages.h"
#include "strutil.h"
#include "text_slice.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace level {

using strutil::PosFrom;

namespace {

constexpr int kEndOfFieldCode = 999;

void appendDecimal(std::string& out, int value)
{
    char digits[16];
    const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, end);
}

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

    // The first and the last cell stand inside the markers and are not read.
    std::int64_t count = 2;
    std::string array;
    array.reserve(markers::kArrayStart.size() + body.size() + markers::kArrayEnd.size());
    array.append(markers::kArrayStart);

    std::int64_t position = 1;
    while (true) {
        const std::int64_t comma = PosFrom(",", body, position);
        if (comma == 0) {
            break;
        }
        const std::string_view cell =
            stripLeadingZeros(trimControls(slice(body, position, comma - 1)));
        if (cell.empty()) {
            return messages::emptyCell();
        }
        const auto number = parseInt32(cell);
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
        appendDecimal(array, *number);
        array.push_back(',');
        ++count;
        position = comma + 1;
    }
    if (count != std::int64_t{width} * height) {
        return messages::wrongCellCount(width, height, count);
    }
    array.append(markers::kArrayEnd);

    const std::string_view before = slice(text, 1, start - 1);
    const std::string_view after =
        sliceFrom(text, end + static_cast<std::int64_t>(markers::kGridEnd.size()));
    std::string result;
    result.reserve(before.size() + array.size() + after.size());
    result.append(before).append(array).append(after);
    return Outcome::changed(std::move(result));
}

} // namespace level
