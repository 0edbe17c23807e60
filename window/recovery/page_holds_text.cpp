/*
 * Decides whether a recovery text is already in its page file. It first compares the two as the
 * text area would hold them, then asks whether saving the kept text at its page-given sizes would
 * write exactly the page.
 */
#include "window/recovery/page_holds_text.h"

#include "files/page_file.h"
#include "files/text_bridge.h"
#include "level/page_level/saves_as_page.h"
#include "page/page_sizes.h"
#include "window/document/memo_text.h"
#include "window/field_settings.h"
#include "window/recovery/recovery_file.h"

bool pageHoldsText(const RecoveryText& recovery, const FieldSettings& field)
{
    if (recovery.pagePath.isEmpty()) {
        return false;
    }
    const auto opened = PageFile::open(recovery.pagePath);
    const auto* read = std::get_if<PageFile::Opened>(&opened);
    // A page that cannot be opened, meaning any result but Opened, counts as not holding the text,
    // so the text is still offered.
    if (read == nullptr) {
        return false;
    }
    // Both as the text area would hold them: the page's LF breaks and the kept CR LF alike.
    const QString page = memo::asDocumentText(read->page.text);
    const QString kept = memo::asDocumentText(recovery.text);
    if (kept == page) {
        return true;
    }
    const auto [widthMin, widthMax] = field.widthRange();
    const auto [heightMin, heightMax] = field.heightRange();
    const auto sizes =
        page::sizesFromPage(recovery.text, {widthMin, widthMax}, {heightMin, heightMax});
    return sizes && sizes->withinRanges &&
           level::savesAsPage(textView(kept), textView(page), sizes->width, sizes->height);
}
