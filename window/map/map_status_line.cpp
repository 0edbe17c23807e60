/*
 * Lays out the status line's labels by hand. Each Item has one hidden label, indexed by the Item's
 * value. show and pass set a label's text and call fit. fit walks the items in kWeight order,
 * keeps each one that still fits the width (always the cell and the passing message), then places
 * the kept items from the left, and the ones in kOnTheRight from the line's end. keepCellRoom
 * reserves the widest cell text for the field's size, so the cell label stays the same width as
 * the pointer moves.
 */
#include "window/map/map_status_line.h"

#include "window/map/map_status.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace {

using Item = MapStatusLine::Item;

// The order in which the items keep their place when the line is too narrow for all of them:
// the cell and what a command just said first, then the states a glance is most often for.
constexpr std::array kWeight = {Item::Cell, Item::Passing,   Item::Sizes,    Item::Changes,
                                Item::Game, Item::Selection, Item::Pictures, Item::Skipped};
// Requires one place for each item, so fit considers every label.
static_assert(kWeight.size() == static_cast<std::size_t>(Item::Count));

// On the right, from the line's end; the others follow the cell.
constexpr std::array kOnTheRight = {Item::Sizes, Item::Changes};

constexpr int kSpacing = 12;

std::size_t at(Item item)
{
    return static_cast<std::size_t>(item);
}

bool onTheRight(Item item)
{
    return std::find(kOnTheRight.begin(), kOnTheRight.end(), item) != kOnTheRight.end();
}

} // namespace

MapStatusLine::MapStatusLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapStatusLine"));
    // However wide the texts, the line never widens the window: what does not fit steps back.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const QString names[] = {QStringLiteral("CellStatus"),
                             QStringLiteral("PassingStatus"),
                             QStringLiteral("SelectionStatus"),
                             QStringLiteral("PicturesStatus"),
                             QStringLiteral("PicturesSkippedStatus"),
                             QStringLiteral("GameStatus"),
                             QStringLiteral("ChangesStatus"),
                             QStringLiteral("SizesStatus")};
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(names[i]);
        label->setTextFormat(Qt::PlainText);
        label->hide();
        m_labels[i] = label;
    }
    m_passing.setSingleShot(true);
    // Emptying the passing text hides it at the next fit.
    connect(&m_passing, &QTimer::timeout, this, [this] { show(Item::Passing, {}); });
}

QLabel& MapStatusLine::label(Item item) const
{
    return *m_labels[at(item)];
}

void MapStatusLine::show(Item item, const QString& text, const QString& tip)
{
    QLabel& shown = label(item);
    // The same text and tip skip the refit.
    if (shown.text() == text && shown.toolTip() == tip) {
        return;
    }
    shown.setText(text);
    shown.setToolTip(tip);
    fit();
}

void MapStatusLine::pass(const QString& text, const QString& tip, int ms)
{
    show(Item::Passing, text, tip);
    // A new message restarts the timer, so it gets its full time.
    m_passing.start(ms);
}

void MapStatusLine::setWarning(Item item, bool warning)
{
    // An empty style sheet restores the label's normal look.
    label(item).setStyleSheet(warning ? QStringLiteral("color: #C00000; font-weight: bold")
                                      : QString());
    fit();
}

void MapStatusLine::keepCellRoom(const level::LocatedGrid& grid)
{
    const QSize field(static_cast<int>(grid.width()), static_cast<int>(grid.height()));
    // A field of an already measured size is not measured again.
    if (field == m_cellRoomFor) {
        return;
    }
    m_cellRoomFor = field;
    const QFontMetrics metrics = label(Item::Cell).fontMetrics();
    int widest = 0;
    for (const QString& text : map_status::widestCellTexts(grid)) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    if (widest != m_cellRoom) {
        m_cellRoom = widest;
        fit();
    }
}

int MapStatusLine::widthOf(Item item) const
{
    const QLabel& shown = label(item);
    const QMargins margins = shown.contentsMargins();
    // The advance as well as the hint: a glyph's overhang may make either the wider.
    int text = shown.fontMetrics().horizontalAdvance(shown.text());
    // While a command's message shows, the cell gives it the room it keeps for wider texts.
    if (item == Item::Cell && label(Item::Passing).text().isEmpty()) {
        // The reserved room applies only when no passing message shows.
        text = std::max(text, m_cellRoom);
    }
    return std::max(shown.sizeHint().width(), text + margins.left() + margins.right() + 1);
}

QSize MapStatusLine::sizeHint() const
{
    int width = 0;
    for (const QLabel* shown : m_labels) {
        // Each non-empty label adds its hinted width plus the spacing.
        width += shown->text().isEmpty() ? 0 : shown->sizeHint().width() + kSpacing;
    }
    return {width, minimumSizeHint().height()};
}

QSize MapStatusLine::minimumSizeHint() const
{
    int height = 0;
    for (const QLabel* shown : m_labels) {
        height = std::max(height, shown->sizeHint().height());
    }
    // A zero width lets the line shrink to nothing; the height is the tallest label's.
    return {0, height};
}

void MapStatusLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
}

bool MapStatusLine::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_cellRoomFor = {}; // measured again at the next cell shown
        fit();
    }
    return QWidget::event(event);
}

void MapStatusLine::fit()
{
    // The cell and passing items are kept even past the width, which can push room below zero. A
    // later item that fits is still taken after an earlier one was dropped. With a width of 300, a
    // cell of 120 and Sizes needing 102, Changes needing 92 is dropped with 78 left, and Game
    // needing 62 is kept, leaving 16.
    std::array<bool, static_cast<std::size_t>(Item::Count)> shown{};
    int room = width();
    bool first = true;
    for (const Item item : kWeight) {
        if (label(item).text().isEmpty()) {
            continue;
        }
        // Spacing comes before every kept item but the first.
        const int needed = widthOf(item) + (first ? 0 : kSpacing);
        if (needed <= room || item == Item::Cell || item == Item::Passing) {
            shown[at(item)] = true;
            room -= needed;
            first = false;
        }
    }
    int left = 0;
    int right = width();
    // Left items go in Item order, not in kWeight order.
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const auto item = static_cast<Item>(i);
        QLabel& placed = *m_labels[i];
        placed.setVisible(shown[i]);
        if (!shown[i] || onTheRight(item)) {
            continue;
        }
        placed.setGeometry(left, 0, widthOf(item), height());
        left += widthOf(item) + kSpacing;
    }
    // Sizes takes the rightmost place, and Changes sits to its left.
    for (const Item item : kOnTheRight) {
        if (shown[at(item)]) {
            right -= widthOf(item);
            label(item).setGeometry(right, 0, widthOf(item), height());
            right -= kSpacing;
        }
    }
}
