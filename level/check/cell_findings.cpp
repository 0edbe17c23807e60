/*
 * Checks each cell of one grid row and appends its findings in column order. checkRowCells reads
 * codes from a FieldCodes built over the same grid and text. For questions about the digits as
 * written (the edge markers, leading zeros, numbers above 99) it goes back to the grid's located
 * digits in the source text. classifyCellCode's kind picks at most one kind-specific check per
 * cell: wall shadow, big bug room, a 2 x 2 picture, or a code the game makes or that means
 * nothing. Each helper returns the message text or nullopt, and the caller adds rule, severity and
 * 1-based position.
 */
#include "level/check/cell_findings.h"

#include "level/cells/cell_kind.h"
#include "level/check/check_messages.h"
#include "level/check/shadow_findings.h"
#include "level/field/edge_cells.h"
#include "level/grid/cell_edits.h"

#include <array>

namespace level {
namespace {

namespace text = check_messages;

// The code of free space: every cell of a big bug's square except its corner must hold it.
constexpr int kFreeCellCode = 1;
// A big bug's square is this many cells on a side, counted from the bug's own cell to the right
// and down.
constexpr std::size_t kBigBugSide = 3;

// Holds a reference to the stamp, not a copy, plus the picture's name as the messages write it.
struct Picture {
    const Stamp& stamp;
    std::string_view name;
};

// Searched in this order; a code that is a quarter of more than one picture is judged only against
// the first picture that holds it.
constexpr std::array<Picture, 3> kCheckedPictures = {{
    {kBigStone, text::kBigStone},
    {kBigPuddleOne, text::kBigPuddleOne},
    {kBigPuddleTwo, text::kBigPuddleTwo},
}};

// The four codes row by row, upper pair "над" lower pair: a stamp of {{7, 8}, {9, 10}} gives "7 8
// над 9 10".
std::string layoutOf(const Stamp& stamp)
{
    const auto& c = stamp.codes;
    return std::to_string(c[0][0]) + " " + std::to_string(c[0][1]) + " над " +
           std::to_string(c[1][0]) + " " + std::to_string(c[1][1]);
}

std::optional<std::string> bigBugFault(const FieldCodes& field, std::size_t r, std::size_t c,
                                       int code)
{
    // Walks the 3 x 3 square with the bug at its top left corner. For a bug at column 8 of a
    // 10-cell row, c + 2 is 10, which at() reads as kOffTheField. A short row below reads the same
    // way.
    bool free = true;
    for (std::size_t dr = 0; dr < kBigBugSide; ++dr) {
        for (std::size_t dc = 0; dc < kBigBugSide; ++dc) {
            const int other = field.at(r + dr, c + dc);
            // Returns at once, so being off the field is reported in place of lacking room, even
            // when a cell seen earlier was not free.
            if (other == kOffTheField) {
                return text::bigBugOffTheField(code);
            }
            // The corner is the bug itself and is skipped; every other cell must hold the free
            // code.
            free = free && ((dr == 0 && dc == 0) || other == kFreeCellCode);
        }
    }
    if (!free) {
        return text::bigBugWithoutRoom(code);
    }
    return std::nullopt;
}

// What is wrong where code at (r, c) is a quarter of a 2 x 2 picture whose other quarters
// do not stand in their places around it.
std::optional<std::string> pictureFault(const FieldCodes& field, std::size_t r, std::size_t c,
                                        int code)
{
    for (const Picture& picture : kCheckedPictures) {
        const auto& codes = picture.stamp.codes;
        for (std::size_t qr = 0; qr < 2; ++qr) {
            for (std::size_t qc = 0; qc < 2; ++qc) {
                // Only the first quarter of the first picture that holds code is tried; a mismatch
                // there is reported without trying other quarters or pictures.
                if (codes[qr][qc] != code) {
                    continue;
                }
                // (qr, qc) is code's place in the picture, so the picture's top left would be (r -
                // qr, c - qc); the bounds test keeps those unsigned sums from wrapping below zero.
                bool whole = r >= qr && c >= qc;
                for (std::size_t i = 0; whole && i < 2; ++i) {
                    for (std::size_t j = 0; whole && j < 2; ++j) {
                        // Every quarter must match its stamp code, the cell itself included; a
                        // position the field lacks reads kOffTheField.
                        whole = field.at(r - qr + i, c - qc + j) == codes[i][j];
                    }
                }
                if (whole) {
                    return std::nullopt;
                }
                return text::brokenPicture(picture.name, code, layoutOf(picture.stamp));
            }
        }
    }
    return std::nullopt;
}

std::string digitsAt(const LocatedGrid& grid, std::u16string_view source, std::size_t r,
                     std::size_t c)
{
    const auto digits = cellDigits(grid, {r, c}, source);
    return {digits.begin(), digits.end()}; // ASCII digits, one code unit each
}

// What is wrong where (r, c) is the first or the last cell and does not hold its marker.
std::optional<std::string> edgeCellFault(const LocatedGrid& grid, std::u16string_view source,
                                         std::size_t r, std::size_t c)
{
    const CellPosition cell{r, c};
    // A level in array form writes its markers as the join does: "2" and "4".
    const std::size_t padding = grid.arrayForm ? 1 : 0;
    // A grid writes the markers with two digits and the join with one, so an array's cell is
    // compared with the marker minus its first character. A grid cell holding "2" therefore fails.
    if (cell == firstCellOf(grid)) {
        const std::string digits = digitsAt(grid, source, r, c);
        if (digits != kFirstCellDigits.substr(padding)) {
            return text::firstCellNotMarker(digits);
        }
    }
    // A cell that is both first and last is asked both questions, but a fault of the first returns
    // before the second is tested.
    if (cell == lastCellOf(grid)) {
        const std::string digits = digitsAt(grid, source, r, c);
        if (digits != kLastCellDigits.substr(padding)) {
            return text::lastCellNotMarker(digits);
        }
    }
    return std::nullopt;
}

} // namespace

void checkRowCells(const FieldCodes& field, const LocatedGrid& grid, std::u16string_view source,
                   std::size_t r, std::vector<Finding>& findings)
{
    for (std::size_t c = 0; c < field.width(r); ++c) {
        // Findings carry the field's 1-based row and column.
        auto add = [&](CheckRule rule, Severity severity, std::string t) {
            findings.push_back({rule, severity, r + 1, c + 1, std::move(t)});
        };
        // The edge question is asked only on the first and last rows; a one-row field asks it in
        // row 0 for both markers.
        if (r == 0 || r + 1 == field.height()) {
            if (auto fault = edgeCellFault(grid, source, r, c)) {
                add(CheckRule::EdgeCells, Severity::Error, std::move(*fault));
            }
        }
        const int code = field.at(r, c);
        // A number above 99 has no code to classify, so the cell's other checks are skipped.
        if (code == kNotACode) {
            add(CheckRule::CodesWithoutMeaning, Severity::Error,
                text::numberAbove99(digitsAt(grid, source, r, c)));
            continue;
        }
        // A cell written with more than two digits whose code still fits has leading zeros, e.g.
        // "007" for 7. It gets a warning, and its kind is still checked.
        if (grid.rows[r].cells[c].length > 2) {
            add(CheckRule::CodesWithoutMeaning, Severity::Warning,
                text::leadingZeros(digitsAt(grid, source, r, c), code));
        }
        switch (classifyCellCode(code).kind) {
        case CellKind::Wall:
            if (auto note = shadowFinding(grid, {r, c}, source)) {
                add(CheckRule::WallShadow, Severity::Note, std::move(*note));
            }
            break;
        case CellKind::BigBug:
            if (auto fault = bigBugFault(field, r, c, code)) {
                add(CheckRule::BigBugWithoutRoom, Severity::Error, std::move(*fault));
            }
            break;
        case CellKind::NotToBePlaced:
            add(CheckRule::CodesTheGameMakes, Severity::Error, text::codeTheGameMakes(code));
            break;
        case CellKind::NoMeaning:
            add(CheckRule::CodesWithoutMeaning, Severity::Warning, text::codeWithoutMeaning(code));
            break;
        case CellKind::BigStone:
        case CellKind::Water:
            if (auto fault = pictureFault(field, r, c, code)) {
                add(CheckRule::BrokenPicture, Severity::Warning, std::move(*fault));
            }
            break;
        default:
            break;
        }
    }
}

} // namespace level
