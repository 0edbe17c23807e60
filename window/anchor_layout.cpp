/*
 * Places widgets by fixed design rectangles, shifted or stretched by how far the parent's size
 * differs from the design size. setGeometry works out that difference and passes each axis of each
 * item through anchoredSpan. The layout owns its layout items and deletes them when it is
 * destroyed.
 */
#include "window/anchor_layout.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace {

// One axis of an anchored rectangle: where it starts and how long it is when its
// parent has grown by delta (negative when shrunk).
struct Span {
    int start;
    int length;
};

// With a delta of 100, a span at 400 of length 80 becomes 400 long 180 when anchored at both
// edges, moves to 500 when anchored at the far edge only, and stays put otherwise, with no edge
// set as well; a delta of -200 at both edges gives max(0, -120) = 0.
Span anchoredSpan(int start, int length, bool nearEdge, bool farEdge, int delta)
{
    if (nearEdge && farEdge) {
        return {start, std::max(0, length + delta)};
    }
    if (farEdge) {
        return {start + delta, length};
    }
    return {start, length};
}

} // namespace

AnchorLayout::AnchorLayout(QWidget* parent, QSize designSize)
    : QLayout(parent), m_designSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AnchorLayout::~AnchorLayout()
{
    // takeAt gives null once the list is empty; deleting a QWidgetItem leaves its widget alive.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void AnchorLayout::addAnchoredWidget(QWidget* widget, QRect designGeometry, Qt::Edges anchors)
{
    // Makes the widget a child of the layout's parent widget.
    addChildWidget(widget);
    m_items.append({new QWidgetItem(widget), designGeometry, anchors});
    // Makes the layout lay out again, so the new widget gets its place.
    invalidate();
}

void AnchorLayout::addItem(QLayoutItem* item)
{
    const QRect geometry = item->widget() ? item->widget()->geometry() : item->geometry();
    m_items.append({item, geometry, Qt::TopEdge | Qt::LeftEdge});
}

QLayoutItem* AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).item : nullptr;
}

QLayoutItem* AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size()) {
        return nullptr;
    }
    return m_items.takeAt(index).item;
}

int AnchorLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QSize AnchorLayout::sizeHint() const
{
    return m_designSize;
}

QSize AnchorLayout::minimumSize() const
{
    return {0, 0};
}

void AnchorLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // The differences are taken from the design size, never from the previous size, so many
    // resizes do not add up errors.
    const int dx = rect.width() - m_designSize.width();
    const int dy = rect.height() - m_designSize.height();
    for (const Anchored& anchored : std::as_const(m_items)) {
        const QRect& design = anchored.designGeometry;
        const Span horizontal =
            anchoredSpan(design.x(), design.width(), anchored.anchors.testFlag(Qt::LeftEdge),
                         anchored.anchors.testFlag(Qt::RightEdge), dx);
        const Span vertical =
            anchoredSpan(design.y(), design.height(), anchored.anchors.testFlag(Qt::TopEdge),
                         anchored.anchors.testFlag(Qt::BottomEdge), dy);
        const QRect geometry(rect.x() + horizontal.start, rect.y() + vertical.start,
                             horizontal.length, vertical.length);
        // Straight onto the widget: the layout's geometry is exact, not bent to size hints.
        if (QWidget* widget = anchored.item->widget()) {
            widget->setGeometry(geometry);
        } else {
            anchored.item->setGeometry(geometry);
        }
    }
}
