#pragma once

#include "level/check/level_check.h"
#include "level/page_level/bug_settings.h"
#include "level/page_level/ins1_form.h"

#include <optional>
#include <string>
#include <string_view>

// What the level's settings dialog shows of the page: the bug settings it changes, and, to
// read only, the field's size and whether ins1() draws a row of that width.
namespace level {

struct LevelParameters {
    BugSettings bugs;
    std::optional<page::FieldSizes> pageSize; // poleLen x poleVs, where both are whole numbers
    Ins1Definition ins1;
};

// text is the text area's text (UTF-16).
[[nodiscard]] LevelParameters levelParameters(std::u16string_view text);

// Whether ins1() is written as the image row command writes it and draws as many pictures as
// poleLen says.
[[nodiscard]] bool ins1FitsWidth(const LevelParameters& parameters) noexcept;

// The dialog's lines, in Russian (UTF-8).
[[nodiscard]] std::string fieldSizeLine(const LevelParameters& parameters);
[[nodiscard]] std::string ins1Line(const LevelParameters& parameters);

} // namespace level
