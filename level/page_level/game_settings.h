#pragma once

#include <bitset>
#include <cstddef>
#include <string_view>
#include <vector>

// The game's settings that its page must keep: the field's size (poleLen, poleVs), the bugs
// (maxbugs, Bugs.ReCreateAll) and the row of pictures (ins1). A page that loses one of them
// from its script no longer sizes, fills or draws its field; the save guard asks first.
namespace level {

inline constexpr std::size_t kGameSettingCount = 5;

// Which of the game's settings a text holds, one bit a setting in the order of the table
// (settingName gives each one's name).
using GameSettings = std::bitset<kGameSettingCount>;

// The settings that text holds outside its comments and strings (page/script_comments.h):
// "poleLen=", "poleVs=" and "maxbugs=" (an assignment, not "=="), "Bugs.ReCreateAll(" and
// "function ins1(", blanks allowed before the "=" or the "(" and after "function".
[[nodiscard]] GameSettings gameSettingsIn(std::string_view text);
[[nodiscard]] GameSettings gameSettingsIn(std::u16string_view text);

// The setting of bit index as the question names it ("poleLen=", "function ins1(").
[[nodiscard]] std::string_view settingName(std::size_t index) noexcept;

// The names of the settings page holds and text does not, in the table's order.
[[nodiscard]] std::vector<std::string_view> lostSettings(GameSettings page, GameSettings text);

} // namespace level
