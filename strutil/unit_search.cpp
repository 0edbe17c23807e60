#include "strutil/unit_search.h"

#include <bit>
#include <cstring>

namespace strutil {

std::size_t findUnits(std::u16string_view text, std::u16string_view pattern,
                      std::size_t from) noexcept
{
    constexpr auto kNone = std::u16string_view::npos;
    if constexpr (std::endian::native != std::endian::little) {
        return text.find(pattern, from);
    }
    if (pattern.empty() || pattern.front() > 0xFF) {
        return text.find(pattern, from);
    }
    if (from >= text.size() || text.size() - from < pattern.size()) {
        return kNone;
    }
    // A unit holds the pattern's first where its low byte (the first, little-endian) does
    // and its high byte is 0.
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t last = text.size() - pattern.size(); // the last unit it may start at
    const std::size_t end = (last + 1) * sizeof(char16_t);
    for (std::size_t byte = from * sizeof(char16_t); byte < end;) {
        const void* found = std::memchr(bytes + byte, pattern.front(), end - byte);
        if (found == nullptr) {
            return kNone;
        }
        byte = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - bytes);
        const std::size_t at = byte / sizeof(char16_t);
        if (byte % sizeof(char16_t) == 0 && text.substr(at, pattern.size()) == pattern) {
            return at;
        }
        ++byte;
    }
    return kNone;
}

} // namespace strutil
