#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Texts a user might paste that are hard on a converter: very large, binary, degenerate.
// Shared by the hostile input tests and their benchmark.
namespace hostile {

inline constexpr int kWidest = 230;
inline constexpr int kHighest = 150;
inline constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Other text of a web page, holding commas, digits, "4,99" and Cyrillic but no marker.
inline std::string pageText(std::size_t size)
{
    const std::string line = "<p>Кримбы, уровень 7: 4,99 очков, 12 камней; 0,2 и 03.</p>\r\n";
    std::string text;
    text.reserve(size + line.size());
    while (text.size() < size) {
        text += line;
    }
    text.resize(size);
    return text;
}

// The cells of a level of width x height: 2 first, 4 last and a varied mix of codes between,
// written as the array form has them (decimal, no leading zeros).
inline std::vector<std::string> levelCells(int width, int height)
{
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::string> cells;
    cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        cells.push_back(std::to_string((i * 37 + 11) % 100));
    }
    cells.front() = "2";
    cells.back() = "4";
    return cells;
}

// The same number of cells, every one the same text.
inline std::vector<std::string> sameCells(int width, int height, const std::string& cell)
{
    return std::vector<std::string>(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height), cell);
}

// The largest level's cells all cell, but the first and the last, which the level's
// markers fix.
inline std::vector<std::string> markedCells(const std::string& cell, const std::string& first,
                                            const std::string& last)
{
    std::vector<std::string> cells = sameCells(kWidest, kHighest, cell);
    cells.front() = first;
    cells.back() = last;
    return cells;
}

// The largest level with every cell of three digits, but the first, which the array start
// marker fixes at 2; the last, 114, ends in 4 so that the array end marker is found.
inline std::vector<std::string> threeDigitCells()
{
    return markedCells("123", "2", "114");
}

// The cells of the largest level written with three digits, "007" and the like, but the
// last, which the grid end marker fixes at "04". The first, "002", holds the grid start "02,".
inline std::vector<std::string> zeroPaddedCells()
{
    std::vector<std::string> cells = levelCells(kWidest, kHighest);
    for (std::string& cell : cells) {
        cell.insert(0, 3 - cell.size(), '0');
    }
    cells.back() = "04";
    return cells;
}

// "urr=array (" cells, each followed by ",", then "999)".
inline std::string arrayForm(const std::vector<std::string>& cells)
{
    std::string text = "urr=array (";
    for (const std::string& cell : cells) {
        text.append(cell).append(",");
    }
    return text + "999)";
}

// Rows of width cells, each cell followed by ",", a CR LF between rows, then "999"; with
// padded, a one-digit cell gets its "0" as the grid form has it.
inline std::string gridForm(const std::vector<std::string>& cells, int width, bool padded = true)
{
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (padded && cells[i].size() == 1) {
            text += '0';
        }
        text.append(cells[i]).append(",");
        if ((i + 1) % static_cast<std::size_t>(width) == 0 && i + 1 < cells.size()) {
            text.append("\r\n");
        }
    }
    return text + "999";
}

} // namespace hostile
