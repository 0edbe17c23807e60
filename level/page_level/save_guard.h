#pragma once

#include "level/commands/outcome.h"
#include "level/page_level/game_settings.h"
#include "page/field_sizes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The last look before a save writes over the game's page: a text that would stop the game
// from reading its level, or that would leave most of the page behind, is asked about first.
namespace level {

// The page on disk as it was last read or written.
struct PageOnDisk {
    std::size_t bytes = 0;
    bool hasLevel = false;   // its text holds the level's array (levelArrayStart)
    GameSettings settings{}; // the game's settings its text holds (gameSettingsIn)
};

// What a save is about to write.
struct TextToWrite {
    std::u16string_view text; // lines ended by U+2029 (the document's own) or '\n'
    std::size_t bytes = 0;    // its size once written in the page's format
    // Where the join refused the text's grid (which is then written as it stands): its message.
    std::optional<Message> refusedJoin;
};

// The question to ask before text is written, one paragraph for each reason, or none where
// nothing is at risk. The reasons: the join's refusal; else, writing over page, a level lost
// (page has one, text none outside comments) or an array the game cannot read
// (unreadableArray, against the text's own poleLen and poleVs); writing over page, the game's
// settings page holds and the text lost (outside comments and strings); and, writing over
// page, a text of fewer than half the page's bytes. Without a page only the join's refusal
// is asked.
[[nodiscard]] std::optional<std::string> saveQuestion(const TextToWrite& text,
                                                      const std::optional<PageOnDisk>& page);

// The array whose "urr=array (2," stands at start as the game reads it: codes of 0 to 99
// separated by commas (blanks and line breaks around them allowed), the last ending in 4,
// then 999 and ")", and sizes->width x sizes->height codes where sizes are given. Gives the
// message of the split or the join that names the first fault, or none for an array the
// game can read.
[[nodiscard]] std::optional<Message> unreadableArray(std::u16string_view text, std::size_t start,
                                                     std::optional<page::FieldSizes> sizes);

} // namespace level
