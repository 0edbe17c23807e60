#pragma once

#include "level/grid/grid_row.h"

#include <QObject>
#include <vector>

class CellHighlighter;
class QPlainTextEdit;
class QRect;

// Paints the background of every cell of the grid rows in view, by the cell's kind,
// beneath the text of the text area. highlighter, on the text area's document, finds the
// rows; it is told to colour all digits where the text area's own text colour would not
// stay readable on the cells' colours.
class CellBackgrounds : public QObject {
    Q_OBJECT

public:
    // Watches edit's viewport; edit owns the painter.
    CellBackgrounds(QPlainTextEdit* edit, CellHighlighter* highlighter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint(const QRect& exposed);
    void followTextColour();

    QPlainTextEdit* m_edit;
    CellHighlighter* m_highlighter;
    std::vector<level::GridCell> m_cells; // reused from row to row
};
