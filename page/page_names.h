#pragma once

#include <span>
#include <string>
#include <string_view>

// The names of the game's pages in a folder (UTF-8): which files are pages, the order a
// person expects them in, and the name a new level's page takes.
namespace page {

// Whether name ends in ".htm" or ".html", in any case.
[[nodiscard]] bool isPageName(std::string_view name) noexcept;

// Natural order: a run of digits counts by its value, so that game2.htm comes before
// game10.htm; letters (Latin and Cyrillic) without regard to case. Names that differ only
// there (leading zeros, case) follow their bytes, so that no two names are equal.
[[nodiscard]] bool naturalLess(std::string_view a, std::string_view b) noexcept;

// "gameN.htm", N one above the highest number of a gameN.htm or gameN.html among names (any
// case, leading zeros allowed); "game1.htm" where there is none.
[[nodiscard]] std::string nextFreePageName(std::span<const std::string> names);

} // namespace page
