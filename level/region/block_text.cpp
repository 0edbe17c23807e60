/*
 * Writes a block to clipboard text as comma-ended grid rows and reads such text back into a block.
 * readBlockText splits the text into lines and hands each to readLine, which appends its codes to
 * a shared Rows and keeps the size in check. The codes are then laid out row by row in a block as
 * wide as the longest row, with short rows padded by kNoCell.
 */
#include "level/region/block_text.h"

#include <algorithm>
#include <variant>

namespace level {
namespace {

constexpr int kMostCode = 99;

bool isBlockBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\uFEFF';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

std::string refusal(std::string_view reason, std::size_t line)
{
    // Short enough for the map's status line at its least width, beside the cell.
    return "В буфере не клетки: в строке " + std::to_string(line) + " " + std::string(reason);
}

// The rows read so far, in one list of codes.
struct Rows {
    // All rows' cells in reading order; lengths splits them back into rows, and longest gives the
    // block's width.
    std::vector<int> codes;
    std::vector<std::size_t> lengths;
    std::size_t longest = 0;

    // Whether the rows still span no more than kMostBlockCells.
    [[nodiscard]] bool fit(std::size_t rowLength) const
    {
        // Compares by division so rows × columns cannot overflow, counting the row being read:
        // were the limit 100, then with 10 columns at most 10 rows would fit.
        const std::size_t columns = std::max(longest, rowLength);
        return columns <= kMostBlockCells &&
               (columns == 0 || lengths.size() + 1 <= kMostBlockCells / columns);
    }
};

// The cells of one line appended to rows.codes; their number, or a refusal.
std::variant<std::size_t, std::string> readLine(std::u16string_view line, std::size_t number,
                                                Rows& rows)
{
    std::size_t cells = 0;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isBlockBlank(line[i])) {
            ++i;
        }
        const std::size_t digitsBegin = i;
        while (i < line.size() && isDigit(line[i])) {
            ++i;
        }
        const std::u16string_view digits = line.substr(digitsBegin, i - digitsBegin);
        while (i < line.size() && isBlockBlank(line[i])) {
            ++i;
        }
        const bool comma = i < line.size() && line[i] == u',';
        // Anything else after the digits and blanks refuses the line, a letter or a second number
        // after a blank alike ("1 2").
        if (!comma && i < line.size()) {
            return refusal("не только цифры", number);
        }
        // Nothing after a line's last comma is no cell.
        if (digits.empty() && !comma) {
            return cells;
        }
        // An empty cell between commas becomes kNoCell; digits that blockCode cannot read as a
        // code are refused with the over-99 message.
        const int code = digits.empty() ? kNoCell : blockCode(digits);
        if (code > kMostCode || (code == kNoCell && !digits.empty())) {
            return refusal("код больше 99", number);
        }
        // Checked before the cell is stored and counting it, so reading stops at the first cell
        // that would pass the limit.
        if (!rows.fit(cells + 1)) {
            return std::string("В буфере больше " + std::to_string(kMostBlockCells) + " клеток");
        }
        rows.codes.push_back(code);
        ++cells;
        if (!comma) {
            return cells;
        }
        ++i;
    }
}

} // namespace

std::string blockText(const CellBlock& block)
{
    std::string text;
    text.reserve(block.codes.size() * 3 + block.rows);
    for (std::size_t r = 0; r < block.rows; ++r) {
        for (std::size_t c = 0; c < block.columns; ++c) {
            text += gridDigits(block.at(r, c));
            text += ',';
        }
        text += '\n';
    }
    return text;
}

BlockReading readBlockText(std::u16string_view text)
{
    Rows rows;
    std::size_t lineStart = 0;
    std::size_t number = 1;
    // Uses <= so that an empty text, or one ending in a line break, still reads one last empty
    // line.
    while (lineStart <= text.size()) {
        const std::size_t found = text.find_first_of(u"\r\n", lineStart);
        const std::size_t lineEnd = found == std::u16string_view::npos ? text.size() : found;
        auto cells = readLine(text.substr(lineStart, lineEnd - lineStart), number, rows);
        if (const auto* reason = std::get_if<std::string>(&cells)) {
            return {std::nullopt, std::move(*reason)};
        }
        const std::size_t length = std::get<std::size_t>(cells);
        // Blank lines before the first row are left out.
        if (length > 0 || !rows.lengths.empty()) {
            rows.lengths.push_back(length);
            rows.longest = std::max(rows.longest, length);
        }
        if (found == std::u16string_view::npos) {
            break;
        }
        // A CR directly followed by LF is one break, and a lone CR or LF each ends a line, so
        // "\r\r\n" gives two breaks.
        const bool crlf =
            text[found] == u'\r' && found + 1 < text.size() && text[found + 1] == u'\n';
        lineStart = found + (crlf ? 2 : 1);
        ++number;
    }
    // Trailing blank lines added no codes, so dropping their lengths keeps rows.codes matched to
    // the rows that remain.
    while (!rows.lengths.empty() && rows.lengths.back() == 0) {
        rows.lengths.pop_back();
    }
    // A text of only empty cells, such as a line of bare commas, holds no block.
    const bool anyCode =
        std::any_of(rows.codes.begin(), rows.codes.end(), [](int code) { return code != kNoCell; });
    if (!anyCode) {
        return {std::nullopt, "В буфере обмена нет клеток поля."};
    }
    // Short rows keep the kNoCell that emptyBlock filled in past their length.
    CellBlock block = emptyBlock(rows.lengths.size(), rows.longest);
    auto code = rows.codes.begin();
    for (std::size_t r = 0; r < block.rows; ++r) {
        std::copy_n(code, rows.lengths[r],
                    block.codes.begin() + static_cast<std::ptrdiff_t>(r * block.columns));
        code += static_cast<std::ptrdiff_t>(rows.lengths[r]);
    }
    return {std::move(block), {}};
}

} // namespace level
