/*
 * Compares two LevelCodes for the command line. When the sizes differ, it gives one line with both
 * sizes and stops. Otherwise it gives one note line per differing cell, with a 1-based row and
 * column and both values, and ends with the count of changed cells.
 */
#include "level/changes/level_diff.h"

#include "level/grid/cell_edits.h"

namespace level {
namespace {

std::string shown(int number)
{
    // kNoCell is shown as "--" and kNoNumber as "?"; every other number is written through
    // gridDigits.
    if (number == kNoCell) {
        return "--";
    }
    if (number == kNoNumber) {
        return "?";
    }
    return gridDigits(number);
}

std::string sizeOf(const LevelCodes& codes)
{
    return std::to_string(codes.width) + " x " + std::to_string(codes.height);
}

} // namespace

LevelDiff diffLevels(std::string_view newFile, const LevelCodes& before, const LevelCodes& after)
{
    LevelDiff diff;
    // A size change returns before any cell is compared, so no count line follows.
    if (before.width != after.width || before.height != after.height) {
        diff.differ = true;
        diff.lines.append(newFile).append(": note: Размер поля изменился: ");
        diff.lines.append(sizeOf(before)).append(" -> ").append(sizeOf(after)).append("\n");
        return diff;
    }
    std::size_t changed = 0;
    for (std::size_t r = 0; r < after.height; ++r) {
        for (std::size_t c = 0; c < after.width; ++c) {
            const int old = before.at({r, c});
            const int now = after.at({r, c});
            if (old == now) {
                continue;
            }
            ++changed;
            // For example, the cell in the third row and 17th column going from 1 to 30 gives
            // "NEW:3:17: note: 01 -> 30".
            diff.lines.append(newFile)
                .append(":")
                .append(std::to_string(r + 1))
                .append(":")
                .append(std::to_string(c + 1))
                .append(": note: ")
                .append(shown(old))
                .append(" -> ")
                .append(shown(now))
                .append("\n");
        }
    }
    // differ follows the number of changed cells, and exitStatus reads it.
    diff.differ = changed > 0;
    diff.lines.append("Изменено клеток: ").append(std::to_string(changed)).append("\n");
    return diff;
}

} // namespace level
