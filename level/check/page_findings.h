#pragma once

#include "level/check/level_check.h"
#include "level/page_level/level_arrays.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The level check's findings about the page's text around the level: the bug settings and
// the arrays besides the level. They have no cell; each has the span of what it is about.
namespace level {

// How the findings name the lines of the checked text.
struct LineNaming {
    std::size_t lastRowLine = 0; // the 1-based line of the grid's last row
    std::size_t addedLines = 0;  // the lines after it are named that many lines higher

    [[nodiscard]] std::size_t named(std::size_t line) const noexcept
    {
        return line > lastRowLine && line > addedLines ? line - addedLines : line;
    }
};

// Adds the findings about text, which holds the level as grid: every "urr=array" in it is one
// besides the level (one whose parenthesis the grid's rows stand in too, noted, is not
// another level the game runs).
void checkPage(std::u16string_view text, const LocatedGrid& grid, LineNaming lines,
               std::vector<Finding>& findings);

// Adds a warning where the game runs more than one level: run (runArrays of the checked text)
// and, where gridLine is not 0, the grid on that line, which the editor edits; without a grid
// the editor edits the first of run. Its span selects the last "urr=array" of run.
void checkLevelsRun(const std::vector<ArrayMention>& run, std::size_t gridLine, LineNaming lines,
                    std::vector<Finding>& findings);

} // namespace level
