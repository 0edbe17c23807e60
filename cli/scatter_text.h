#pragma once

#include "level/field/scatter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The text of --scatter and --seed.

// "30x5,45x8": requests separated by commas, each CODExCOUNT (x, X, ×, or the Cyrillic х),
// with ":SPACING" after it where its items keep that many cells apart ("30x5:3"); blanks
// around a request do not count. Gives the requests, or why the text is none (UTF-8, for
// the line on standard error): a part missing, a number with a sign or other than digits, or
// too long to read. Whether the numbers make a scatter is for level::scatterRefusal to say.
[[nodiscard]] std::variant<std::vector<level::ScatterRequest>, std::string>
parseScatterList(std::string_view text);

// A seed of any 64 bits, in decimal: 0 to 18446744073709551615.
[[nodiscard]] std::optional<std::uint64_t> parseSeed(std::string_view text);
// Why a --seed is none.
[[nodiscard]] std::string badSeed();
