/*
 * Turns the text of --size into field sizes. parseFieldSize tries each separator in turn, splits
 * the text at the first one that occurs, and hands both sides to side. side takes only a whole
 * string of digits from 1 to kLargestSide.
 */
#include "cli/field_size_text.h"

#include <charconv>

namespace {

std::optional<int> side(std::string_view digits)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        value < 1 || value > kLargestSide) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<page::FieldSizes> parseFieldSize(std::string_view text)
{
    // Only the first separator in this list that occurs is used. "12x3X4" splits at x, and its
    // height "3X4" fails, so it gives none; the split at X is never tried.
    for (const std::string_view by : {"x", "X", "\xC3\x97"}) {
        const std::size_t at = text.find(by);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<int> width = side(text.substr(0, at));
        const std::optional<int> height = side(text.substr(at + by.size()));
        if (width && height) {
            return page::FieldSizes{*width, *height};
        }
        return std::nullopt;
    }
    return std::nullopt;
}
