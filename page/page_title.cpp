#include "page/page_title.h"

#include "page/ascii.h"
#include "page/encoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace page {
namespace {

// Where lowerName first stands in text from from on, in any case; npos where it does not.
std::size_t findFolded(std::string_view text, std::string_view lowerName, std::size_t from)
{
    const auto at =
        std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())),
                    text.end(), lowerName.begin(), lowerName.end(),
                    [](char c, char wanted) { return ascii::lower(c) == wanted; });
    return at == text.end() ? std::string_view::npos : static_cast<std::size_t>(at - text.begin());
}

// A blank, a line break or another control character: the title is one line.
bool isTitleBlank(char32_t c) noexcept
{
    return c <= U' ' || c == 0x7F;
}

// The character a reference stands for ("amp", "#1049", "#x419"); none where it is not
// one the title knows, or no character (NUL, a surrogate, above U+10FFFF).
std::optional<char32_t> referenced(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, char32_t>, 6> kNamed = {{
        {"amp", U'&'},
        {"lt", U'<'},
        {"gt", U'>'},
        {"quot", U'"'},
        {"apos", U'\''},
        {"nbsp", U' '},
    }};
    for (const auto& [named, character] : kNamed) {
        if (name == named) {
            return character;
        }
    }
    if (name.size() < 2 || name[0] != '#') {
        return std::nullopt;
    }
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return static_cast<char32_t>(value);
}

// Cut after kLongestTitle bytes, at the end of a whole character.
void shorten(std::string& title)
{
    if (title.size() <= kLongestTitle) {
        return;
    }
    std::size_t end = kLongestTitle;
    while (end > 0 && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80) {
        --end;
    }
    title.resize(end);
    while (!title.empty() && title.back() == ' ') {
        title.pop_back();
    }
    title += "…";
}

} // namespace

std::string pageTitle(std::string_view text)
{
    std::size_t open = findFolded(text, "<title", 0);
    // "<titles>" is another element.
    while (open != std::string_view::npos && open + 6 < text.size() && text[open + 6] != '>' &&
           !isTitleBlank(static_cast<unsigned char>(text[open + 6]))) {
        open = findFolded(text, "<title", open + 1);
    }
    if (open == std::string_view::npos) {
        return {};
    }
    const std::size_t start = text.find('>', open);
    const std::size_t close = findFolded(text, "</title", open);
    if (start == std::string_view::npos || close == std::string_view::npos || close < start) {
        return {};
    }
    const std::string_view inner = text.substr(start + 1, close - start - 1);
    std::string title;
    bool blank = false;
    // Read no further than the title shown.
    for (std::size_t at = 0; at < inner.size() && title.size() <= kLongestTitle; ++at) {
        const char c = inner[at];
        if (isTitleBlank(static_cast<unsigned char>(c))) {
            blank = true;
            continue;
        }
        if (blank && !title.empty()) {
            title += ' ';
        }
        blank = false;
        const std::size_t end = c == '&' ? inner.find(';', at) : std::string_view::npos;
        const auto character = end != std::string_view::npos && end - at <= 10
                                   ? referenced(inner.substr(at + 1, end - at - 1))
                                   : std::nullopt;
        if (!character) {
            title += c;
            continue;
        }
        if (isTitleBlank(*character)) {
            blank = true;
        } else {
            appendUtf8(title, *character);
        }
        at = end;
    }
    shorten(title);
    return title;
}

} // namespace page
