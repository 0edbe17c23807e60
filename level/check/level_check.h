#pragma once

#include "level/grid/located_grid.h"
#include "level/text_span.h"
#include "page/field_sizes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a level in grid form needs to work in the game, checked for the designer: advisory
// only, it changes and blocks nothing.
namespace level {

enum class CheckRule {
    NoBigBug,            // neither 49 nor 69 on the field
    BigBugWithoutRoom,   // a big bug's 3 x 3 square off the field or not free
    Burrows,             // no burrow 30, or fewer than five
    CodesTheGameMakes,   // 31 to 44
    CodesWithoutMeaning, // 0, 50 to 68, 70 to 99; numbers above 99; leading zeros ("007")
    BrokenPicture,       // a quarter of a big stone or big puddle out of its place
    Shape,               // a row of other than W cells, or other than H rows
    SizeChanged,         // the field's size is not the page's poleLen x poleVs
    EdgeCells,           // the first cell not "02" or the last not "04": no level is found
    WallShadow,          // a wall's shadow on a wall or off the field, the rule's on a cell
    BugCounts,           // more bugs at the start than may be on the field; maxbugs=0
    BugSettingText,      // a bug setting without a number the editor can change, in a
                         // comment or a string, or named twice
    OtherArrays,         // a "urr=array" besides the level
    LevelsRun,           // more than one level the game runs: it keeps the last
    ArrayCells,          // the level's array: a cell that is no number, or other than W x H
                         // cells, so that the split refuses it
    MoreThanOneBigBug,   // two big bugs or more: a level has one
    PageSizesOutOfRange, // the page's poleLen or poleVs outside the size settings' ranges
};

enum class Severity { Error, Warning, Note };

struct Finding {
    CheckRule rule;
    Severity severity;
    // The finding's cell in the field, 1-based, counted from the grid's first row; 0 where
    // the finding has no row (or no column).
    std::size_t row = 0;
    std::size_t column = 0;
    std::string text; // UTF-8
    // A finding about the page's text around the level (it has no cell): where that text
    // stands in the text the check was given, to be selected there.
    std::optional<TextSpan> span = std::nullopt;

    friend bool operator==(const Finding&, const Finding&) = default;
};

// The page's poleLen and poleVs where text assigns both a whole number.
[[nodiscard]] std::optional<page::FieldSizes> pageFieldSizes(std::u16string_view text);

// The findings about grid, which was located in text: the shape against the settings'
// W x H, the size against the page's sizes where known, the page's bug settings and other
// arrays, and the cells. The findings about the whole field come first, then those about
// the page's text, then those of single cells, row by row.
// linesAddedBySplit: where the split wrote a file's one-line array as the grid's rows (the
// command line's check of a page), the lines after them are named as the file numbers
// them, that many lines higher.
// ranges: where given, the size settings' ranges, which the page's sizes are held against.
[[nodiscard]] std::vector<Finding> checkLevel(const LocatedGrid& grid, std::u16string_view text,
                                              page::FieldSizes settings,
                                              std::optional<page::FieldSizes> page,
                                              std::size_t linesAddedBySplit = 0,
                                              std::optional<page::SizeRanges> ranges = {});

// Adds a warning for the page's poleLen or poleVs outside the ranges of the size settings,
// which the settings cannot take.
void checkPageSizes(const page::FieldSizes& page, const page::SizeRanges& ranges,
                    std::vector<Finding>& findings);

// One line counting the findings of each severity, «2 ошибки, 1 предупреждение,
// 1 замечание», or «Замечаний нет». UTF-8.
[[nodiscard]] std::string checkSummary(const std::vector<Finding>& findings);

} // namespace level
