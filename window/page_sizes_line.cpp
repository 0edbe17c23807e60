/*
 * Keeps the label that says the sizes came from the page. taken() sets the line directly. After
 * that, while it came from a page, each document or field change restarts a single-shot timer.
 * When the timer fires, lookAgain re-reads the sizes from the text and shows the line or clears
 * it.
 */
#include "window/page_sizes_line.h"

#include "files/text_bridge.h"
#include "page/page_sizes.h"
#include "window/document/grid_document.h"
#include "window/field_settings.h"
#include "window/show_whole.h"

#include <QLabel>

namespace {

// After the last change: as long as the pause between two keys.
constexpr int kSizesLookAfterMs = 300;

} // namespace

PageSizesLine::PageSizesLine(QLabel& label, GridDocument& document, FieldSettings& field,
                             QObject* parent)
    : QObject(parent), m_label(label), m_document(document), m_field(field)
{
    m_pending.setSingleShot(true);
    m_pending.setInterval(kSizesLookAfterMs);
    connect(&m_pending, &QTimer::timeout, this, &PageSizesLine::lookAgain);
    // Each change restarts the 300 ms wait, so steady typing keeps postponing the look. With no
    // line taken from a page, changes arm nothing.
    const auto later = [this] {
        if (m_fromPage) {
            m_pending.start();
        }
    };
    connect(&document, &GridDocument::changed, this, later);
    connect(&field, &FieldSettings::changed, this, later);
}

void PageSizesLine::taken(const QString& line)
{
    // A look still pending would overwrite the line just given.
    m_pending.stop();
    m_fromPage = !line.isEmpty();
    show(line);
}

void PageSizesLine::lookAgain()
{
    const page::SizeRanges ranges = m_field.ranges();
    const std::optional<page::SizesFromPage> sizes =
        page::sizesFromPage(m_document.text(), ranges.width, ranges.height);
    // Sizes out of the ranges were never the settings': the line says what the page holds.
    const bool settingsFromPage =
        sizes && (!sizes->withinRanges ||
                  (sizes->width == m_field.width() && sizes->height == m_field.height()));
    // Example: the page sets 80 x 40 within the ranges while the settings hold 80 x 30, so the
    // line clears. m_fromPage stays set, so the line comes back once the two match again.
    show(settingsFromPage ? fromUtf8(sizes->line) : QString());
}

void PageSizesLine::show(const QString& line)
{
    if (line.isEmpty()) {
        m_label.clear();
        m_label.setToolTip(QString());
    } else {
        showWhole(m_label, line);
    }
}
