/*
 * Drives the scatter dialog against the document and the map view. Changes to the dialog's rows,
 * the document or the selection call refresh, which lays the rows out with level::scatter only
 * while the dialog is visible and previews the cells on the view. layout also tells the dialog
 * where it scatters and either why it cannot or what it laid. scatter lays again, applies the
 * edits, emits a message and accepts the dialog; the dialog's finished signal clears the preview.
 * The window's event filter rejects the dialog when the window is hidden.
 */
#include "window/map/map_scatter.h"

#include "files/text_bridge.h"
#include "level/field/scatter_messages.h"
#include "window/document/grid_document.h"
#include "window/map/map_status.h"
#include "window/map/map_view.h"
#include "window/map/scatter_dialog.h"

#include <QEvent>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace {

// Uses the selection's size when there is one, else the grid's: a selection of 3 columns and 2
// rows gives «По выделению: 3 × 2 клеток».
QString whereText(const level::LocatedGrid& grid, const std::optional<level::CellArea>& area)
{
    if (area) {
        return QStringLiteral("По выделению: %1 × %2 клеток")
            .arg(area->columns())
            .arg(area->rows());
    }
    return QStringLiteral("По всему полю: %1 × %2 клеток").arg(grid.width()).arg(grid.height());
}

// Converts each line of level::scatterReport from UTF-8 and joins them with newlines; no lines
// give an empty text.
QString reportOf(std::span<const level::ScatterRequest> requests,
                 const level::ScatterLayout& layout)
{
    QStringList lines;
    for (const std::string& line : level::scatterReport(requests, layout)) {
        lines.append(fromUtf8(line));
    }
    return lines.join(QLatin1Char('\n'));
}

// Beside window where the screen has room, else over its right edge (the palette), so that
// the layout previewed on the map stays in sight.
void placeBeside(QWidget& dialog, const QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int gap = 8;
    const int width = dialog.sizeHint().width();
    // Tries the right of the frame first, then its left, then right-aligned to the frame's right
    // edge but not left of the screen. With a screen 0..1919, a frame 100..1799 and a width of
    // 400: 1808+400 passes the edge, 100-8-400 = -308 is off screen, so x = max(0, 1800-400) =
    // 1400.
    int x = frame.right() + 1 + gap;
    if (x + width > screen.right() + 1) {
        x = frame.left() - gap - width;
    }
    if (x < screen.left()) {
        x = std::max(screen.left(), frame.right() + 1 - width);
    }
    // The top follows the frame's top, clamped so the dialog's hinted height stays on screen. The
    // upper bound never drops below the screen's top, so the range is not reversed for a dialog
    // taller than the screen.
    dialog.move(
        x, std::clamp(frame.top(), screen.top(),
                      std::max(screen.top(), screen.bottom() + 1 - dialog.sizeHint().height())));
}

} // namespace

MapScatter::MapScatter(GridDocument& document, MapView& view, QWidget* window)
    : QObject(window), m_document(document), m_view(view), m_dialog(new ScatterDialog(window))
{
    connect(m_dialog, &ScatterDialog::requestsChanged, this, &MapScatter::refresh);
    connect(m_dialog, &ScatterDialog::scatterRequested, this, &MapScatter::scatter);
    connect(m_dialog, &QDialog::finished, this, &MapScatter::closed);
    connect(&document, &GridDocument::changed, this, &MapScatter::refresh);
    connect(&view.selection(), &MapSelection::changed, this, &MapScatter::refresh);
    // A window of its own, the dialog would stay open when the map closes.
    window->installEventFilter(this);
}

bool MapScatter::eventFilter(QObject* watched, QEvent* event)
{
    // Only a hide made by the program, not a spontaneous one, closes the dialog, and only while it
    // is open.
    if (watched == m_dialog->parent() && event->type() == QEvent::Hide && !event->spontaneous() &&
        m_dialog->isVisible()) {
        m_dialog->reject();
    }
    return QObject::eventFilter(watched, event);
}

void MapScatter::open()
{
    // Placed beside the window on the first open only; later opens keep wherever the dialog was
    // moved.
    if (!m_placed) {
        m_placed = true;
        placeBeside(*m_dialog, *m_dialog->parentWidget());
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    // Must come after show, since refresh does nothing while the dialog is hidden.
    refresh();
}

std::optional<level::ScatterLayout> MapScatter::layout()
{
    const level::LocatedGrid& grid = m_document.grid();
    // An empty grid clears the place text and shows the no-grid verdict as an error.
    if (grid.empty()) {
        m_dialog->setWhere(QString());
        m_dialog->setVerdict(map_status::noGrid(), true);
        return std::nullopt;
    }
    const std::optional<level::CellArea>& area = m_view.selection().area();
    m_dialog->setWhere(whereText(grid, area));
    const std::vector<level::ScatterRequest> requests = m_dialog->requests();
    // A refusal returns before the seed is read, so its message takes precedence over the seed's.
    if (const auto refusal = level::scatterRefusal(grid, area, requests)) {
        m_dialog->setVerdict(fromUtf8(*refusal), true);
        return std::nullopt;
    }
    const std::optional<std::uint64_t> seed = m_dialog->seed();
    if (!seed) {
        m_dialog->setVerdict(fromUtf8(level::scatter_messages::seedNotANumber()), true);
        return std::nullopt;
    }
    level::ScatterLayout laid = level::scatter(grid, m_document.text(), area, requests, *seed);
    m_dialog->setVerdict(QStringLiteral("Раскладка на карте:\n") + reportOf(requests, laid), false);
    return laid;
}

void MapScatter::refresh()
{
    if (!m_dialog->isVisible()) {
        return;
    }
    std::optional<level::ScatterLayout> laid = layout();
    // The cells are moved into the preview. When nothing can be laid, the preview is emptied so an
    // old layout does not stay on the map.
    m_view.setPreviewCodes(laid ? std::move(laid->cells) : std::vector<level::PlacedCode>{});
}

void MapScatter::scatter()
{
    const std::optional<std::uint64_t> seed = m_dialog->seed();
    const std::optional<level::ScatterLayout> laid = layout();
    if (!laid || !seed) {
        return;
    }
    m_document.apply(laid->edits);
    // Totals over the rows: rows asking 5 and 3 that placed 5 and 2 give «Рассыпано: 7 из 8».
    std::size_t asked = 0;
    std::size_t placed = 0;
    for (const level::ScatterCount& count : laid->counts) {
        asked += count.asked;
        placed += count.placed;
    }
    emit message(QStringLiteral("Рассыпано: %1 из %2, зерно %3").arg(placed).arg(asked).arg(*seed),
                 QStringLiteral("Зерно %1.\n").arg(*seed) + reportOf(m_dialog->requests(), *laid));
    // Accepting emits finished, which runs closed and clears the preview.
    m_dialog->accept();
    // The next layout is another one; this seed is in the message, to repeat it.
    m_dialog->rollSeed();
}

void MapScatter::closed()
{
    m_view.setPreviewCodes({});
}
