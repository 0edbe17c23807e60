/*
 * Reads the field's width and height from the page text, in UTF-8 or UTF-16, through templates
 * that each public overload instantiates for its character type. For each size name,
 * firstAssignedWholeNumber walks the name's occurrences, skips those inside a longer name or
 * followed by "==", and takes the digits after the first real "=". assignedIntSizes only turns
 * both digit runs into ints. sizesOf also checks them against the ranges and builds the line shown
 * under the settings. Either function gives none unless both names are found.
 */
#include "page/page_sizes.h"

#include "page/ascii.h"
#include "page/page_messages.h"
#include "strutil/strutil.h"
#include "strutil/unit_search.h"

#include <charconv>

namespace page {
namespace {

template <typename Char> constexpr bool isBlank(Char c) noexcept
{
    return c == Char(' ') || c == Char('\t');
}

template <typename Char>
std::size_t skipBlanks(std::basic_string_view<Char> text, std::size_t at) noexcept
{
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    return at;
}

// A number no setting can hold is shown cut short: the line under the settings is short.
std::string shownNumber(std::string_view digits, std::optional<int> value)
{
    // A value that fits is written out again, so "007" shows as "7". Digits too long for an int,
    // such as "12345678901234", show their first nine digits and «…»: "123456789…".
    constexpr std::size_t kLongestShown = 9;
    if (value) {
        return std::to_string(*value);
    }
    return std::string(digits.substr(0, kLongestShown)) + "…";
}

std::optional<int> asInt(std::string_view digits) noexcept
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits are only '0'–'9', so an error here means the run is empty or exceeds an int. For
    // example, "3000000000" gives result_out_of_range, and the result is none.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// The digits are ASCII: each UTF-16 unit is one of them.
std::optional<int> asInt(std::u16string_view digits)
{
    // Each char16_t unit is narrowed to a char. This is exact only because the caller passes ASCII
    // digits.
    return asInt(std::string(digits.begin(), digits.end()));
}

// The names of the field's width and height on the page.
template <typename Char> struct SizeNames;
template <> struct SizeNames<char> {
    static constexpr std::string_view width = "poleLen";
    static constexpr std::string_view height = "poleVs";
};
template <> struct SizeNames<char16_t> {
    static constexpr std::u16string_view width = u"poleLen";
    static constexpr std::u16string_view height = u"poleVs";
};

bool within(std::optional<int> value, SizeRange range) noexcept
{
    // A number that no int holds counts as out of range, just like one outside the range.
    return value && range.holds(*value);
}

template <typename Char>
std::optional<std::basic_string_view<Char>>
firstAssignedWholeNumber(std::basic_string_view<Char> text,
                         std::basic_string_view<Char> name) noexcept
{
    for (std::size_t at = strutil::findUnits(text, name); at != std::basic_string_view<Char>::npos;
         at = strutil::findUnits(text, name, at + 1)) {
        // A name-character before the match means it is the tail of another name, such as
        // "mypoleLen". The search then resumes one unit later.
        if (at > 0 && ascii::isScriptNameCharacter(text[at - 1])) {
            continue;
        }
        std::size_t next = at + name.size();
        // A name-character after the match means it is the head of a longer name, such as
        // "poleLenMax".
        if (next < text.size() && ascii::isScriptNameCharacter(text[next])) {
            continue;
        }
        next = skipBlanks(text, next);
        // "==" compares; it does not assign.
        if (next >= text.size() || text[next] != Char('=') ||
            (next + 1 < text.size() && text[next + 1] == Char('='))) {
            continue;
        }
        const std::size_t start = skipBlanks(text, next + 1);
        std::size_t end = start;
        while (end < text.size() && strutil::isDigit(text[end])) {
            ++end;
        }
        // Only the first real assignment decides; later ones are never tried. "poleLen = -3" (no
        // digit), "poleLen=12px" and "poleLen=7.5" all give none.
        if (end == start || (end < text.size() &&
                             (ascii::isScriptNameCharacter(text[end]) || text[end] == Char('.')))) {
            return std::nullopt;
        }
        return text.substr(start, end - start);
    }
    return std::nullopt;
}

template <typename Char>
std::optional<FieldSizes> assignedIntSizes(std::basic_string_view<Char> text)
{
    const auto width = firstAssignedWholeNumber(text, SizeNames<Char>::width);
    const auto height = firstAssignedWholeNumber(text, SizeNames<Char>::height);
    // Both sizes must be assigned whole numbers for either to count.
    if (!width || !height) {
        return std::nullopt;
    }
    const std::optional<int> widthValue = asInt(*width);
    const std::optional<int> heightValue = asInt(*height);
    // Unlike sizesOf, a number too large for an int gives none here instead of an out-of-range
    // result.
    if (!widthValue || !heightValue) {
        return std::nullopt;
    }
    return FieldSizes{*widthValue, *heightValue};
}

template <typename Char>
std::optional<SizesFromPage> sizesOf(std::basic_string_view<Char> text, SizeRange widthRange,
                                     SizeRange heightRange)
{
    const auto widthFound = firstAssignedWholeNumber(text, SizeNames<Char>::width);
    const auto heightFound = firstAssignedWholeNumber(text, SizeNames<Char>::height);
    if (!widthFound || !heightFound) {
        return std::nullopt;
    }
    // Digits are ASCII, in either text.
    const std::string widthDigits(widthFound->begin(), widthFound->end());
    const std::string heightDigits(heightFound->begin(), heightFound->end());
    const std::optional<int> width = asInt(widthDigits);
    const std::optional<int> height = asInt(heightDigits);
    const std::string shownWidth = shownNumber(widthDigits, width);
    const std::string shownHeight = shownNumber(heightDigits, height);
    // If either size is out of range or beyond an int, both are reported as 0 and withinRanges is
    // false. The line still shows the shortened digits.
    if (!within(width, widthRange) || !within(height, heightRange)) {
        return SizesFromPage{.withinRanges = false,
                             .width = 0,
                             .height = 0,
                             .line = messages::sizesOutOfRange(shownWidth, shownHeight)};
    }
    return SizesFromPage{.withinRanges = true,
                         .width = *width,
                         .height = *height,
                         .line = messages::sizesTaken(shownWidth, shownHeight)};
}

} // namespace

std::optional<std::string_view> assignedWholeNumber(std::string_view text,
                                                    std::string_view name) noexcept
{
    return firstAssignedWholeNumber(text, name);
}

std::optional<std::u16string_view> assignedWholeNumber(std::u16string_view text,
                                                       std::u16string_view name) noexcept
{
    return firstAssignedWholeNumber(text, name);
}

std::optional<FieldSizes> assignedSizes(std::u16string_view text)
{
    return assignedIntSizes(text);
}

std::optional<FieldSizes> assignedSizes(std::string_view text)
{
    return assignedIntSizes(text);
}

std::optional<SizesFromPage> sizesFromPage(std::string_view text, SizeRange widthRange,
                                           SizeRange heightRange)
{
    return sizesOf(text, widthRange, heightRange);
}

std::optional<SizesFromPage> sizesFromPage(std::u16string_view text, SizeRange widthRange,
                                           SizeRange heightRange)
{
    return sizesOf(text, widthRange, heightRange);
}

} // namespace page
