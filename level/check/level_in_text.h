#pragma once

#include "level/check/level_check.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A level read from a whole file's text for the command line: the level in grid form, as the
// map and the level check read it, and the sizes its rows are compared with.
namespace level {

struct LevelInText {
    std::u16string text;       // holds the level in grid form, as the map holds it
    page::FieldSizes settings; // the width and height the rows are compared with
    LocatedGrid grid;          // located in text
    // Where the level was the file's one-line array, the lines the split's rows added: the
    // check names the lines after them as the file numbers them (checkLevel).
    std::size_t linesAddedBySplit = 0;
    // Whether the level was the file's array, split here: a file written back holds it joined.
    bool split = false;

    friend bool operator==(const LevelInText&, const LevelInText&) = default;
};

// Why a text holds no level (UTF-8).
struct NoLevel {
    std::string reason;
    // Where the level is an array the split refuses for its cells, why, as the check's
    // errors: each cell of the field that is no number, and the number of cells.
    std::vector<Finding> findings = {};

    friend bool operator==(const NoLevel&, const NoLevel&) = default;
};

// The level of text (UTF-8, LF line breaks), in UTF-16: its first grid, compared with size where
// given, else with the page's poleLen x poleVs, else with the grid's own width and height; where
// the text holds no grid, the array the game reads (the first outside the page's comments)
// split with size or the page's poleLen x poleVs.
[[nodiscard]] std::variant<LevelInText, NoLevel> levelInText(std::string text,
                                                             std::optional<page::FieldSizes> size);

// The level check of a level read from a file: its lines named as the file has them, the
// page's sizes held against the ranges of the editor's size settings.
[[nodiscard]] std::vector<Finding> checkLevelInText(const LevelInText& found);

} // namespace level
