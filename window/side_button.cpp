/*
 * Makes the side column's push buttons with one common setup; createBarButton adds a vertical size
 * policy that lets the button grow to its row's height.
 */
#include "window/side_button.h"

#include <QPushButton>

QPushButton* createSideButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // A caption "A\nB" is read out as "A B".
    button->setAccessibleName(QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    return button;
}

QPushButton* createBarButton(QWidget* parent, const QString& name, const QString& caption)
{
    QPushButton* button = createSideButton(parent, name, caption);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return button;
}
