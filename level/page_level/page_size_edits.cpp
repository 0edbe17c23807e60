#include "level/page_level/page_size_edits.h"

#include "level/commands/image_row.h"
#include "level/page_level/ins1_form.h"
#include "page/page_sizes.h"

#include <algorithm>
#include <string>

namespace level {
namespace {

std::string ascii(std::u16string_view digits)
{
    return {digits.begin(), digits.end()}; // digits are ASCII: one code unit each
}

// The edit that writes value over the number assigned to name, where it differs.
void addNumberEdit(std::vector<CellEdit>& edits, std::u16string_view text, std::u16string_view name,
                   int value)
{
    const auto digits = page::assignedWholeNumber(text, name);
    std::string after = std::to_string(value);
    if (!digits || ascii(*digits) == after) {
        return;
    }
    edits.push_back(
        {static_cast<std::size_t>(digits->data() - text.data()), ascii(*digits), std::move(after)});
}

} // namespace

PageSizeEdits pageSizeEdits(std::u16string_view text, int width, int height)
{
    PageSizeEdits result;
    addNumberEdit(result.edits, text, u"poleLen", width);
    addNumberEdit(result.edits, text, u"poleVs", height);
    const Ins1Definition ins1 = findIns1(text);
    result.ins1 = ins1.form;
    if (ins1.form == Ins1Form::ImageRow) {
        std::string script = imageRowScript(width);
        std::string present = ascii(text.substr(ins1.offset, ins1.length));
        if (present != script) {
            result.edits.push_back({ins1.offset, std::move(present), std::move(script)});
        }
    }
    std::sort(result.edits.begin(), result.edits.end(),
              [](const CellEdit& a, const CellEdit& b) { return a.offset < b.offset; });
    return result;
}

} // namespace level
