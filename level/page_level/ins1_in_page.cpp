/*
 * Builds the image row command's result with the page open. An ins1() in the command's own form
 * becomes an in-place edit for the width; otherwise the result is the text to paste by hand.
 */
#include "level/page_level/ins1_in_page.h"

#include "level/append_line.h"
#include "level/commands/image_row.h"
#include "level/commands/messages.h"

namespace level {

Ins1InPage imageRowInPage(std::u16string_view text, int width)
{
    const Ins1Definition ins1 = findIns1(text);
    Ins1InPage result{.form = ins1.form, .edit = {}, .byHand = {}};
    if (ins1.form == Ins1Form::ImageRow) {
        // The script of the command's own form is ASCII.
        const std::u16string_view present = text.substr(ins1.offset, ins1.length);
        // Narrowing each code unit to char loses nothing, because the matched text is the
        // command's ASCII. before equals after where the width already fits.
        result.edit = {ins1.offset, std::string(present.begin(), present.end()),
                       imageRowScript(width)};
        return result;
    }
    // The message's argument tells whether an ins1() exists but is written another way (Other) or
    // is absent.
    appendLine(result.byHand, messages::replaceIns1ByHand(ins1.form == Ins1Form::Other));
    appendLine(result.byHand, "");
    appendLine(result.byHand, imageRowScript(width));
    appendLine(result.byHand, "");
    appendLine(result.byHand, imageRowWidthLine(width));
    return result;
}

} // namespace level
