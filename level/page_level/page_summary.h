#pragma once

#include "level/check/level_in_text.h"
#include "page/field_sizes.h"

#include <cstddef>
#include <optional>
#include <string>

// A game page at a glance, as the list of a folder's levels and --levels show it.
namespace level {

struct PageSummary {
    std::string title; // the page's <title> (page/page_title.h); UTF-8
    // The page holds a level: one the map draws, or an array the split refuses for its cells
    // (a level with errors). Otherwise reason says why not.
    bool holdsLevel = false;
    // Why the map draws no level (UTF-8): no level, no sizes, or the split's own message for
    // an array it refuses; empty where it draws one.
    std::string reason;
    std::optional<page::FieldSizes> size; // the level's: the page's poleLen x poleVs, or the grid's
    std::optional<int> mostBugs;          // the number after maxbugs=
    std::optional<int> bugsAtStart;       // the number in Bugs.ReCreateAll(…)
    std::size_t errors = 0;               // the level check's findings of each severity
    std::size_t warnings = 0;
    std::size_t notes = 0;

    friend bool operator==(const PageSummary&, const PageSummary&) = default;
};

struct SummarizedPage {
    PageSummary summary;
    std::optional<LevelInText> level; // as the map draws it, where the page holds one
};

// text: the page decoded (UTF-8, LF line breaks), read as --check reads a page (levelInText).
[[nodiscard]] SummarizedPage summarizePage(const std::string& text);

} // namespace level
