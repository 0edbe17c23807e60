// The split of a page's level and the check's findings about its array, on any text with any
// field size: with no array start outside the page's comments the split says there is no
// level; otherwise it is the described split of the text from that start, the text before it
// unchanged; and the findings about the array stand exactly where the split refuses its cells.
//
// Byte layout: as fuzz_input.h has it; a generated level comes after an old one kept in a
// line comment.
#include "fuzz/fuzz_failure.h"
#include "fuzz/fuzz_input.h"
#include "level/check/array_findings.h"
#include "level/commands/messages.h"
#include "level/commands/split.h"
#include "level/page_level/level_arrays.h"
#include "level/page_level/page_split.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    page::FieldSizes field = fuzz::consumeFieldSize(data);
    std::string text;
    if (data.ConsumeBool()) {
        field = fuzz::fittedToInput(field, data.remaining_bytes());
        text =
            "// old: " + fuzz::makeArrayText(data, field) + "\n" + fuzz::makeArrayText(data, field);
    } else {
        text = data.ConsumeRemainingBytesAsString();
    }
    auto require = [&](bool holds, std::string_view reason) {
        if (!holds) {
            fuzz::fail(reason, text, field);
        }
    };

    const level::Outcome page = level::splitPageLevel(text, field.width, field.height);
    const std::size_t start = level::levelArrayStart(text);
    if (start == level::kNoArray) {
        require(!page.isChanged() && page.message() == level::messages::noArrayStart().message(),
                "no level outside comments, yet no message saying so");
        return 0;
    }
    // The described split of the text from the level's start finds that start first.
    const std::string_view from = std::string_view(text).substr(start);
    const level::Outcome described = level::splitLevel(from, field.width, field.height);
    require(page.isChanged() == described.isChanged(), "split otherwise than described");
    if (page.isChanged()) {
        require(page.text() == text.substr(0, start) + described.text(),
                "the split changed the text before the level or split it otherwise");
    } else {
        require(page.message() == described.message(), "another message than described");
    }

    const auto findings = level::arrayFindings(text, start, field);
    const bool refusesCells =
        !page.isChanged() && page.message() != level::messages::noArrayEnd().message();
    require(findings.empty() != refusesCells,
            refusesCells ? "the split refuses the array's cells, the check finds nothing"
                         : "the check finds fault with an array the split takes");
    for (const level::Finding& finding : findings) {
        require(finding.severity == level::Severity::Error && !finding.text.empty(),
                "an array finding that is no error");
        require(finding.row <= static_cast<std::size_t>(field.height) &&
                    finding.column <= static_cast<std::size_t>(field.width),
                "a cell outside the field");
    }
    return 0;
}
