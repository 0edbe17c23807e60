/*
 * Steps the parent widget's font down by half a point until text fits the label's width or the
 * size reaches 6 points, so the label needs a parent.
 */
#include "window/show_whole.h"

#include <QFontMetrics>
#include <QLabel>

void showWhole(QLabel& label, const QString& text)
{
    constexpr qreal kSmallestPoints = 6.0;
    QFont font = label.parentWidget()->font();
    while (QFontMetrics(font).horizontalAdvance(text) > label.width() &&
           font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label.setFont(font);
    label.setText(text);
    label.setToolTip(text);
}
