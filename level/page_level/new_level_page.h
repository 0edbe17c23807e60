#pragma once

#include "level/commands/outcome.h"
#include "level/page_level/ins1_form.h"
#include "page/field_sizes.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// «Новый уровень…» and «Копия уровня»: the page of a new level made from a game page's file.
namespace level {

struct NewLevelPage {
    std::string bytes;     // the new page's file
    page::FieldSizes size; // its level's
    // How the page defines ins1(): only the image row command's own form is rewritten for the
    // width; another form, or none, is left as it stands.
    Ins1Form ins1 = Ins1Form::Absent;

    friend bool operator==(const NewLevelPage&, const NewLevelPage&) = default;
};

// source: a game page's bytes as they stand on disk (Windows-1251 or UTF-8, any line
// breaks). With blank, the level's array (levelArraySpan) becomes a blank level of that size
// in array form; without, the level stays and its size is the page's poleLen x poleVs. Either
// way poleLen, poleVs and an ins1() of the image row command's form are written for that
// size, and every other byte stays as it is. Gives messages::noLevelToCopy() where the page
// holds no level array, messages::sizeOutsideSettings() for a size outside the settings'
// ranges, and (a copy) check_messages::pageWithoutFieldSize() where the page sets no poleLen
// and poleVs.
[[nodiscard]] std::variant<NewLevelPage, Message>
newLevelPage(std::string_view source, std::optional<page::FieldSizes> blank);

} // namespace level
