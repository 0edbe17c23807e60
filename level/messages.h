#pragma once

#include "outcome.h"

#include <cstdint>
#include <string>
#include <string_view>

// Every message the split and the join can show, in one place.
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

} // namespace level::messages
