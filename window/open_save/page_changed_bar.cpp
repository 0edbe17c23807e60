/*
 * Builds the bar that says the open page changed on disk: a label across the top and the two
 * buttons under it, whose clicks go out as rereadClicked and keepClicked for the bar's owner to
 * act on. The bar itself only shows the choice.
 */
#include "window/open_save/page_changed_bar.h"

#include "window/side_button.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

PageChangedBar::PageChangedBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PageChangedBar"));
    setFrameShape(QFrame::NoFrame);

    auto* label = new QLabel(QStringLiteral("Страница изменена на диске"), this);
    label->setObjectName(QStringLiteral("PageChangedLabel"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QPushButton* reread =
        createBarButton(this, QStringLiteral("PageReread"), QStringLiteral("Перечитать"));
    QPushButton* keep =
        createBarButton(this, QStringLiteral("PageKeep"), QStringLiteral("Оставить"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(reread, 1, 0);
    layout->addWidget(keep, 1, 1);
    // Spare height goes to the button row, so the label keeps only the height its wrapped text
    // needs.
    layout->setRowStretch(1, 1);

    connect(reread, &QPushButton::clicked, this, &PageChangedBar::rereadClicked);
    connect(keep, &QPushButton::clicked, this, &PageChangedBar::keepClicked);
    // Starts hidden; the owner shows it when the page on disk changes.
    hide();
}
