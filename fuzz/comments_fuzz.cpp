// The page's comments and strings, its level's array and its bug settings, on any text: the
// comments and strings come in text order without overlapping, the same from the UTF-8 and
// the UTF-16 form; the level's array start is the first outside them; the bug settings'
// numbers, once written, read back as written, and nothing else of the text changes.
//
// Byte layout: the last four bytes give the two numbers to write (FuzzedDataProvider takes
// numbers from the end), all the bytes before them are the text.
#include "fuzz/fuzz_failure.h"
#include "fuzz/fuzz_input.h"
#include "level/grid/cell_edits.h"
#include "level/page_level/bug_settings.h"
#include "level/page_level/level_arrays.h"
#include "page/script_comments.h"
#include "testkit/utf16_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using page::ScriptPlace;
using page::ScriptSpan;

void checkSpans(const std::string& text, const std::vector<ScriptSpan>& spans, const auto& require)
{
    std::size_t end = 0;
    for (const ScriptSpan& span : spans) {
        require(span.length > 0, "an empty comment or string");
        require(span.offset >= end, "spans out of order or overlapping");
        require(span.end() <= text.size(), "a span past the text's end");
        end = span.end();
        const std::string_view seen = std::string_view(text).substr(span.offset, span.length);
        if (span.place == ScriptPlace::String) {
            require(seen.front() == '\'' || seen.front() == '"', "a string without its quote");
        } else {
            require(seen.starts_with("//") || seen.starts_with("/*") || seen.starts_with("<!--") ||
                        seen.starts_with("-->"),
                    "a comment without its opening");
        }
    }
    // The cursor that answers in one pass agrees with the list.
    page::ScriptPlaces places(text);
    for (std::size_t offset = 0; offset < text.size(); offset += 1 + offset % 7) {
        require(places.at(offset) == page::placeIn(spans, offset), "the cursor disagrees");
    }
}

void checkArrayStart(const std::string& text, const std::vector<ScriptSpan>& spans,
                     const auto& require)
{
    const std::size_t start = level::levelArrayStart(text);
    constexpr std::string_view kStart = "urr=array (2,";
    for (std::size_t at = text.find(kStart); at != std::string::npos && at < start;
         at = text.find(kStart, at + 1)) {
        require(page::placeIn(spans, at) == ScriptPlace::Comment,
                "an array start outside comments passed over");
    }
    if (start != level::kNoArray) {
        require(text.compare(start, kStart.size(), kStart) == 0, "the start is no array start");
        require(page::placeIn(spans, start) != ScriptPlace::Comment, "the start in a comment");
    }
}

void checkBugSettings(const std::u16string& wide, level::BugNumbers wanted, const auto& require)
{
    const level::BugSettings before = level::readBugSettings(wide);
    for (const level::BugSettingRead* read : {&before.mostOnField, &before.atStart}) {
        require(read->notes.size() <= level::kMostBugNotes, "too many notes");
        if (read->value) {
            require(*read->value >= 0 && *read->value <= level::kMostBugs, "a number out of range");
            require(read->found && read->digits.length > 0, "a number without its digits");
        }
    }
    const std::vector<level::CellEdit> edits = level::bugSettingEdits(wide, wanted);
    std::u16string written = wide;
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        require(edit->before.find_first_not_of("0123456789") == std::string::npos &&
                    !edit->before.empty(),
                "an edit over other characters than digits");
        require(written.compare(edit->offset, edit->before.size(),
                                std::u16string(edit->before.begin(), edit->before.end())) == 0,
                "an edit's digits are not in the text");
        written.replace(edit->offset, edit->before.size(),
                        std::u16string(edit->after.begin(), edit->after.end()));
    }
    const level::BugSettings after = level::readBugSettings(written);
    const auto expected = [](const level::BugSettingRead& read, std::optional<int> number) {
        const bool writable = read.value && number && *number >= 0 && *number <= level::kMostBugs;
        return writable ? number : read.value;
    };
    require(after.mostOnField.value == expected(before.mostOnField, wanted.mostOnField) &&
                after.atStart.value == expected(before.atStart, wanted.atStart),
            "the numbers written do not read back");
    require(after.mostOnField.notes.size() == before.mostOnField.notes.size() &&
                after.atStart.notes.size() == before.atStart.notes.size(),
            "writing the numbers changed what else the page says");
    if (edits.empty()) {
        require(written == wide, "the text changed without an edit");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    level::BugNumbers wanted;
    wanted.mostOnField = data.ConsumeIntegralInRange<int>(-1, 10000);
    wanted.atStart = data.ConsumeIntegralInRange<int>(-1, 10000);
    const std::string text = data.ConsumeRemainingBytesAsString();
    auto require = [&](bool holds, std::string_view reason) {
        if (!holds) {
            fuzz::fail(reason, text, {0, 0});
        }
    };

    const std::vector<ScriptSpan> spans = page::scriptSpans(text);
    checkSpans(text, spans, require);
    // Byte for unit, the UTF-16 form reads the same, but for the UTF-8 line separators, which
    // widening does not make one.
    const std::u16string wide = testkit::widened(text);
    if (text.find("\xE2\x80\xA8") == std::string::npos &&
        text.find("\xE2\x80\xA9") == std::string::npos) {
        require(page::scriptSpans(wide) == spans, "UTF-16 read otherwise than UTF-8");
        require(level::levelArrayStart(wide) == level::levelArrayStart(text),
                "the UTF-16 array start differs");
    }
    checkArrayStart(text, spans, require);
    checkBugSettings(wide, wanted, require);
    return 0;
}
