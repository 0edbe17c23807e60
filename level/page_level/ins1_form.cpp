/*
 * Finds the first definition of ins1() in a script and tells whether it is exactly the image row
 * command's text. find visits each "ins1" that is followed by blanks and "(", and requires the
 * keyword "function" before it. It then matches image_row::kHead, any number of kPicture and then
 * kTail, starting at the keyword's offset. picturesDrawn recovers the row's width from the matched
 * length. Line breaks count as blanks here, and comments and strings are not skipped.
 */
#include "level/page_level/ins1_form.h"

#include "level/commands/image_row.h"
#include "page/ascii.h"

#include <algorithm>
#include <string>

namespace level {
namespace {

template <typename Char> constexpr bool isBlankOrBreak(Char c) noexcept
{
    return c == Char(' ') || c == Char('\t') || c == Char('\r') || c == Char('\n');
}

template <typename Char>
bool standsAt(std::basic_string_view<Char> text, std::size_t at, std::string_view ascii) noexcept
{
    // An offset past the end gives false instead of reading out of range. The cast through
    // unsigned char makes a byte of 0x80 or above compare by its byte value.
    return at <= text.size() && text.size() - at >= ascii.size() &&
           std::equal(ascii.begin(), ascii.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, Char b) { return Char(static_cast<unsigned char>(a)) == b; });
}

// Where the keyword "function" begins that stands before the name at nameAt, blanks
// between; npos where none does.
template <typename Char>
std::size_t functionKeywordBefore(std::basic_string_view<Char> text, std::size_t nameAt) noexcept
{
    constexpr std::string_view keyword = "function";
    std::size_t end = nameAt;
    while (end > 0 && isBlankOrBreak(text[end - 1])) {
        --end;
    }
    // Without a blank between them, as in "functionins1", there is no definition; too little text
    // for the keyword also gives npos.
    if (end == nameAt || end < keyword.size()) {
        return std::basic_string_view<Char>::npos;
    }
    const std::size_t start = end - keyword.size();
    // The keyword must not be the tail of a longer name, as in "myfunction ins1(".
    if (!standsAt(text, start, keyword) ||
        (start > 0 && page::ascii::isScriptNameCharacter(text[start - 1]))) {
        return std::basic_string_view<Char>::npos;
    }
    return start;
}

template <typename Char> Ins1Definition find(std::basic_string_view<Char> text)
{
    constexpr std::string_view name = "ins1";
    const std::basic_string<Char> wanted(name.begin(), name.end());
    for (std::size_t at = text.find(wanted); at != std::basic_string_view<Char>::npos;
         at = text.find(wanted, at + 1)) {
        std::size_t next = at + name.size();
        while (next < text.size() && isBlankOrBreak(text[next])) {
            ++next;
        }
        // A name followed by anything other than blanks and "(", such as "ins1x(", is not this
        // function.
        if (next >= text.size() || text[next] != Char('(')) {
            continue;
        }
        const std::size_t function = functionKeywordBefore(text, at);
        if (function == std::basic_string_view<Char>::npos) {
            continue;
        }
        // The command's form is compared from the keyword's offset, not from the name's.
        if (standsAt(text, function, image_row::kHead)) {
            std::size_t end = function + image_row::kHead.size();
            while (standsAt(text, end, image_row::kPicture)) {
                end += image_row::kPicture.size();
            }
            if (standsAt(text, end, image_row::kTail)) {
                // The length runs from "function" through the last unit of kTail.
                return {Ins1Form::ImageRow, function, end + image_row::kTail.size() - function};
            }
        }
        // The first "function ins1(" decides the result; a later definition is never examined,
        // even one in the command's form.
        return {Ins1Form::Other, function, 0};
    }
    // Absent, with offset and length both 0.
    return {};
}

} // namespace

std::size_t picturesDrawn(const Ins1Definition& ins1) noexcept
{
    // An ImageRow length is head + n pictures + tail, so n = (length - frame) / picture size.
    const std::size_t frame = image_row::kHead.size() + image_row::kTail.size();
    // Absent and Other give 0, and the size check keeps the subtraction from wrapping around.
    if (ins1.form != Ins1Form::ImageRow || ins1.length < frame) {
        return 0;
    }
    return (ins1.length - frame) / image_row::kPicture.size();
}

Ins1Definition findIns1(std::string_view text)
{
    return find(text);
}

Ins1Definition findIns1(std::u16string_view text)
{
    return find(text);
}

} // namespace level
