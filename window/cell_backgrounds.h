#pragma once

#include "grid_row.h"

#include <QObject>
#include <vector>

class QPlainTextEdit;
class QRect;

// Paints the background of every cell of the grid rows in view, by the cell's kind,
// beneath the text of the text area. Needs a CellHighlighter on the text area's document,
// which finds the rows.
class CellBackgrounds : public QObject {
    Q_OBJECT

public:
    // Watches edit's viewport; edit owns the painter.
    explicit CellBackgrounds(QPlainTextEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint(const QRect& exposed);

    QPlainTextEdit* m_edit;
    std::vector<level::GridCell> m_cells; // reused from row to row
};
