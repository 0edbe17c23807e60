/*
 * Builds large or degenerate test inputs. pageText repeats one page line up to an exact byte
 * count. The cell lists fill the largest level, kWidest x kHighest, and then fix the first and
 * last cells.
 */
#include "testkit/hostile_texts.h"

#include "testkit/level_texts.h"

namespace testkit {

std::string pageText(std::size_t size)
{
    const std::string line = "<p>Кримбы, уровень 7: 4,99 очков, 12 камней; 0,2 и 03.</p>\r\n";
    std::string text;
    text.reserve(size + line.size());
    while (text.size() < size) {
        text += line;
    }
    // The cut can fall inside a line, even inside a two-byte Cyrillic character.
    text.resize(size);
    return text;
}

std::vector<std::string> sameCells(int width, int height, const std::string& cell)
{
    return std::vector<std::string>(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height), cell);
}

std::vector<std::string> markedCells(const std::string& cell, const std::string& first,
                                     const std::string& last)
{
    std::vector<std::string> cells = sameCells(kWidest, kHighest, cell);
    cells.front() = first;
    cells.back() = last;
    return cells;
}

std::vector<std::string> threeDigitCells()
{
    return markedCells("123", "2", "114");
}

std::vector<std::string> zeroPaddedCells()
{
    std::vector<std::string> cells = mixedCells(kWidest, kHighest);
    for (std::string& cell : cells) {
        // mixedCells gives one or two digits, so "2" becomes "002" and "48" becomes "048".
        cell.insert(0, 3 - cell.size(), '0');
    }
    cells.back() = "04";
    return cells;
}

} // namespace testkit
