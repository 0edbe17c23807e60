/*
 * Paints each row of the levels list from the model's Shown view of that row. It draws the style's
 * panel, then the open page's tint and bar, then the picture or a dashed frame in a fixed box,
 * then up to six lines of text beside it. sizeHint reserves room for those six lines or for the
 * picture box, whichever is taller, and the list relies on every row having that one size. The
 * painter's state is saved and restored around all the drawing, since the font and pen change from
 * line to line.
 */
#include "window/levels/level_row_delegate.h"

#include "files/text_bridge.h"
#include "window/levels/level_list_model.h"
#include "window/levels/levels_texts.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int kOpenBar = 4; // the open page's bar, in pixels

// The colour of the check's count: red with an error, amber with a warning.
QColor checkColour(const level::PageSummary& summary, const QPalette& palette)
{
    if (summary.errors > 0) {
        return {0xB0, 0x1C, 0x1C};
    }
    if (summary.warnings > 0) {
        return {0x9A, 0x5B, 0x00};
    }
    return palette.color(QPalette::Text);
}

// Stacks lines of text from top to bottom inside area, with y marking where the next line begins.
// Each call moves y down by the font's height plus a 2-pixel gap, the same +2 per line that
// sizeHint reserves.
struct Lines {
    QPainter& painter;
    QRect area;
    int y;

    // Writes text on the next line, elided to the area's width; gives where it ended.
    void add(const QString& text, const QFont& font, const QColor& colour)
    {
        painter.setFont(font);
        painter.setPen(colour);
        const QFontMetrics metrics(font);
        painter.drawText(QRect(area.left(), y, area.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideMiddle, area.width()));
        y += metrics.height() + 2;
    }
};

} // namespace

QSize LevelRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Six lines of the option's font, each its height plus the 2-pixel gap that Lines::add leaves.
    // E.g. a 16-pixel font gives 6 × 18 = 108, so the 120-pixel picture box sets the height: 120 +
    // 2 × 6 = 132.
    const int lines = 6 * (QFontMetrics(option.font).height() + 2);
    return {kPictureBox.width() + 3 * kMargin + 320,
            std::max(kPictureBox.height(), lines) + 2 * kMargin};
}

void LevelRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    // Only rows of a LevelListModel can be drawn: another model, or a row this one no longer has,
    // paints nothing.
    const auto* model = qobject_cast<const LevelListModel*>(index.model());
    if (model == nullptr || model->rowAt(index.row()) == nullptr) {
        return;
    }
    const LevelListModel::Shown shown = model->shown(index.row());
    const LevelRow& row = *shown.row;
    // The style's panel gives the selection and hover background. Its text is cleared so that the
    // style draws none under the custom lines.
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    panel.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();

    painter->save();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);
    const QPalette& palette = option.palette;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The open page gets a faint highlight tint, except when selected, where the selection colour
    // already shows. It also gets a solid bar kOpenBar wide at its left edge, which is why the
    // picture box is moved right by that width.
    if (shown.open) {
        if (!selected) {
            QColor tint = palette.color(QPalette::Highlight);
            tint.setAlpha(28);
            painter->fillRect(option.rect, tint);
        }
        painter->fillRect(
            QRect(option.rect.left(), option.rect.top(), kOpenBar, option.rect.height()),
            palette.color(QPalette::Highlight));
    }

    // The picture, centred in its box; a frame where there is none (yet).
    const QRect box(option.rect.left() + kMargin + kOpenBar, option.rect.top() + kMargin,
                    kPictureBox.width(), kPictureBox.height());
    const QImage* picture = shown.picture;
    if (picture != nullptr && !picture->isNull()) {
        // Fits the box with proportions kept but is never enlarged: boundedTo caps it at the
        // picture's own size. E.g. a 200 × 100 picture in the 184 × 120 box becomes 184 × 92,
        // centred with 14 pixels above and below.
        const QSize size =
            picture->size().scaled(box.size(), Qt::KeepAspectRatio).boundedTo(picture->size());
        const QRect target(box.left() + (box.width() - size.width()) / 2,
                           box.top() + (box.height() - size.height()) / 2, size.width(),
                           size.height());
        painter->drawImage(target, *picture);
    } else {
        painter->setPen(QPen(palette.color(QPalette::Mid), 1, Qt::DashLine));
        // Shrinking by one pixel keeps the 1-pixel pen inside the box's last column and row.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
    }

    // Selected rows use the highlighted text colour for ordinary lines. Greyed pages and secondary
    // lines use the disabled text colour instead.
    const QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor greyText = palette.color(QPalette::Disabled, QPalette::Text);
    const bool greyed = shown.greyed();
    const QColor main = greyed ? greyText : text;
    QFont bold = option.font;
    bold.setBold(true);
    // The text column starts two margins past the picture box and ends one margin before the row's
    // right edge.
    Lines lines{*painter,
                QRect(box.right() + 1 + 2 * kMargin, option.rect.top() + kMargin,
                      option.rect.right() - box.right() - 3 * kMargin, option.rect.height()),
                option.rect.top() + kMargin};

    QString name = row.page.fileName;
    if (shown.modified) {
        name += QLatin1Char('*');
    }
    if (shown.open) {
        name += QStringLiteral("  — открыта в редакторе");
    }
    lines.add(name, bold, main);
    if (shown.summary != nullptr && !shown.summary->title.empty()) {
        lines.add(fromUtf8(shown.summary->title), option.font, main);
    }
    // A greyed page shows why in place of its sizes, and an unread one shows the reading text.
    // Only a read page with a level gets its size, bug settings and check count, the count
    // coloured by severity unless the row is selected.
    if (greyed) {
        lines.add(shown.reason(), option.font, greyText);
    } else if (shown.summary == nullptr) {
        lines.add(levels_texts::reading(), option.font, greyText);
    } else {
        const level::PageSummary& summary = *shown.summary;
        lines.add(levels_texts::sizeText(summary) + QStringLiteral(" · ") +
                      levels_texts::bugsText(summary),
                  option.font, text);
        lines.add(levels_texts::checkText(summary), option.font,
                  selected ? text : checkColour(summary, palette));
        if (!summary.reason.empty()) {
            lines.add(fromUtf8(summary.reason), option.font, greyText);
        }
    }
    // The date line is always added last. changedText leaves it empty where the date is not known.
    lines.add(levels_texts::changedText(row.page.modified), option.font,
              selected ? text : greyText);
    painter->restore();
}
