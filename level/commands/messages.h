#pragma once

#include "level/commands/outcome.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every message the split, the join and the saving of a level can show, in one place.
namespace level::messages {

// Split
[[nodiscard]] Outcome noArrayStart();
[[nodiscard]] Outcome noArrayEnd();
[[nodiscard]] Outcome arraySmallerThanSettings(std::int64_t width, std::int64_t height);
[[nodiscard]] Outcome unrecognisedCell(std::string_view cell);
[[nodiscard]] Outcome arrayLargerThanSettings(std::int64_t width, std::int64_t height);

// Join
[[nodiscard]] Outcome noGridStart();
[[nodiscard]] Outcome noGridEnd();
[[nodiscard]] Outcome emptyCell();
[[nodiscard]] Outcome notANumber(std::string_view cell);
[[nodiscard]] Outcome numberOutOfRange(std::string_view cell);
[[nodiscard]] Outcome wrongCellCount(std::int64_t width, std::int64_t height, std::int64_t count);

// Save: a second level in grid form stands after the joined one, from line (1-based).
[[nodiscard]] Outcome gridLeftAfterJoin(std::int64_t line);

// «Сгенерировать пустой» with a page open, where the page holds no level to replace.
[[nodiscard]] Outcome noLevelInPage();

// «Новый уровень…» or «Копия уровня» for a field the size settings do not take, and from a
// page without a level array.
[[nodiscard]] Outcome sizeOutsideSettings(std::int64_t width, std::int64_t height);
[[nodiscard]] Outcome noLevelToCopy();

// «Сгенерировать теги img» with a page open, where the page's ins1() is not the command's own
// form (pageHasIns1) or there is none: the line above the function in the reference window.
[[nodiscard]] std::string replaceIns1ByHand(bool pageHasIns1);

// Save: what the text to be written would do to the page, asked about first. The page on
// disk has its level and the text has lost it.
[[nodiscard]] std::string textWithoutLevel();
// The text's bytes are fewer than half the page's on disk.
[[nodiscard]] std::string textShrunk(std::size_t pageBytes, std::size_t textBytes);
// The page on disk holds the game's settings lost ("poleLen=", …) and the text does not.
[[nodiscard]] std::string settingsLost(const std::vector<std::string_view>& lost);

// Map: why a paint left the first or the last cell as it was (the status line's text).
[[nodiscard]] std::string edgeCellsKept();

// Map: what «Тени стен» changed, «Тени поправлены: 12 клеток».
[[nodiscard]] std::string shadowsSet(std::size_t cells);

} // namespace level::messages
