#include "page/page_names.h"

#include "page/ascii.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace page {
namespace {

constexpr std::size_t kMostDigitsCounted = 18; // within an unsigned 64-bit number

bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

bool endsWithFolded(std::string_view name, std::string_view lowerSuffix) noexcept
{
    return name.size() >= lowerSuffix.size() &&
           std::equal(lowerSuffix.begin(), lowerSuffix.end(),
                      name.end() - static_cast<std::ptrdiff_t>(lowerSuffix.size()),
                      [](char wanted, char c) { return ascii::lower(c) == wanted; });
}

// The code point at at, moving at past it; a byte that begins no valid UTF-8 character
// stands for itself above every character, so that any bytes compare.
char32_t nextCharacter(std::string_view text, std::size_t& at) noexcept
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0x110000 + lead;
    }
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0x110000 + lead;
        }
        value = (value << 6) | (next & 0x3F);
    }
    at += length;
    return value;
}

// Where a character sorts: capital Latin and Cyrillic letters as small ones, and ё between е
// and ж as the alphabet has it (every character's place doubled to make room for it).
std::uint32_t sortKey(char32_t c) noexcept
{
    constexpr char32_t kYe = 0x0435;
    constexpr char32_t kYo = 0x0451;
    if ((c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F)) {
        c += 0x20;
    } else if (c >= 0x0400 && c <= 0x040F) {
        c += 0x50;
    }
    return c == kYo ? kYe * 2 + 1 : static_cast<std::uint32_t>(c) * 2;
}

std::size_t digitRunEnd(std::string_view text, std::size_t at) noexcept
{
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

// Two runs of digits by their value: without leading zeros, the longer is larger, else the
// first digit that differs decides.
int compareNumbers(std::string_view a, std::string_view b) noexcept
{
    const auto significant = [](std::string_view digits) {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : digits.substr(first);
    };
    a = significant(a);
    b = significant(b);
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// The natural order alone, with names equal in it giving 0.
int compareNaturally(std::string_view a, std::string_view b) noexcept
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::size_t aEnd = digitRunEnd(a, i);
            const std::size_t bEnd = digitRunEnd(b, j);
            if (const int order = compareNumbers(a.substr(i, aEnd - i), b.substr(j, bEnd - j))) {
                return order;
            }
            i = aEnd;
            j = bEnd;
            continue;
        }
        // A digit against any other character compares as its character: no other character
        // lies among the digits' code points, so every run of digits stands in one place.
        const std::uint32_t x = sortKey(nextCharacter(a, i));
        const std::uint32_t y = sortKey(nextCharacter(b, j));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return 0;
}

// N of "gameN.htm" or "gameN.html" (any case); none for another name or a number too long.
std::optional<std::uint64_t> gamePageNumber(std::string_view name) noexcept
{
    constexpr std::string_view prefix = "game";
    if (name.size() <= prefix.size() ||
        !std::equal(prefix.begin(), prefix.end(), name.begin(),
                    [](char wanted, char c) { return ascii::lower(c) == wanted; })) {
        return std::nullopt;
    }
    const std::size_t end = digitRunEnd(name, prefix.size());
    std::string_view digits = name.substr(prefix.size(), end - prefix.size());
    const std::string_view rest = name.substr(end);
    const auto isSuffix = [rest](std::string_view lower) {
        return rest.size() == lower.size() && endsWithFolded(rest, lower);
    };
    if (digits.empty() || (!isSuffix(".htm") && !isSuffix(".html"))) {
        return std::nullopt;
    }
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > kMostDigitsCounted) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    for (const char digit : digits) {
        number = number * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    return number;
}

} // namespace

bool isPageName(std::string_view name) noexcept
{
    return endsWithFolded(name, ".htm") || endsWithFolded(name, ".html");
}

bool naturalLess(std::string_view a, std::string_view b) noexcept
{
    const int order = compareNaturally(a, b);
    return order != 0 ? order < 0 : a < b;
}

std::string nextFreePageName(std::span<const std::string> names)
{
    std::uint64_t highest = 0;
    for (const std::string& name : names) {
        highest = std::max(highest, gamePageNumber(name).value_or(0));
    }
    return "game" + std::to_string(highest + 1) + ".htm";
}

} // namespace page
