/*
 * Checks the split and join commands against outcomes rebuilt here from the level's array and grid
 * forms. checkSplit and checkJoin first compare the command's Outcome with expectedSplit or
 * expectedJoin: the same message, or the same changed text. When the text changed, they cut the
 * level out from between the surrounding text, which must come back unchanged, and check its
 * shape. Where the input allows, they then run the opposite command to check the round trip. Every
 * condition that does not hold goes to fail with its reason, the input text and the field size.
 */
#include "fuzz/split_join_oracle.h"

#include "fuzz/fuzz_failure.h"
#include "level/commands/cell_number.h"
#include "level/commands/join.h"
#include "level/commands/messages.h"
#include "level/commands/split.h"
#include "level/markers.h"
#include "testkit/level_texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {
namespace {

using level::Outcome;
namespace markers = level::markers;
namespace messages = level::messages;

constexpr std::string_view kLineBreak = "\r\n";

// Calls fail only when the condition does not hold, so each check below reads as one statement.
void require(bool holds, std::string_view reason, std::string_view text, page::FieldSizes size)
{
    if (!holds) {
        fail(reason, text, size);
    }
}

// Two outcomes match when both changed the text to the same bytes, or both refused with equal
// messages. A changed outcome never matches a refusal.
bool sameOutcome(const Outcome& a, const Outcome& b)
{
    if (a.isChanged() != b.isChanged()) {
        return false;
    }
    return a.isChanged() ? a.text() == b.text() : a.message() == b.message();
}

std::string describe(const Outcome& outcome)
{
    if (outcome.isChanged()) {
        // Both forms are cut to 400 characters, so a report on a long fuzz input stays readable.
        return "text: " + outcome.text().substr(0, 400);
    }
    return std::string(outcome.message().kind == level::MessageKind::Warning ? "warning: "
                                                                             : "error: ") +
           outcome.message().text.substr(0, 400);
}

// The comma-terminated pieces of text and what follows the last comma.
struct Pieces {
    std::vector<std::string_view> cells;
    std::string_view rest;
};

// Each piece ends at its comma, and the comma is dropped. "2,4,999" gives cells "2" and "4" with
// rest "999". A text with no comma gives no cells and the whole text as rest. A text ending in a
// comma gives an empty rest.
Pieces commaPieces(std::string_view text)
{
    Pieces pieces;
    std::size_t from = 0;
    for (std::size_t comma = text.find(','); comma != std::string_view::npos;
         comma = text.find(',', from)) {
        pieces.cells.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    pieces.rest = text.substr(from);
    return pieces;
}

// The empty string does not count as digits, so an empty cell between two commas fails this check.
bool allDigits(std::string_view s)
{
    if (s.empty()) {
        return false;
    }
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The split as the level's two forms define it, written independently of the core's
// position arithmetic.
Outcome expectedSplit(std::string_view text, page::FieldSizes size)
{
    // Only the first array start counts; any later one stays part of the body or of the text after
    // it.
    const std::size_t start = text.find(markers::kArrayStart);
    if (start == std::string_view::npos) {
        return messages::noArrayStart();
    }
    const std::size_t end = text.find(markers::kArrayEnd, start + 1);
    if (end == std::string_view::npos) {
        return messages::noArrayEnd();
    }
    const std::size_t bodyStart = start + markers::kArrayOpening.size();
    const std::string_view body = text.substr(bodyStart, end + 5 - bodyStart);
    const Pieces pieces = commaPieces(body);
    const auto cellCount =
        static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);

    // Cells are checked in order up to W x H, so the first non-digit cell wins. With W 2 and H 1,
    // the body "2,x," reports unrecognisedCell("x"), not a short array.
    for (std::size_t i = 0; i < cellCount; ++i) {
        if (i >= pieces.cells.size()) {
            return messages::arraySmallerThanSettings(size.width, size.height);
        }
        if (!allDigits(pieces.cells[i])) {
            return messages::unrecognisedCell(pieces.cells[i]);
        }
    }
    // Both more cells than W x H and anything other than the end-of-field marker after the last
    // comma are reported as an array larger than the settings.
    if (pieces.cells.size() != cellCount || pieces.rest != markers::kEndOfField) {
        return messages::arrayLargerThanSettings(size.width, size.height);
    }
    // The text before the array start and after the array end marker is kept byte for byte around
    // the grid.
    std::string result(text.substr(0, start));
    result.append(testkit::gridForm(pieces.cells, size.width))
        .append(text.substr(end + markers::kArrayEnd.size()));
    return Outcome::changed(std::move(result));
}

std::string_view trimmed(std::string_view s)
{
    // Bytes up to 32, meaning controls and the space, are taken off both ends. Read as unsigned,
    // bytes from 128 up stay.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) {
        s.remove_prefix(1);
    }
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view withoutLeadingZeros(std::string_view s)
{
    // At least one character is kept: "007" becomes "7", and "000" becomes "0".
    while (s.size() > 1 && s.front() == '0') {
        s.remove_prefix(1);
    }
    return s;
}

// The join as the level's two forms define it, with the mend for an inner 999.
Outcome expectedJoin(std::string_view text, page::FieldSizes size)
{
    const std::size_t start = text.find(markers::kGridStart);
    if (start == std::string_view::npos) {
        return messages::noGridStart();
    }
    const std::size_t end = text.find(markers::kGridEnd, start + 1);
    if (end == std::string_view::npos) {
        return messages::noGridEnd();
    }
    const std::size_t bodyStart = start + markers::kGridStart.size();
    const std::string_view body = text.substr(bodyStart, end + 1 - bodyStart);
    // The product is taken in 64 bits, so W x H cannot overflow before it is compared with the
    // code counts.
    const std::int64_t wanted = std::int64_t{size.width} * size.height;

    // The array's first code is 2 and its last is 4. The grid's cells between its markers are
    // placed between them.
    std::vector<int> codes{2};
    for (const std::string_view piece : commaPieces(body).cells) {
        // Blanks and controls are trimmed before leading zeros, so " 05 " reads as "5".
        const std::string_view cell = withoutLeadingZeros(trimmed(piece));
        if (cell.empty()) {
            return messages::emptyCell();
        }
        // parseInt32 also takes a sign and hexadecimal forms, so a cell "$1F" reads as 31.
        const std::optional<std::int32_t> number = level::parseInt32(cell);
        if (!number) {
            return messages::notANumber(cell);
        }
        // count is how many codes the array would hold if the grid ended at this cell, closing 4
        // included. With W 2 and H 2, cells "7" then "999" give count 3, which is not 4, so
        // wrongCellCount reports 3.
        const auto count = static_cast<std::int64_t>(codes.size()) + 1;
        if (*number == 999) {
            return count == wanted ? messages::numberOutOfRange(cell)
                                   : messages::wrongCellCount(size.width, size.height, count);
        }
        // Other negative or large numbers, such as -1 or 100, are out of range.
        if (*number < 0 || *number > 99) {
            return messages::numberOutOfRange(cell);
        }
        codes.push_back(*number);
    }
    codes.push_back(4);
    // With W 2 and H 2, cells "5" and "6" give codes 2, 5, 6, 4: four codes, as wanted. One cell
    // fewer gives three, and wrongCellCount reports 3.
    if (static_cast<std::int64_t>(codes.size()) != wanted) {
        return messages::wrongCellCount(size.width, size.height,
                                        static_cast<std::int64_t>(codes.size()));
    }
    // The text before the grid start and after the grid end marker is kept around the array
    // unchanged.
    std::string result(text.substr(0, start));
    result.append(testkit::arrayForm(codes)).append(text.substr(end + markers::kGridEnd.size()));
    return Outcome::changed(std::move(result));
}

bool isCode(std::string_view cell)
{
    // Decimal with no leading zero and at most two digits: "0" and "99" pass, while "05", "100"
    // and "" do not.
    return allDigits(cell) && cell.size() <= 2 && (cell.size() == 1 || cell.front() != '0');
}

// H lines of W cells of at least two digits, each followed by ",", then "999".
void checkGridShape(std::string_view grid, std::string_view text, page::FieldSizes size)
{
    int lines = 0;
    std::size_t from = 0;
    while (true) {
        // The part after the last CR LF, or the whole grid if there is none, is taken as the last
        // line.
        const std::size_t lineEnd = grid.find(kLineBreak, from);
        const std::string_view line = grid.substr(
            from, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - from);
        ++lines;
        const Pieces pieces = commaPieces(line);
        require(pieces.cells.size() == static_cast<std::size_t>(size.width),
                "split: a grid line without W cells", text, size);
        for (const std::string_view cell : pieces.cells) {
            require(cell.size() >= 2 && allDigits(cell), "split: a grid cell not of two digits",
                    text, size);
        }
        if (lineEnd == std::string_view::npos) {
            // Only the last line carries the end-of-field marker after its last comma. Every
            // earlier line must end on its comma.
            require(pieces.rest == markers::kEndOfField, "split: grid not ending in 999", text,
                    size);
            break;
        }
        require(pieces.rest.empty(), "split: a grid line not ending with a comma", text, size);
        from = lineEnd + kLineBreak.size();
    }
    // Lines are counted after the loop, so a grid with too many or too few lines fails here even
    // when every line is well formed.
    require(lines == size.height, "split: a grid without H lines", text, size);
}

// "urr=array (" then W x H codes 0..99, each followed by ",", then "999)".
void checkArrayShape(std::string_view array, std::string_view text, page::FieldSizes size)
{
    require(array.starts_with(markers::kArrayOpening) && array.ends_with("999)"),
            "join: array without its opening or end", text, size);
    array.remove_prefix(markers::kArrayOpening.size());
    // Only the closing parenthesis is dropped, leaving the end-of-field marker as the rest after
    // the last comma.
    array.remove_suffix(1);
    const Pieces pieces = commaPieces(array);
    require(pieces.cells.size() ==
                static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height),
            "join: array without W x H codes", text, size);
    for (const std::string_view cell : pieces.cells) {
        require(isCode(cell), "join: array code not 0..99 in decimal", text, size);
    }
    require(pieces.rest == markers::kEndOfField, "join: array not ending in 999", text, size);
}

// The part of result between the text before and after the level, once both are seen
// to come back byte for byte.
std::string_view levelPart(std::string_view result, std::string_view before, std::string_view after,
                           std::string_view text, page::FieldSizes size)
{
    // The length check rules out before and after overlapping in result; there, the size
    // subtraction below would wrap around.
    require(result.size() >= before.size() + after.size() && result.starts_with(before) &&
                result.ends_with(after),
            "text around the level changed", text, size);
    return result.substr(before.size(), result.size() - before.size() - after.size());
}

std::vector<int> codesOf(std::string_view array)
{
    array.remove_prefix(markers::kArrayOpening.size());
    std::vector<int> codes;
    for (const std::string_view cell : commaPieces(array).cells) {
        // checkJoin calls this only after checkArrayShape accepted the array, so every cell is a
        // code 0..99 that stoi reads. The end-of-field marker after the last comma is not read as
        // a code.
        codes.push_back(std::stoi(std::string(cell)));
    }
    return codes;
}

} // namespace

void checkSplit(std::string_view text, page::FieldSizes size, const Outcome& outcome)
{
    const Outcome expected = expectedSplit(text, size);
    if (!sameOutcome(outcome, expected)) {
        fail("split: got " + describe(outcome) + "\nexpected " + describe(expected), text, size);
    }
    if (!outcome.isChanged()) {
        return;
    }
    // The markers are found again the same way expectedSplit finds them. The outcome changed and
    // matched the oracle, so both markers are present.
    const std::size_t start = text.find(markers::kArrayStart);
    const std::size_t end = text.find(markers::kArrayEnd, start + 1);
    const std::string_view before = text.substr(0, start);
    const std::string_view grid =
        levelPart(outcome.text(), before, text.substr(end + markers::kArrayEnd.size()), text, size);
    checkGridShape(grid, text, size);

    // Round trip: an array of codes 0..99 written as the join writes them, ending with 4,
    // comes back from the join of its grid unchanged (the text before it must hold no
    // other grid start, which the join would find first).
    const std::size_t bodyStart = start + markers::kArrayOpening.size();
    const Pieces cells = commaPieces(text.substr(bodyStart, end + 5 - bodyStart));
    // The join writes every code in decimal without leading zeros, so a cell "05" or "100" in the
    // array leaves the round trip out.
    bool joinForm = cells.cells.back() == "4";
    for (const std::string_view cell : cells.cells) {
        joinForm = joinForm && isCode(cell);
    }
    // A grid one cell wide ends with a line "04,999" that has no comma before it, so the
    // join finds no grid end in it; the settings never make a field that narrow.
    if (joinForm && size.width >= 2 && before.find(markers::kGridStart) == std::string_view::npos) {
        // The join must give back the input text byte for byte, the surrounding text included.
        const Outcome back = level::joinLevel(outcome.text(), size.width, size.height);
        require(back.isChanged() && back.text() == text, "round trip: join of split differs", text,
                size);
    }
}

void checkJoin(std::string_view text, page::FieldSizes size, const Outcome& outcome)
{
    const Outcome expected = expectedJoin(text, size);
    if (!sameOutcome(outcome, expected)) {
        fail("join: got " + describe(outcome) + "\nexpected " + describe(expected), text, size);
    }
    if (!outcome.isChanged()) {
        return;
    }
    const std::size_t start = text.find(markers::kGridStart);
    const std::size_t end = text.find(markers::kGridEnd, start + 1);
    const std::string_view before = text.substr(0, start);
    const std::string_view after = text.substr(end + markers::kGridEnd.size());
    const std::string_view array = levelPart(outcome.text(), before, after, text, size);
    checkArrayShape(array, text, size);

    // Round trip: the split of the array gives the grid in its canonical form.
    if (before.find(markers::kArrayStart) == std::string_view::npos) {
        // This runs only when the text before the grid holds no array start, which the split would
        // find first.
        const Outcome back = level::splitLevel(outcome.text(), size.width, size.height);
        std::string wanted(before);
        // The codes are read back from the array the join wrote. So a grid cell written "$1F" or "
        // 5" is expected back in gridForm's own writing.
        wanted.append(testkit::gridForm(codesOf(array), size.width)).append(after);
        require(back.isChanged() && back.text() == wanted,
                "round trip: split of join is not the canonical grid", text, size);
    }
}

} // namespace fuzz
