#pragma once

#include "window/document/paint_choice.h"

#include <QWidget>
#include <map>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class RandomWeights;

// What the map paints with: every code that means something in a field, grouped by kind
// under the kind's meaning line and shown in its colour, and the three 2 x 2 stamps. The
// codes only the game itself places (31 to 44) are not offered. The current choice is
// shown above the list.
//
// «Случайно» paints with several codes at random: a click in the list chooses one code,
// Ctrl+click adds or removes one, and each chosen code has a weight (1 at first) in the
// table below the list. The rule wall, the stamps and the codes that are parts of a larger
// picture (level::randomCodeRefusal) are not offered then.
class MapPalette : public QWidget {
    Q_OBJECT

public:
    explicit MapPalette(QWidget* parent = nullptr);

    [[nodiscard]] const PaintChoice& choice() const noexcept { return m_choice; }
    // Chooses code (as the eyedropper does), or a stamp. With «Случайно», adds the code to
    // the codes chosen, where it may be painted at random.
    void choose(const PaintChoice& choice);

    [[nodiscard]] bool isRandom() const;
    // Turns «Случайно» on or off; on, it starts from the code chosen, where offered.
    void setRandom(bool on);

signals:
    void choiceChanged(const PaintChoice& choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void randomToggled(bool on);
    // The codes selected in the list with their weights, the new choice.
    void takeRandomCodes();
    [[nodiscard]] std::vector<level::WeightedCode> selectedCodes() const;
    void setChoice(const PaintChoice& choice);
    void showChoice();
    // The choice in words above the list, fitted to the label.
    void showChoiceText();

    PaintChoice m_choice;
    // The choice of a code or a stamp, which «Случайно» turned off gives back.
    PaintChoice m_plainChoice;
    // The weight each code was given, kept while it is not chosen.
    std::map<int, int> m_weights;
    QLabel* m_current;
    QCheckBox* m_random;
    QListWidget* m_list;
    RandomWeights* m_weightsTable;
};
