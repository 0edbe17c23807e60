/*
 * Finds a level written as a one-line array and rewrites its codes as a grid, leaving the text
 * before and after it unchanged. splitLevel searches the text for the array start and splitLevelAt
 * checks a position the caller gives; both pass a 1-based position to splitFrom. splitFrom finds
 * the array end, reads height × width codes through CellReader, pads each one-digit code to two
 * digits and puts kLineBreak between rows. It then requires that only the end-of-field value
 * remain. Any mismatch returns the matching message instead of a change.
 */
#include "level/commands/split.h"

#include "level/append_line.h"
#include "level/commands/cell_reader.h"
#include "level/commands/messages.h"
#include "level/markers.h"
#include "level/text_builder.h"
#include "level/text_slice.h"
#include "strutil/strutil.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace level {

using strutil::PosFrom;

namespace {

// The split from the array start at the 1-based position start.
Outcome splitFrom(std::string_view text, std::int64_t start, int width, int height)
{
    // The search starts one past the array start, so the end found always lies after it; 0 means
    // none was found.
    const std::int64_t end = PosFrom(markers::kArrayEnd, text, start + 1);
    if (end == 0) {
        return messages::noArrayEnd();
    }
    // From the "2" of the first cell through the "4,999" of the array end.
    const std::string_view body =
        slice(text, start + static_cast<std::int64_t>(markers::kArrayOpening.size()), end + 4);

    // The text before the array start, empty when the array starts at position 1.
    const std::string_view before = slice(text, 1, start - 1);
    const std::string_view after =
        sliceFrom(text, end + static_cast<std::int64_t>(markers::kArrayEnd.size()));

    // A one-digit code grows by its '0'; a row adds a line break.
    TextBuilder result(before.size() + body.size() + body.size() / 2 + after.size() + 16);
    result.append(before);
    CellReader cells(body);
    for (int row = 1; row <= height; ++row) {
        for (int column = 1; column <= width; ++column) {
            // An empty result means the next cell is not plain digits; next() then tells running
            // out (too few codes for the settings) from a cell it cannot read.
            const std::string_view digits = cells.nextDigits();
            if (digits.empty()) {
                const std::optional<std::string_view> cell = cells.next();
                if (!cell) {
                    return messages::arraySmallerThanSettings(width, height);
                }
                return messages::unrecognisedCell(*cell);
            }
            const std::size_t length = digits.size();
            // room reserves enough for the digits or a padded pair plus the comma, and commit
            // keeps only what was written: "2" becomes "02,", "15" stays "15,", and "120" is
            // copied as "120,".
            char* write = result.room(length + 2);
            if (length == 1) {
                *write++ = '0';
                *write++ = digits[0];
            } else if (length == 2) {
                *write++ = digits[0];
                *write++ = digits[1];
            } else {
                std::memcpy(write, digits.data(), length);
                write += length;
            }
            *write++ = ',';
            result.commit(write);
        }
        // No break after the last row, so the end-of-field value follows its comma directly.
        if (row < height) {
            result.append(kLineBreak);
        }
    }
    // Exactly the end-of-field value must remain: more codes, even after a 999, would
    // otherwise be lost.
    if (cells.rest() != markers::kEndOfField) {
        return messages::arrayLargerThanSettings(width, height);
    }
    result.append(markers::kEndOfField);
    result.append(after);
    return Outcome::changed(std::move(result).take());
}

} // namespace

Outcome splitLevel(std::string_view text, int width, int height)
{
    const std::int64_t start = PosFrom(markers::kArrayStart, text, 0);
    if (start == 0) {
        return messages::noArrayStart();
    }
    return splitFrom(text, start, width, height);
}

Outcome splitLevelAt(std::string_view text, std::size_t start, int width, int height)
{
    // The bounds test comes first because substr throws when start is past the end; start equal to
    // the size is refused too.
    if (start >= text.size() || !text.substr(start).starts_with(markers::kArrayStart)) {
        return messages::noArrayStart();
    }
    // The +1 turns the 0-based byte index into the 1-based position that splitFrom takes.
    return splitFrom(text, static_cast<std::int64_t>(start) + 1, width, height);
}

} // namespace level
