#include "level/page_level/save_join.h"

#include "level/append_line.h"
#include "level/commands/join.h"
#include "level/commands/messages.h"
#include "level/grid/located_grid.h"
#include "level/markers.h"
#include "page/encoding.h"

#include <algorithm>

namespace level {
namespace {

constexpr char16_t kDocumentParagraphEnd = u'\u2029';

std::u16string widenedAscii(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

bool holdsGrid(std::u16string_view text)
{
    return !locateGridInParagraphs(text).empty();
}

// The 1-based line of offset.
std::int64_t lineOf(std::u16string_view text, std::size_t offset)
{
    const auto head = text.substr(0, offset);
    return 1 + std::count_if(head.begin(), head.end(),
                             [](char16_t c) { return c == u'\n' || c == kDocumentParagraphEnd; });
}

SaveJoin refused(const Outcome& outcome)
{
    return {SaveJoin::Result::Refused, {}, outcome.message()};
}

} // namespace

SaveJoin joinForSave(std::u16string_view text, int width, int height)
{
    if (!holdsGrid(text)) {
        return {};
    }
    // The join's own markers, sought as the join seeks them: the level runs from the first
    // grid start through the first grid end after its first character.
    static const std::u16string gridStart = widenedAscii(markers::kGridStart);
    static const std::u16string gridEnd = widenedAscii(markers::kGridEnd);
    const std::size_t start = text.find(gridStart);
    if (start == std::u16string_view::npos) {
        return refused(messages::noGridStart());
    }
    const std::size_t end = text.find(gridEnd, start + 1);
    if (end == std::u16string_view::npos) {
        return refused(messages::noGridEnd());
    }
    const std::size_t levelEnd = end + gridEnd.size();

    // Only the level goes through the join, with its line breaks as the join reads them
    // from the text area (CR LF): a page of megabytes is not converted for it.
    std::string level;
    // Never stops: UTF-8 holds every character, and an unpaired surrogate is written as
    // U+FFFD, as the text area's UTF-8 has it.
    static_cast<void>(page::appendParagraphs(level, page::Encoding::Utf8,
                                             text.substr(start, levelEnd - start), kLineBreak));
    const Outcome joined = joinLevel(level, width, height);
    if (!joined.isChanged()) {
        return refused(joined);
    }

    const std::u16string_view after = text.substr(levelEnd);
    const std::size_t nextStart = after.find(gridStart);
    if (nextStart != std::u16string_view::npos &&
        after.find(gridEnd, nextStart + 1) != std::u16string_view::npos) {
        return refused(messages::gridLeftAfterJoin(lineOf(text, levelEnd + nextStart)));
    }

    SaveJoin save{SaveJoin::Result::Joined, {}, {}};
    save.text.reserve(start + joined.text().size() + after.size());
    save.text.append(text.substr(0, start));
    // The array is ASCII: each byte is one UTF-16 unit.
    save.text.append(joined.text().begin(), joined.text().end());
    save.text.append(after);
    return save;
}

} // namespace level
