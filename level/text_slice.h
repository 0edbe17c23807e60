#pragma once

#include <cstdint>
#include <string_view>

namespace level {

// text[from .. to] with 1-based inclusive positions, empty where to < from.
// The commands count positions the way PosFrom returns them.
[[nodiscard]] inline std::string_view slice(std::string_view text, std::int64_t from,
                                            std::int64_t to) noexcept
{
    if (to < from) {
        return {};
    }
    return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// text from the 1-based position from to its end.
[[nodiscard]] inline std::string_view sliceFrom(std::string_view text, std::int64_t from) noexcept
{
    return slice(text, from, static_cast<std::int64_t>(text.size()));
}

} // namespace level
