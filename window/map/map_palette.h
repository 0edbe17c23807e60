#pragma once

#include "window/document/paint_choice.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

// What the map paints with: every code that means something in a field, grouped by kind
// under the kind's meaning line and shown in its colour, and the three 2 x 2 stamps. The
// codes only the game itself places (31 to 44) are not offered. The current choice is
// shown above the list.
class MapPalette : public QWidget {
    Q_OBJECT

public:
    explicit MapPalette(QWidget* parent = nullptr);

    [[nodiscard]] const PaintChoice& choice() const noexcept { return m_choice; }
    // Chooses code (as the eyedropper does), or a stamp.
    void choose(const PaintChoice& choice);

signals:
    void choiceChanged(const PaintChoice& choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void showChoice();
    // The choice in words above the list, fitted to the label.
    void showChoiceText();

    PaintChoice m_choice;
    QLabel* m_current;
    QListWidget* m_list;
};
