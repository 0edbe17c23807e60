#include "level/check/level_in_text.h"

#include "level/check/check_messages.h"
#include "level/commands/split.h"
#include "strutil/utf16.h"

#include <charconv>

namespace level {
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

std::variant<LevelInText, NoLevel> levelInText(std::string text, std::optional<FieldSizes> size)
{
    std::u16string units = strutil::utf16FromUtf8(text);
    const std::optional<FieldSizes> sizes = size ? size : pageFieldSizes(units);
    LocatedGrid grid = locateGrid(units);
    if (!grid.empty()) {
        const FieldSizes settings = sizes.value_or(
            FieldSizes{static_cast<int>(grid.width()), static_cast<int>(grid.height())});
        return LevelInText{std::move(units), settings, std::move(grid)};
    }
    if (!sizes) {
        return NoLevel{check_messages::noFieldSize()};
    }
    Outcome split = splitLevel(text, sizes->width, sizes->height);
    if (!split.isChanged()) {
        return NoLevel{split.message().text};
    }
    units = strutil::utf16FromUtf8(split.text());
    grid = locateGrid(units);
    const std::size_t addedLines =
        sizes->height > 1 ? static_cast<std::size_t>(sizes->height - 1) : 0;
    return LevelInText{std::move(units), *sizes, std::move(grid), addedLines};
}

std::optional<FieldSizes> parseFieldSize(std::string_view text)
{
    for (const std::string_view by : {"x", "X", "\xC3\x97"}) {
        const std::size_t at = text.find(by);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<int> width = side(text.substr(0, at));
        const std::optional<int> height = side(text.substr(at + by.size()));
        if (width && height) {
            return FieldSizes{*width, *height};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace level
