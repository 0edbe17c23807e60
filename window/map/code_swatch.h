#pragma once

#include "level/cells/cell_kind.h"
#include "picture/cell_image.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

// A small square in the colour of code's kind, framed: how the lists of codes show a code.
[[nodiscard]] inline QIcon codeSwatch(int code)
{
    constexpr int kSide = 12;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(QColor(cell_image::colourOf(level::classifyCellCode(code))));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kSide - 1, kSide - 1);
    return QIcon(pixmap);
}
