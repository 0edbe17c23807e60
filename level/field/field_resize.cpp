/*
 * Rewrites a located grid at a new size. fieldText finds the span from the first cell through the
 * end-of-field marker after the last. resizeGrid fills a new width × height field: each new cell
 * takes the old cell shifted by the anchor's row and column offsets, cells with no digits get
 * "01", and the corners become "02" and "04". It returns one CellEdit that replaces that span and
 * carries the old text as its before. The anchor's enum value gives its row (value / 3) and column
 * (value % 3), each 0, 1 or 2.
 */
#include "level/field/field_resize.h"

#include "level/append_line.h"
#include "level/field/edge_cells.h"
#include "level/markers.h"
#include "level/text_builder.h"

#include <algorithm>
#include <cstdint>

namespace level {
namespace {

constexpr std::string_view kFreeDigits = "01";

// How far the old field's first row or column moves: 0 at the start, the whole difference
// at the end, half of it (rounded towards zero) in the centre.
std::int64_t shiftFor(int anchorPlace, std::int64_t oldSize, std::int64_t newSize)
{
    // Shrinking gives a negative shift: an old height of 8 and a new one of 5 under the centre
    // anchor give -3 / 2 = -1, so new row 0 shows old row 1.
    const std::int64_t difference = newSize - oldSize;
    switch (anchorPlace) {
    case 0:
        return 0;
    case 1:
        return difference / 2;
    default:
        return difference;
    }
}

} // namespace

std::optional<TextSpan> fieldText(const LocatedGrid& grid, std::u16string_view text)
{
    const std::optional<CellPosition> last = lastCellOf(grid);
    if (!firstCellOf(grid) || !last) {
        return std::nullopt;
    }
    const std::size_t start = textOffset(grid, {0, 0});
    const GridCell& cell = grid.rows[last->row].cells[last->column];
    // The offset just past the comma that follows the last cell.
    const std::size_t afterComma = textOffset(grid, *last) + cell.length + 1;
    // The min keeps substr inside the text when that comma would fall past its end.
    const std::u16string_view rest = text.substr(std::min(afterComma, text.size()));
    // The marker is in chars and the text in char16_t, so each byte is widened before it is
    // compared.
    const bool endOfField =
        rest.size() >= markers::kEndOfField.size() &&
        std::equal(markers::kEndOfField.begin(), markers::kEndOfField.end(), rest.begin(),
                   [](char a, char16_t b) { return static_cast<char16_t>(a) == b; });
    // The span covers the marker only when it stands right after the last comma.
    const std::size_t end = afterComma + (endOfField ? markers::kEndOfField.size() : 0);
    return TextSpan{start, end - start};
}

std::string_view anchorName(FieldAnchor anchor) noexcept
{
    switch (anchor) {
    case FieldAnchor::TopLeft:
        return "Сверху слева";
    case FieldAnchor::Top:
        return "Сверху";
    case FieldAnchor::TopRight:
        return "Сверху справа";
    case FieldAnchor::Left:
        return "Слева";
    case FieldAnchor::Centre:
        return "По центру";
    case FieldAnchor::Right:
        return "Справа";
    case FieldAnchor::BottomLeft:
        return "Снизу слева";
    case FieldAnchor::Bottom:
        return "Снизу";
    case FieldAnchor::BottomRight:
        return "Снизу справа";
    }
    // Reached only for a value that is not one of the nine enumerators.
    return {};
}

std::optional<CellEdit> resizeGrid(const LocatedGrid& grid, std::u16string_view text, int width,
                                   int height, FieldAnchor anchor)
{
    // The product is taken in 64 bits, so two large ints cannot overflow before the
    // kMostLocatedCells check.
    const std::int64_t cells = std::int64_t{width} * height;
    const std::optional<TextSpan> replaced = fieldText(grid, text);
    // At least two cells are needed, so the first and last cell markers never share a cell.
    if (!replaced || width < 1 || height < 1 || cells < 2 ||
        cells > static_cast<std::int64_t>(kMostLocatedCells)) {
        return std::nullopt;
    }
    const int place = static_cast<int>(anchor);
    // The anchor's row (place / 3) sets the vertical shift and its column (place % 3) the
    // horizontal one.
    const std::int64_t rowShift =
        shiftFor(place / 3, static_cast<std::int64_t>(grid.height()), height);
    const std::int64_t columnShift =
        shiftFor(place % 3, static_cast<std::int64_t>(grid.width()), width);

    // A level in array form stays one line: its codes as the join writes them, "2" for "02".
    const auto written = [&grid](std::string_view gridForm) {
        // Array form drops the marker's leading '0': "02" is written "2".
        return grid.arrayForm ? gridForm.substr(1) : gridForm;
    };
    // A capacity estimate: three bytes a cell for two digits and a comma, the row breaks, and the
    // marker.
    TextBuilder rows(static_cast<std::size_t>(cells) * 3 +
                     static_cast<std::size_t>(height) * kLineBreak.size() + 3);
    for (std::int64_t r = 0; r < height; ++r) {
        for (std::int64_t c = 0; c < width; ++c) {
            // Negative coordinates are new cells ahead of the shifted old field; they keep empty
            // digits and are written as free space.
            const std::int64_t oldRow = r - rowShift;
            const std::int64_t oldColumn = c - columnShift;
            std::u16string_view digits;
            if (oldRow >= 0 && oldColumn >= 0) {
                digits = cellDigits(
                    grid, {static_cast<std::size_t>(oldRow), static_cast<std::size_t>(oldColumn)},
                    text);
            }
            // The corners are set after the shift, so the markers sit at the new first and last
            // cells whatever old digits would land there.
            if (r == 0 && c == 0) {
                rows.append(written(kFirstCellDigits));
            } else if (r == height - 1 && c == width - 1) {
                rows.append(written(kLastCellDigits));
            } else if (digits.empty()) {
                rows.append(written(kFreeDigits));
            } else {
                char* write = rows.room(digits.size() + 1);
                // In grid form a one-digit code gets its '0' ("3" becomes "03"); array form keeps
                // the digits as they were read.
                if (digits.size() == 1 && !grid.arrayForm) {
                    *write++ = '0';
                }
                for (const char16_t digit : digits) {
                    *write++ = static_cast<char>(digit); // a cell's digits are ASCII
                }
                rows.commit(write);
            }
            rows.append(",");
        }
        // Array form gets no row breaks and stays one line.
        if (r + 1 < height && !grid.arrayForm) {
            rows.append(kLineBreak);
        }
    }
    rows.append(markers::kEndOfField);

    // The old text is narrowed to bytes one unit at a time; the header's note that it is ASCII is
    // what makes this lossless.
    const std::u16string_view before = text.substr(replaced->offset, replaced->length);
    return CellEdit{replaced->offset, std::string(before.begin(), before.end()),
                    std::move(rows).take()};
}

} // namespace level
