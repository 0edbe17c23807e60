#pragma once

#include "level/page_level/ins1_form.h"
#include "page/field_sizes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Every text of the level check, in Russian (UTF-8).
namespace level::check_messages {

[[nodiscard]] std::string noBigBug();
[[nodiscard]] std::string bigBugOffTheField(int code);
[[nodiscard]] std::string bigBugWithoutRoom(int code);
[[nodiscard]] std::string noBurrow();
[[nodiscard]] std::string fewBurrows(std::size_t burrows);
[[nodiscard]] std::string codeTheGameMakes(int code);
[[nodiscard]] std::string codeWithoutMeaning(int code);
[[nodiscard]] std::string numberAbove99(std::string_view digits);
[[nodiscard]] std::string leadingZeros(std::string_view digits, int code);
// layout: the picture's four codes as they stand, "7 8 над 9 10".
[[nodiscard]] std::string brokenPicture(std::string_view picture, int code,
                                        std::string_view layout);
[[nodiscard]] std::string rowOfOtherWidth(std::size_t row, std::size_t cells, int width);
[[nodiscard]] std::string otherNumberOfRows(std::size_t rows, int height);
// ins1: how the page writes its function ins1().
[[nodiscard]] std::string sizeChanged(std::size_t width, std::size_t height, int pageWidth,
                                      int pageHeight, Ins1Form ins1 = Ins1Form::Absent);
// digits: the cell as it stands.
[[nodiscard]] std::string firstCellNotMarker(std::string_view digits);
[[nodiscard]] std::string lastCellNotMarker(std::string_view digits);

// A wall of code whose shadow falls on a wall (or outside the field), where the rule gives
// the wall ruleCode.
[[nodiscard]] std::string shadowAgainstRule(int code, bool outside, int ruleCode);

// The names of the 2 x 2 pictures.
inline constexpr std::string_view kBigStone = "большого камня";
inline constexpr std::string_view kBigPuddleOne = "большой лужицы1";
inline constexpr std::string_view kBigPuddleTwo = "большой лужицы2";

// A file whose text holds no grid and whose array has no sizes to be split with.
[[nodiscard]] std::string noFieldSize();
// A page of a folder whose text holds no level: no array outside its comments and no grid.
[[nodiscard]] std::string pageWithoutLevel();
// A page of a folder whose array has no poleLen and poleVs to be split with.
[[nodiscard]] std::string pageWithoutFieldSize();

// A "urr=array" besides the level, on line of the text; more: those not listed.
[[nodiscard]] std::string otherArray(std::size_t line, bool inComment);
[[nodiscard]] std::string moreArrays(std::size_t more);
// More than one level the game runs ("urr=array" outside comments and strings, or the grid
// the editor edits), on lines (1-based, in text order, each once); editedLine: the one the
// editor edits.
[[nodiscard]] std::string levelsRun(const std::vector<std::size_t>& lines, std::size_t editedLine);

// A big bug's code and its cell, 1-based.
struct BigBugPlace {
    int code = 0;
    std::size_t row = 0;
    std::size_t column = 0;
};
// count big bugs, more than one; named: the first of them, in field order.
[[nodiscard]] std::string moreThanOneBigBug(std::size_t count,
                                            const std::vector<BigBugPlace>& named);

// The level's array as the split refuses it: a cell that is no number (as it stands), and a
// number of cells other than width x height.
[[nodiscard]] std::string cellNotANumber(std::string_view cell);
[[nodiscard]] std::string wrongCellCount(int width, int height, std::size_t count);

// The page's poleLen or poleVs outside the range of its size setting.
[[nodiscard]] std::string pageWidthOutOfRange(int width, page::SizeRange range);
[[nodiscard]] std::string pageHeightOutOfRange(int height, page::SizeRange range);

[[nodiscard]] std::string summary(std::size_t errors, std::size_t warnings, std::size_t notes);

} // namespace level::check_messages
