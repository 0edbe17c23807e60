/*
 * Turns a level text into LevelCodes. A grid found in the text's paragraphs is read directly.
 * Otherwise the level's array is cut from its start through the end marker, narrowed to ASCII and
 * split into rows at the given size; those rows are then located as a grid and read. Each cell is
 * read by cellNumber, which ignores leading zeros.
 */
#include "level/changes/level_codes.h"

#include "level/commands/split.h"
#include "level/markers.h"
#include "level/page_level/level_arrays.h"

#include <algorithm>
#include <string>

namespace level {
namespace {

// The array as ASCII for the split: any other character stands between codes, where the
// split refuses it as it would the character itself.
std::string narrowed(std::u16string_view array)
{
    // Each UTF-16 unit becomes one byte, and non-ASCII units become '?', so the split meets a
    // character it refuses at the same place.
    std::string ascii(array.size(), '?');
    std::transform(array.begin(), array.end(), ascii.begin(),
                   [](char16_t c) { return c < 0x80 ? static_cast<char>(c) : '?'; });
    return ascii;
}

} // namespace

std::u16string_view levelArray(std::u16string_view text)
{
    const std::size_t start = levelArrayStart(text);
    if (start == kNoArray) {
        return {};
    }
    const std::u16string end(markers::kArrayEnd.begin(), markers::kArrayEnd.end());
    // The search starts past start, so the end marker found lies after the array's opening.
    const std::size_t endAt = text.find(end, start + 1);
    if (endAt == std::u16string_view::npos) {
        return {};
    }
    // The view runs through the end marker itself.
    return text.substr(start, endAt + end.size() - start);
}

std::optional<std::u16string> splitArray(std::u16string_view array, int width, int height)
{
    const Outcome split = splitLevel(narrowed(array), width, height);
    // A split that reports no change gives nothing here.
    if (!split.isChanged()) {
        return std::nullopt;
    }
    // The split's grid is ASCII: each byte is one UTF-16 unit.
    return std::u16string(split.text().begin(), split.text().end());
}

int cellNumber(std::u16string_view digits) noexcept
{
    // Digits that are all zeros, or none at all, give 0.
    const std::size_t firstKept = digits.find_first_not_of(u'0');
    if (firstKept == std::u16string_view::npos) {
        return 0;
    }
    const std::u16string_view significant = digits.substr(firstKept);
    // Nine significant digits reach at most 999,999,999, which fits in int; "1000000000" has ten
    // and gives kNoNumber.
    constexpr std::size_t kLongest = 9;
    if (significant.size() > kLongest) {
        return kNoNumber;
    }
    int value = 0;
    for (const char16_t digit : significant) {
        value = value * 10 + (digit - u'0');
    }
    return value;
}

LevelCodes levelCodes(const LocatedGrid& grid, std::u16string_view text)
{
    LevelCodes codes{grid.width(), grid.height(), {}};
    // Every slot starts as kNoCell, so the tail of a row shorter than the longest keeps kNoCell.
    codes.cells.assign(codes.width * codes.height, kNoCell);
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        int* row = codes.cells.data() + r * codes.width;
        for (std::size_t c = 0; c < grid.rows[r].cells.size(); ++c) {
            row[c] = cellNumber(cellDigits(grid, {r, c}, text));
        }
    }
    return codes;
}

std::optional<LevelCodes> levelCodesOfText(std::u16string_view text, int width, int height)
{
    // A grid in the text wins; the array is read only where no grid is found.
    const LocatedGrid grid = locateGridInParagraphs(text);
    if (!grid.empty()) {
        return levelCodes(grid, text);
    }
    const std::u16string_view array = levelArray(text);
    if (array.empty()) {
        return std::nullopt;
    }
    const std::optional<std::u16string> rows = splitArray(array, width, height);
    if (!rows) {
        return std::nullopt;
    }
    // The split rows serve both as the grid's source and as the text its cells are read from.
    return levelCodes(locateGrid(*rows), *rows);
}

} // namespace level
