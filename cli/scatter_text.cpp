/*
 * Reads the texts of --scatter and --seed into numbers with std::from_chars. parseScatterList
 * splits the list at commas and hands each trimmed part to requestOf. requestOf splits a part at a
 * separator from kTimes and at an optional colon, then reads the code directly and the count and
 * spacing through numberOf. The first bad part ends the parse with its message, so no partial list
 * is ever returned.
 */
#include "cli/scatter_text.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

constexpr std::array<std::string_view, 5> kTimes = {"x", "X", "\xC3\x97", "\xD1\x85",
                                                    "\xD0\xA5"}; // ×, х, Х

constexpr std::string_view kForm = "--scatter ждёт список КОДxЧИСЛО через запятую, например "
                                   "\"30x5,45x8\"; \":3\" после числа - не ближе 3 клеток друг "
                                   "к другу.";

std::string quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

std::string_view trimmed(std::string_view text)
{
    // Only spaces and tabs are trimmed. Text made of blanks alone gives an empty view.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // find_last_not_of cannot give npos here, since at least one non-blank character exists.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A whole number of digits alone; why not where it is none. what: its name in the message,
// «число» or «расстояние», for code.
template <typename Number>
std::variant<Number, std::string> numberOf(std::string_view digits, std::string_view what,
                                           std::string_view code)
{
    const std::string named =
        "--scatter: " + std::string(what) + " " + quoted(digits) + " для кода " + std::string(code);
    // The sign is checked before reading, because from_chars for an unsigned type fails on '-' and
    // would otherwise give the "not whole" message.
    if (digits.starts_with('-')) {
        return named + " меньше нуля.";
    }
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Overflow gets its own message: a count of twenty nines read as size_t gives
    // result_out_of_range.
    if (error == std::errc::result_out_of_range) {
        return named + " слишком велико.";
    }
    // Trailing text fails: "5a" reads 5, but end stops at 'a'.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return named + " - не целое число.";
    }
    return value;
}

// One CODExCOUNT[:SPACING].
std::variant<level::ScatterRequest, std::string> requestOf(std::string_view part)
{
    // The separator used is the first in kTimes that occurs in the part, not the leftmost one in
    // the part.
    for (const std::string_view times : kTimes) {
        const std::size_t at = part.find(times);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view code = trimmed(part.substr(0, at));
        std::string_view count = trimmed(part.substr(at + times.size()));
        // Without a colon, the spacing is "0", and it is then read like any given spacing.
        std::string_view spacing = "0";
        // The colon is looked for only after the separator: "30x5:3" gives the count "5" and the
        // spacing "3".
        if (const std::size_t colon = count.find(':'); colon != std::string_view::npos) {
            spacing = trimmed(count.substr(colon + 1));
            count = trimmed(count.substr(0, colon));
        }
        level::ScatterRequest request;
        // A sign, blanks inside the code or extra characters make the code fail. Its range is not
        // checked here.
        const auto [end, error] =
            std::from_chars(code.data(), code.data() + code.size(), request.code);
        if (code.empty() || error != std::errc() || end != code.data() + code.size()) {
            return "--scatter: код " + quoted(code) + " в " + quoted(part) +
                   " - не номер клетки: коды клеток - от 0 до 99.";
        }
        auto countRead = numberOf<std::size_t>(count, "число", code);
        if (auto* why = std::get_if<std::string>(&countRead)) {
            return std::move(*why);
        }
        auto spacingRead = numberOf<std::size_t>(spacing, "расстояние", code);
        if (auto* why = std::get_if<std::string>(&spacingRead)) {
            return std::move(*why);
        }
        request.count = std::get<std::size_t>(countRead);
        request.spacing = std::get<std::size_t>(spacingRead);
        return request;
    }
    // A part with no separator at all gets the form of the list after its reason.
    return "--scatter: в " + quoted(part) + " нет «x» между кодом и числом. " + std::string(kForm);
}

} // namespace

std::variant<std::vector<level::ScatterRequest>, std::string>
parseScatterList(std::string_view text)
{
    std::vector<level::ScatterRequest> requests;
    for (;;) {
        const std::size_t comma = text.find(',');
        // For the last part, comma is npos and substr takes the rest of the text.
        const std::string_view part = trimmed(text.substr(0, comma));
        // An empty part gives the form message. This covers "30x5,,45x8", a trailing comma as in
        // "30x5,", and blank text.
        if (part.empty()) {
            return std::string(kForm);
        }
        auto read = requestOf(part);
        if (auto* why = std::get_if<std::string>(&read)) {
            return std::move(*why);
        }
        requests.push_back(std::get<level::ScatterRequest>(read));
        if (comma == std::string_view::npos) {
            return requests;
        }
        text.remove_prefix(comma + 1);
    }
}

std::optional<std::uint64_t> parseSeed(std::string_view text)
{
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Empty text, a sign or trailing characters are refused. A value above 18446744073709551615
    // fails as out of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

std::string badSeed()
{
    return "--seed ждёт целое число от 0 до " +
           std::to_string(std::numeric_limits<std::uint64_t>::max()) + ".";
}
