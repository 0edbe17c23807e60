/*
 * Finds UTF-16 units in a text and returns npos when there is no match. findUnits searches for a
 * pattern with memchr on the raw bytes for the low byte of its first unit, then checks each hit;
 * on big-endian platforms, or when that first unit needs two bytes, it uses
 * std::u16string_view::find instead. findEitherUnit finds the first unit equal to either of two
 * values. With SSE2 it skips eight units per block, then finishes one unit at a time.
 */
#include "strutil/unit_search.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace strutil {

std::size_t findUnits(std::u16string_view text, std::u16string_view pattern,
                      std::size_t from) noexcept
{
    constexpr auto kNone = std::u16string_view::npos;
    if constexpr (std::endian::native != std::endian::little) {
        return text.find(pattern, from);
    }
    // memchr looks for one byte, so this shortcut only works when the first unit fits in a byte.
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
    // With 10 units and a 3-unit pattern, last is 7 and end is 16: bytes past 16 cannot start a
    // match.
    const std::size_t end = (last + 1) * sizeof(char16_t);
    for (std::size_t byte = from * sizeof(char16_t); byte < end;) {
        const void* found = std::memchr(bytes + byte, pattern.front(), end - byte);
        if (found == nullptr) {
            return kNone;
        }
        byte = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - bytes);
        const std::size_t at = byte / sizeof(char16_t);
        // A hit at an odd offset is a high byte. A low byte at an even offset may still belong to
        // a unit such as 0x0141. The full comparison rejects both cases.
        if (byte % sizeof(char16_t) == 0 && text.substr(at, pattern.size()) == pattern) {
            return at;
        }
        // Moves past the rejected byte so memchr does not find it again.
        ++byte;
    }
    return kNone;
}

std::size_t findEitherUnit(std::u16string_view text, char16_t one, char16_t other,
                           std::size_t from) noexcept
{
    std::size_t at = from;
#if defined(__SSE2__)
    constexpr std::size_t kStep = sizeof(__m128i) / sizeof(char16_t);
    const __m128i ones = _mm_set1_epi16(static_cast<short>(one));
    const __m128i others = _mm_set1_epi16(static_cast<short>(other));
    for (; at < text.size() && text.size() - at >= kStep; at += kStep) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        if (_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi16(units, ones), _mm_cmpeq_epi16(units, others))) != 0) {
            // The loop stops at the start of the block that matched. The loop below then finds the
            // exact unit within it, and also covers a tail shorter than eight units.
            break;
        }
    }
#endif
    for (; at < text.size(); ++at) {
        if (text[at] == one || text[at] == other) {
            return at;
        }
    }
    return std::u16string_view::npos;
}

} // namespace strutil
