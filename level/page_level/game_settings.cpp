/*
 * Tells which of the game's settings a script holds in its code, and which of them a page would
 * lose. For each row of kSettings, holds looks at every occurrence of the row's name. formAt
 * checks the text around that occurrence against the row's keyword and mark, and BasicScriptPlaces
 * keeps a hit only where it stands in code. settingsIn sets one bit per row, in table order.
 * lostSettings compares two such bitsets, and settingName maps a bit back to the row's shown form.
 */
#include "level/page_level/game_settings.h"

#include "page/ascii.h"
#include "page/script_comments.h"

#include <algorithm>
#include <array>
#include <string>

namespace level {
namespace {

// How a setting is written in the script: an optional keyword, the name, then its mark
// (blanks between each).
struct GameSettingForm {
    // The form as the question names it; settingName and lostSettings return it.
    std::string_view shown;
    std::string_view keyword; // empty: none
    std::string_view name;
    // The character that must follow the name, with only blanks between them.
    char mark;
};

// The one table of the game's settings.
constexpr std::array<GameSettingForm, kGameSettingCount> kSettings{{
    {"poleLen=", {}, "poleLen", '='},
    {"poleVs=", {}, "poleVs", '='},
    {"maxbugs=", {}, "maxbugs", '='},
    {"Bugs.ReCreateAll(", {}, "Bugs.ReCreateAll", '('},
    {"function ins1(", "function", "ins1", '('},
}};

template <typename Char> constexpr bool isSpaceOrTab(Char c) noexcept
{
    return c == Char(' ') || c == Char('\t');
}

template <typename Char>
bool endsWith(std::basic_string_view<Char> text, std::size_t end, std::string_view ascii) noexcept
{
    // end is exclusive. The result is false where fewer than ascii.size() units stand before end.
    // Each ASCII character is widened to Char before it is compared.
    return end >= ascii.size() &&
           std::equal(ascii.begin(), ascii.end(),
                      text.begin() + static_cast<std::ptrdiff_t>(end - ascii.size()),
                      [](char a, Char b) { return Char(a) == b; });
}

// Whether the setting's name found at at is the setting as form writes it.
template <typename Char>
bool formAt(std::basic_string_view<Char> text, std::size_t at, const GameSettingForm& form) noexcept
{
    // The name must end here. For example, "poleLen2=5" fails because '2' continues the name,
    // while "poleLen =5" passes.
    std::size_t next = at + form.name.size();
    if (next < text.size() && page::ascii::isScriptNameCharacter(text[next])) {
        return false;
    }
    while (next < text.size() && isSpaceOrTab(text[next])) {
        ++next;
    }
    if (next >= text.size() || text[next] != Char(form.mark)) {
        return false;
    }
    // Only the unit right after the mark is checked, so "poleLen==3" is rejected.
    if (form.mark == '=' && next + 1 < text.size() && text[next + 1] == Char('=')) {
        return false; // a comparison
    }
    std::size_t before = at;
    // With a keyword, at least one blank must stand between it and the name, so "functionins1("
    // fails because before stays equal to at.
    if (!form.keyword.empty()) {
        while (before > 0 && isSpaceOrTab(text[before - 1])) {
            --before;
        }
        if (before == at || !endsWith(text, before, form.keyword)) {
            return false;
        }
        before -= form.keyword.size();
    }
    // The unit before the setting, or before its keyword, must not belong to a name, so
    // "xpoleLen=" and "myfunction ins1(" are rejected.
    return before == 0 || !page::ascii::isScriptNameCharacter(text[before - 1]);
}

template <typename Char> bool holds(std::basic_string_view<Char> text, const GameSettingForm& form)
{
    const std::basic_string<Char> name(form.name.begin(), form.name.end());
    // The places are built anew for each setting, so the comments and strings are scanned once per
    // row.
    page::BasicScriptPlaces<Char> places(text);
    // The search restarts at at + 1, and the first hit that has the right form and stands in code
    // decides the result.
    for (std::size_t at = text.find(name); at != std::basic_string_view<Char>::npos;
         at = text.find(name, at + 1)) {
        if (formAt(text, at, form) && places.at(at) == page::ScriptPlace::Code) {
            return true;
        }
    }
    return false;
}

template <typename Char> GameSettings settingsIn(std::basic_string_view<Char> text)
{
    GameSettings settings;
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        settings[i] = holds(text, kSettings[i]);
    }
    return settings;
}

} // namespace

GameSettings gameSettingsIn(std::string_view text)
{
    return settingsIn(text);
}

GameSettings gameSettingsIn(std::u16string_view text)
{
    return settingsIn(text);
}

std::string_view settingName(std::size_t index) noexcept
{
    // An index past the table gives an empty view instead of failing.
    return index < kSettings.size() ? kSettings[index].shown : std::string_view{};
}

std::vector<std::string_view> lostSettings(GameSettings page, GameSettings text)
{
    std::vector<std::string_view> lost;
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        // Only settings the page had and the text lacks are reported; settings the text adds are
        // ignored.
        if (page[i] && !text[i]) {
            lost.push_back(kSettings[i].shown);
        }
    }
    return lost;
}

} // namespace level
