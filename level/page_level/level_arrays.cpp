/*
 * Finds the page's level arrays by their markers. firstStart gives the first kArrayStart that is
 * not in a comment, and arraySpan extends it to the first kArrayEnd after it. allArrays walks
 * every kArrayName in one pass: it takes the first start outside comments as the level and lists
 * the rest. arraysRun lists the names that stand in code. Each function builds its own
 * BasicScriptPlaces and LineCounter, so they can be called in any order.
 */
#include "level/page_level/level_arrays.h"

#include "level/markers.h"
#include "level/text_lines.h"
#include "page/script_comments.h"
#include "strutil/unit_search.h"

#include <string>

namespace level {
namespace {

template <typename Char> std::basic_string<Char> widened(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

template <typename Char> std::size_t firstStart(std::basic_string_view<Char> text)
{
    const std::basic_string<Char> start = widened<Char>(markers::kArrayStart);
    page::BasicScriptPlaces<Char> places(text);
    for (std::size_t at = strutil::findUnits(text, start); at != std::basic_string_view<Char>::npos;
         at = strutil::findUnits(text, start, at + 1)) {
        // Only comments are skipped here; a start inside a string still counts.
        if (places.at(at) != page::ScriptPlace::Comment) {
            return at;
        }
    }
    return kNoArray;
}

template <typename Char> PageArrays allArrays(std::basic_string_view<Char> text)
{
    const std::basic_string<Char> name = widened<Char>(markers::kArrayName);
    const std::basic_string<Char> start = widened<Char>(markers::kArrayStart);
    page::BasicScriptPlaces<Char> places(text);
    LineCounter<Char> lines(text);
    PageArrays arrays;
    for (std::size_t at = strutil::findUnits(text, name); at != std::basic_string_view<Char>::npos;
         at = strutil::findUnits(text, name, at + 1)) {
        const bool inComment = places.at(at) == page::ScriptPlace::Comment;
        const std::size_t line = lines.lineOf(at);
        // Only the first qualifying start becomes the level. Later starts, names without a start
        // and any name in a comment fall through to others, and the comment flag is kept on each.
        if (arrays.start == kNoArray && !inComment && text.substr(at).starts_with(start)) {
            arrays.start = at;
            arrays.startLine = line;
            continue;
        }
        // otherCount keeps counting past the cap: 150 others give 100 listed and an otherCount of
        // 150.
        ++arrays.otherCount;
        if (arrays.others.size() < kMostListedArrays) {
            arrays.others.push_back({at, line, inComment});
        }
    }
    return arrays;
}

template <typename Char> std::optional<TextSpan> arraySpan(std::basic_string_view<Char> text)
{
    const std::size_t start = firstStart(text);
    if (start == kNoArray) {
        return std::nullopt;
    }
    const std::basic_string<Char> arrayEnd = widened<Char>(markers::kArrayEnd);
    // The end marker is searched anywhere after the start, whether or not it stands in a comment.
    const std::size_t end = text.find(arrayEnd, start + 1);
    if (end == std::basic_string_view<Char>::npos) {
        return std::nullopt;
    }
    // The length runs through the end marker. For example, a start at 10 and a 6-unit marker found
    // at 50 give a length of 46.
    return TextSpan{start, end + arrayEnd.size() - start};
}

template <typename Char> std::vector<ArrayMention> arraysRun(std::basic_string_view<Char> text)
{
    const std::basic_string<Char> name = widened<Char>(markers::kArrayName);
    page::BasicScriptPlaces<Char> places(text);
    LineCounter<Char> lines(text);
    std::vector<ArrayMention> run;
    for (std::size_t at = text.find(name);
         at != std::basic_string_view<Char>::npos && run.size() < kMostListedArrays;
         at = text.find(name, at + 1)) {
        // Unlike firstStart, this skips strings as well as comments.
        if (places.at(at) == page::ScriptPlace::Code) {
            run.push_back({at, lines.lineOf(at), false});
        }
    }
    return run;
}

} // namespace

std::optional<TextSpan> levelArraySpan(std::string_view text)
{
    return arraySpan(text);
}

std::optional<TextSpan> levelArraySpan(std::u16string_view text)
{
    return arraySpan(text);
}

std::size_t levelArrayStart(std::string_view text)
{
    return firstStart(text);
}

std::size_t levelArrayStart(std::u16string_view text)
{
    return firstStart(text);
}

PageArrays pageArrays(std::string_view text)
{
    return allArrays(text);
}

PageArrays pageArrays(std::u16string_view text)
{
    return allArrays(text);
}

std::vector<ArrayMention> runArrays(std::string_view text)
{
    return arraysRun(text);
}

std::vector<ArrayMention> runArrays(std::u16string_view text)
{
    return arraysRun(text);
}

} // namespace level
