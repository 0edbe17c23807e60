#pragma once

#include "level/page_level/bug_settings.h"

#include <cstddef>
#include <string>

// Every text about the bug settings that the settings' dialog and the level check show, in
// Russian (UTF-8).
namespace level::bug_texts {

// line, firstLine: the note's lines as the reader names them (the check's are the file's).
[[nodiscard]] std::string note(BugSetting setting, const BugNote& note, std::size_t line,
                               std::size_t firstLine);
[[nodiscard]] std::string note(BugSetting setting, const BugNote& note);

// Why a setting's box cannot be changed, or what else was found about it: its notes, one a
// line, after a line saying where the text lacks it; empty for a number the box takes with
// nothing to say.
[[nodiscard]] std::string settingRemarks(const BugSettingRead& read);
// The text names neither setting.
[[nodiscard]] std::string noSettings();

// What «Записать» changed, from the settings before it to written: each changed setting as
// "maxbugs: 20 → 30", joined by ", ", or that nothing changed.
[[nodiscard]] std::string written(const BugSettings& before, const BugNumbers& written);

[[nodiscard]] std::string startAboveMost(int atStart, int mostOnField);
[[nodiscard]] std::string noBugsOnField();

} // namespace level::bug_texts
