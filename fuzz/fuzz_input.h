#pragma once

#include "page/field_sizes.h"
#include "testkit/level_texts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

// Turns the fuzzer's bytes into what a user gives a command: the field width and height
// and the whole text of the text area.
//
// Byte layout (FuzzedDataProvider takes numbers from the end, strings from the front):
// the last byte gives W, the one before it H (a byte below 240 gives 1..16, which keeps
// most runs fast; a higher one makes the next two bytes pick 1..300), the one before
// that chooses raw text (even) or a generated level (odd); a raw text is all the bytes
// left. So a seed for a raw text T with W = 3, H = 2 is T, 0x00, 0x01, 0x02.
namespace fuzz {

inline int consumeSide(FuzzedDataProvider& data)
{
    const auto pick = data.ConsumeIntegral<std::uint8_t>();
    if (pick < 240) {
        return 1 + pick % 16;
    }
    return data.ConsumeIntegralInRange<int>(1, 300);
}

inline page::FieldSizes consumeFieldSize(FuzzedDataProvider& data)
{
    const int width = consumeSide(data);
    const int height = consumeSide(data);
    return {width, height};
}

// The size with no more rows than the bytes left can vary: a generated level takes a byte
// of the input for each cell, and every cell past the input's end is the same "00", which
// only makes the run slow (a 300 x 300 field from a 30-byte input ran for 0.3 s). The
// width stays; at least one row is kept.
inline page::FieldSizes fittedToInput(page::FieldSizes size, std::size_t bytesLeft)
{
    const std::size_t rows =
        std::max<std::size_t>(1, bytesLeft / static_cast<std::size_t>(size.width));
    if (static_cast<std::size_t>(size.height) > rows) {
        size.height = static_cast<int>(rows);
    }
    return size;
}

// One cell as a user might have typed, kept or damaged it: mostly a code 0..99 written
// the way the form has it (two digits in a grid), else one of the faults that matter.
inline std::string consumeCell(FuzzedDataProvider& data, bool gridForm)
{
    const auto pick = data.ConsumeIntegral<std::uint8_t>();
    if (pick < 200) {
        const int code = pick % 100;
        std::string cell = std::to_string(code);
        if (gridForm && cell.size() == 1) {
            cell.insert(cell.begin(), '0');
        }
        return cell;
    }
    switch (pick % 16) {
    case 0:
        return "999";
    case 1:
        return "";
    case 2:
        return gridForm ? " 07 " : " 7";
    case 3:
        return "\r\n07";
    case 4:
        return "100";
    case 5:
        return "-1";
    case 6:
        return "x1F";
    case 7:
        return "$3E7";
    case 8:
        return "007";
    case 9:
        return "123";
    case 10:
        return "4";
    case 11:
        return "14";
    case 12:
        return "0999";
    case 13:
        return "+7";
    default:
        return data.ConsumeRandomLengthString(8);
    }
}

// The number of cells a generated level has: mostly W x H, sometimes one or two off.
inline std::int64_t consumeCellCount(FuzzedDataProvider& data, page::FieldSizes size)
{
    const std::int64_t wanted = std::int64_t{size.width} * size.height;
    const auto pick = data.ConsumeIntegral<std::uint8_t>();
    if (pick < 192) {
        return wanted;
    }
    const std::int64_t count = wanted + static_cast<std::int64_t>(pick % 5) - 2;
    return count < 0 ? 0 : count;
}

// Text before or after a level: short, any bytes.
inline std::string consumeSurrounding(FuzzedDataProvider& data)
{
    return data.ConsumeRandomLengthString(24);
}

// The cells of a generated level: mostly W x H, the first mostly the start marker's
// first cell, the last mostly the end marker's, the others as consumeCell makes them.
inline std::vector<std::string> consumeCells(FuzzedDataProvider& data, page::FieldSizes size,
                                             bool gridForm)
{
    const std::int64_t count = consumeCellCount(data, size);
    std::vector<std::string> cells;
    for (std::int64_t i = 0; i < count; ++i) {
        if (i == 0 && data.ConsumeIntegral<std::uint8_t>() < 224) {
            cells.emplace_back(gridForm ? "02" : "2");
        } else if (i + 1 == count && data.ConsumeIntegral<std::uint8_t>() < 224) {
            cells.emplace_back(gridForm ? "04" : "4");
        } else {
            cells.push_back(consumeCell(data, gridForm));
        }
    }
    return cells;
}

// A text that holds, between surrounding text, something close to a level in array form:
// "urr=array (2," cells "4,999)", with the faults consumeCell makes.
inline std::string makeArrayText(FuzzedDataProvider& data, page::FieldSizes size)
{
    std::string text = consumeSurrounding(data);
    std::vector<std::string> cells = consumeCells(data, size, false);
    // Codes after an early end of the field.
    if (data.ConsumeIntegral<std::uint8_t>() >= 224) {
        cells.insert(cells.end(), {"999", "5", "4"});
    }
    text += testkit::arrayForm(cells);
    text += consumeSurrounding(data);
    return text;
}

// A text that holds, between surrounding text, something close to a level in grid form:
// "02," cells in rows of W, ",04,999", with the faults consumeCell makes.
inline std::string makeGridText(FuzzedDataProvider& data, page::FieldSizes size)
{
    std::string text = consumeSurrounding(data);
    text +=
        testkit::gridForm(consumeCells(data, size, true), size.width, testkit::Padding::AsWritten);
    text += consumeSurrounding(data);
    return text;
}

} // namespace fuzz
