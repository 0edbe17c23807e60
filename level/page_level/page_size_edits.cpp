/*
 * Computes the edits for a new field size without applying them. These are number edits for
 * poleLen and poleVs and a rewrite of an ImageRow ins1(); each is skipped where the text already
 * matches, and the list is sorted by offset. replaceLevelText merges a level-array replacement
 * into the same sorted list.
 */
#include "level/page_level/page_size_edits.h"

#include "level/commands/image_row.h"
#include "level/page_level/ins1_form.h"
#include "page/page_sizes.h"
#include "strutil/utf16.h"

#include <algorithm>
#include <string>

namespace level {
namespace {

// The edit that writes value over the number assigned to name, where it differs.
template <typename Char>
void addSizeNumberEdit(std::vector<CellEdit>& edits, std::basic_string_view<Char> text,
                       std::basic_string_view<Char> name, int value)
{
    // digits is a view into text, so its offset is its distance from text.data(). A name that
    // assigns no whole number gives no edit.
    const auto digits = page::assignedWholeNumber(text, name);
    std::string after = std::to_string(value);
    // For example, poleLen=12 with width 12 gives no edit. Width 9 gives "12" → "9" at the digits'
    // offset; before and after may differ in length.
    if (!digits || strutil::asciiText(*digits) == after) {
        return;
    }
    edits.push_back({static_cast<std::size_t>(digits->data() - text.data()),
                     strutil::asciiText(*digits), std::move(after)});
}

template <typename Char>
PageSizeEdits sizeEdits(std::basic_string_view<Char> text, int width, int height)
{
    const auto name = [](std::string_view ascii) {
        return std::basic_string<Char>(ascii.begin(), ascii.end());
    };
    PageSizeEdits result;
    addSizeNumberEdit<Char>(result.edits, text, name("poleLen"), width);
    addSizeNumberEdit<Char>(result.edits, text, name("poleVs"), height);
    const Ins1Definition ins1 = findIns1(text);
    result.ins1 = ins1.form;
    if (ins1.form == Ins1Form::ImageRow) {
        std::string script = imageRowScript(width);
        std::string present = strutil::asciiText(text.substr(ins1.offset, ins1.length));
        if (present != script) {
            result.edits.push_back({ins1.offset, std::move(present), std::move(script)});
        }
    }
    // ins1() can stand before the size assignments, so the list is sorted after it is built.
    std::sort(result.edits.begin(), result.edits.end(),
              [](const CellEdit& a, const CellEdit& b) { return a.offset < b.offset; });
    return result;
}

} // namespace

PageSizeEdits pageSizeEdits(std::u16string_view text, int width, int height)
{
    return sizeEdits(text, width, height);
}

PageSizeEdits pageSizeEdits(std::string_view text, int width, int height)
{
    return sizeEdits(text, width, height);
}

void replaceLevelText(PageSizeEdits& page, TextSpan span, std::string before, std::string after)
{
    // Any edit overlapping the span, even partly, is removed. For example, with a span over
    // 100..199, an edit of 10 units at 195 goes.
    std::erase_if(page.edits, [&span](const CellEdit& edit) {
        return edit.offset < span.offset + span.length &&
               edit.offset + edit.before.size() > span.offset;
    });
    // Inserting before the first edit that starts after the span keeps the list in offset order.
    const auto later =
        std::find_if(page.edits.begin(), page.edits.end(),
                     [&span](const CellEdit& edit) { return edit.offset > span.offset; });
    page.edits.insert(later, {span.offset, std::move(before), std::move(after)});
}

} // namespace level
