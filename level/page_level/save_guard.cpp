/*
 * Checks a text about to be saved over the game's page and gathers the reasons to ask first.
 * unreadableArray walks the level's array cell by cell as the game reads it and stops at the first
 * fault with the split's or the join's message. saveQuestion calls it only when the text holds an
 * array start, beside the checks for a lost level, lost settings and a shrunk page, and joins each
 * reason as its own paragraph.
 */
#include "level/page_level/save_guard.h"

#include "level/commands/messages.h"
#include "level/markers.h"
#include "level/page_level/level_arrays.h"
#include "page/encoding.h"
#include "page/page_sizes.h"

#include <algorithm>

namespace level {
namespace {

// A cell quoted in a message is cut here: a missing comma may make one of a whole paragraph.
constexpr std::size_t kLongestQuotedCell = 40;

// ASCII whitespace plus the Unicode line and paragraph separators, so a cell broken across
// document paragraphs (U+2029) still trims down to its digits.
constexpr bool isGuardBlank(char16_t c) noexcept
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v' ||
           c == u'\u2028' || c == u'\u2029';
}

std::u16string_view trimmed(std::u16string_view cell) noexcept
{
    while (!cell.empty() && isGuardBlank(cell.front())) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && isGuardBlank(cell.back())) {
        cell.remove_suffix(1);
    }
    return cell;
}

bool allDigits(std::u16string_view cell) noexcept
{
    return !cell.empty() &&
           std::all_of(cell.begin(), cell.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The digits without their leading zeros ("0" stays).
std::u16string_view significantDigits(std::u16string_view digits) noexcept
{
    // Stops at one character, so "000" stays "0", while "007" becomes "7", one digit and within
    // range.
    while (digits.size() > 1 && digits.front() == u'0') {
        digits.remove_prefix(1);
    }
    return digits;
}

std::string quoted(std::u16string_view cell)
{
    // The cut is judged on the whole cell, counted in UTF-16 units, before substr keeps only its
    // first kLongestQuotedCell units, so the ellipsis marks exactly the quotes that lost text.
    const bool cut = cell.size() > kLongestQuotedCell;
    std::string text;
    // UTF-8 holds every character; an unpaired surrogate is written as U+FFFD.
    static_cast<void>(page::appendParagraphs(text, page::Encoding::Utf8,
                                             cell.substr(0, kLongestQuotedCell), "\n"));
    return cut ? text + "…" : text;
}

bool endsTheField(std::u16string_view cell) noexcept
{
    return cell == u"999";
}

} // namespace

std::optional<Message> unreadableArray(std::u16string_view text, std::size_t start,
                                       std::optional<page::FieldSizes> sizes)
{
    std::size_t at = start + markers::kArrayOpening.size();
    std::int64_t count = 0;
    std::u16string_view lastCode;
    for (;;) {
        const std::size_t separator = text.find_first_of(u",)", at);
        if (separator == std::u16string_view::npos) {
            return messages::noArrayEnd().message();
        }
        const std::u16string_view cell = trimmed(text.substr(at, separator - at));
        const bool closes = text[separator] == u')';
        // A 999 followed by a comma means the field's terminator came while the array goes on:
        // with a 3×2 field and five codes before it, the wrong count (5 against 6) is reported
        // rather than the missing end.
        if (endsTheField(cell) && !closes) {
            // The field ends before the array does: the count tells more than the end.
            if (sizes && count != std::int64_t{sizes->width} * sizes->height) {
                return messages::wrongCellCount(sizes->width, sizes->height, count).message();
            }
            return messages::noArrayEnd().message();
        }
        if (closes) {
            // The closing must follow 999, and the code before it must end in the digit 4: "…, 04,
            // 999)" passes, while "…, 05, 999)" or a bare "999)" give no array end.
            if (!endsTheField(cell) || lastCode.empty() || lastCode.back() != u'4') {
                return messages::noArrayEnd().message();
            }
            break;
        }
        if (cell.empty()) {
            return messages::emptyCell().message();
        }
        if (!allDigits(cell)) {
            return messages::notANumber(quoted(cell)).message();
        }
        const std::u16string_view digits = significantDigits(cell);
        // Leading zeros are free, so "0099" is in range and "100" is not.
        if (digits.size() > 2) {
            return messages::numberOutOfRange(quoted(cell)).message();
        }
        ++count;
        lastCode = cell;
        at = separator + 1;
    }
    // A complete array must still hold exactly width × height codes when sizes are known; without
    // sizes any count passes.
    if (sizes && count != std::int64_t{sizes->width} * sizes->height) {
        return messages::wrongCellCount(sizes->width, sizes->height, count).message();
    }
    return std::nullopt;
}

std::optional<std::string> saveQuestion(const TextToWrite& text,
                                        const std::optional<PageOnDisk>& page)
{
    std::string question;
    const auto add = [&question](const std::string& reason) {
        if (!question.empty()) {
            question.append("\n\n");
        }
        question.append(reason);
    };
    // The join's refusal comes first, and the array checks are skipped after it.
    if (text.refusedJoin) {
        add(text.refusedJoin->text);
    } else if (page) {
        const std::size_t start = levelArrayStart(text.text);
        if (start == kNoArray) {
            if (page->hasLevel) {
                add(messages::textWithoutLevel());
            }
        } else if (const auto fault =
                       unreadableArray(text.text, start, page::assignedSizes(text.text))) {
            add(fault->text);
        }
    }
    if (page && page->settings.any()) {
        const std::vector<std::string_view> lost =
            lostSettings(page->settings, gameSettingsIn(text.text));
        if (!lost.empty()) {
            add(messages::settingsLost(lost));
        }
    }
    // Doubling avoids a division: under a 1000-byte page, a 499-byte text is asked about and a
    // 500-byte one is not.
    if (page && 2 * text.bytes < page->bytes) {
        add(messages::textShrunk(page->bytes, text.bytes));
    }
    if (question.empty()) {
        return std::nullopt;
    }
    return question;
}

} // namespace level
