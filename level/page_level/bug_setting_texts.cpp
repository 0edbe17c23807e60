/*
 * Builds the Russian texts about maxbugs= and Bugs.ReCreateAll(…): one note per BugNoteKind, each
 * opened by a head naming its line. It also gives the summary of what «Записать» changed and the
 * remarks on one setting's read, whose notes are joined one per line.
 */
#include "level/page_level/bug_setting_texts.h"

namespace level::bug_texts {
namespace {

std::string nameOf(BugSetting setting)
{
    // Any setting other than MostOnField is named as the call.
    return setting == BugSetting::MostOnField ? "«maxbugs=»" : "«Bugs.ReCreateAll(…)»";
}

std::string lineHead(std::size_t line)
{
    return "Строка " + std::to_string(line) + ": ";
}

} // namespace

// line and firstLine are taken apart from the note so a caller can number lines its own way; the
// two-argument form passes the note's own.
std::string note(BugSetting setting, const BugNote& note, std::size_t line, std::size_t firstLine)
{
    const std::string name = nameOf(setting);
    const std::string head = lineHead(line);
    // Every BugNoteKind has a case here; the empty string after the switch is reached only for a
    // value outside the enum.
    switch (note.kind) {
    case BugNoteKind::Empty:
        return head + "в " + name +
               " нет числа. Редактор пишет только поверх цифр: впишите число вручную.";
    case BugNoteKind::NotANumber:
        return head + "в " + name + " стоит не целое число, и редактор это место не меняет.";
    case BugNoteKind::TooLarge:
        return head + "в " + name + " число «" + note.digits +
               "» больше 9999, и редактор его не меняет.";
    case BugNoteKind::InComment:
        return head + name + " в комментарии: игра его не выполняет, редактор не меняет.";
    case BugNoteKind::InString:
        return head + name + " внутри строки в кавычках: это не настройка, редактор её не меняет.";
    case BugNoteKind::Repeated:
        return head + name + " ещё раз. Редактор читает и меняет только первое, в строке " +
               std::to_string(firstLine) + ".";
    }
    return {};
}

std::string note(BugSetting setting, const BugNote& n)
{
    return note(setting, n, n.line, n.firstLine);
}

std::string written(const BugSettings& before, const BugNumbers& written)
{
    std::string text;
    // A setting is listed only where it had a value and a different number was written. For
    // example, 20 before and 30 written gives "maxbugs: 20 → 30", while 20 and 20, or a setting
    // without digits, add nothing.
    const auto add = [&text](const char* name, const BugSettingRead& read,
                             const std::optional<int>& value) {
        // Only a setting whose digits were there to write over was written.
        if (!read.value || !value || *read.value == *value) {
            return;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text +=
            std::string(name) + ": " + std::to_string(*read.value) + " → " + std::to_string(*value);
    };
    add("maxbugs", before.mostOnField, written.mostOnField);
    add("Bugs.ReCreateAll", before.atStart, written.atStart);
    return text.empty() ? "Параметры уровня не изменились" : text;
}

std::string settingRemarks(const BugSettingRead& read)
{
    std::string text;
    // A setting not found outside comments and strings gets that line first, then its notes. A
    // found setting with no notes gives an empty text.
    if (!read.found) {
        text = "В тексте нет " + nameOf(read.setting) +
               " вне комментариев и строк: число негде записать.";
    }
    for (const BugNote& n : read.notes) {
        if (!text.empty()) {
            text += '\n';
        }
        text += note(read.setting, n);
    }
    return text;
}

std::string noSettings()
{
    return "В тексте нет ни «maxbugs=», ни «Bugs.ReCreateAll(…)» вне комментариев и строк.";
}

std::string startAboveMost(int atStart, int mostOnField)
{
    return "Жучков в начале игры (Bugs.ReCreateAll) " + std::to_string(atStart) +
           ", а на поле может быть не больше " + std::to_string(mostOnField) + " (maxbugs=).";
}

std::string noBugsOnField()
{
    return "maxbugs=0: на поле не может быть ни одного жучка.";
}

} // namespace level::bug_texts
