#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace level {

// count and the form of a Russian noun for it: one (1, 21, 101), few (2-4, 22-24) or many
// (0, 5-20, 11-14, 25-30, ...): "1 ошибка", "3 ошибки", "12 ошибок".
[[nodiscard]] std::string counted(std::size_t count, std::string_view one, std::string_view few,
                                  std::string_view many);

} // namespace level
