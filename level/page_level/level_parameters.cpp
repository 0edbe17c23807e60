/*
 * Gathers the bug settings, the field sizes and the ins1() definition from the text area for the
 * level settings dialog, and phrases its read-only lines about the size and ins1().
 */
#include "level/page_level/level_parameters.h"

#include "level/counted.h"

#include <algorithm>

namespace level {

LevelParameters levelParameters(std::u16string_view text)
{
    return {readBugSettings(text), pageFieldSizes(text), findIns1(text)};
}

bool ins1FitsWidth(const LevelParameters& parameters) noexcept
{
    // Needs a page size and an ImageRow form. A negative poleLen is clamped to 0 before the
    // comparison.
    return parameters.pageSize && parameters.ins1.form == Ins1Form::ImageRow &&
           picturesDrawn(parameters.ins1) ==
               static_cast<std::size_t>(std::max(parameters.pageSize->width, 0));
}

std::string fieldSizeLine(const LevelParameters& parameters)
{
    if (!parameters.pageSize) {
        return "Размер поля: на странице нет poleLen и poleVs.";
    }
    return "Размер поля: " + std::to_string(parameters.pageSize->width) + " x " +
           std::to_string(parameters.pageSize->height) + " (poleLen x poleVs).";
}

std::string ins1Line(const LevelParameters& parameters)
{
    // Absent and Other return early; only ImageRow falls through to the count.
    switch (parameters.ins1.form) {
    case Ins1Form::Absent:
        return "Функции ins1() на странице нет.";
    case Ins1Form::Other:
        return "Функция ins1() написана не так, как её пишет кнопка «Сгенерировать теги img»: "
               "сколько картинок она рисует, редактор не знает.";
    case Ins1Form::ImageRow:
        break;
    }
    std::string line = "Функция ins1() рисует в ряд " +
                       counted(picturesDrawn(parameters.ins1), "картинку", "картинки", "картинок");
    // A missing size is handled before the fit check, because ins1FitsWidth would be false then
    // and the line must say why.
    if (!parameters.pageSize) {
        return line + ", а ширина поля (poleLen) на странице не задана.";
    }
    if (ins1FitsWidth(parameters)) {
        return line + " - по ширине поля.";
    }
    return line + ", а ширина поля (poleLen) " + std::to_string(parameters.pageSize->width) +
           ": замените её кнопкой «Сгенерировать теги img».";
}

} // namespace level
