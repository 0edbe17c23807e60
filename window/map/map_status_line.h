#pragma once

#include "level/grid/located_grid.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>

class QLabel;

// The map window's status line, one line high at any width of the window. The cell under the
// mouse stays on the left; a passing message (what a command did) follows it and goes after a
// few seconds; the lasting states are short, each whole, with their long form in a tooltip.
// Where the window is too narrow for all of them, the states of least weight step back, whole,
// until there is room again: no text is cut. The cell and a passing message always show.
class MapStatusLine : public QWidget {
    Q_OBJECT

public:
    // Left to right. Their weight is another order (kWeight in the source).
    enum class Item {
        Cell,      // the cell under the mouse, else the cell cursor
        Passing,   // what a command said last, for a few seconds
        Selection, // the selection's size
        Pictures,  // where the game's pictures come from
        Skipped,   // the picture files skipped
        Game,      // when the game's tab in the browser was last updated
        Changes,   // «Изменено клеток: N»
        Sizes,     // the field's size beside the settings'
        Count,
    };

    static constexpr int kPassingMs = 6000;

    explicit MapStatusLine(QWidget* parent = nullptr);

    // Shows text (none: the item goes), with tip as its tooltip (none: the text itself).
    void show(Item item, const QString& text, const QString& tip = {});
    // A passing message, gone after ms.
    void pass(const QString& text, const QString& tip = {}, int ms = kPassingMs);
    // Whether the item is drawn in the warning's colour (the sizes that differ).
    void setWarning(Item item, bool warning);
    // Keeps the cell's place as wide as the widest cell text of grid's size, so that the mouse
    // going over other cells moves nothing else on the line.
    void keepCellRoom(const level::LocatedGrid& grid);

    [[nodiscard]] QLabel& label(Item item) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Shows the items that fit, by weight, and places them.
    void fit();
    [[nodiscard]] int widthOf(Item item) const;

    std::array<QLabel*, static_cast<std::size_t>(Item::Count)> m_labels{};
    int m_cellRoom = 0;
    QSize m_cellRoomFor; // the field's width and height m_cellRoom was measured for
    QTimer m_passing;
};
