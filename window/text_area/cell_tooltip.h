#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QPoint;

// Explains the cell under the mouse: when the mouse rests on the digits of a cell of a
// grid row, a tooltip gives the cell's row and column in the field and the meaning of
// its code. Needs a CellHighlighter on the text area's document, which finds the rows.
class CellTooltip : public QObject {
    Q_OBJECT

public:
    // Watches edit's viewport; edit owns the tooltip.
    explicit CellTooltip(QPlainTextEdit* edit);

    // The hint for the cell at position (in edit's viewport), or an empty text where
    // there is none: the row is counted from the first of the grid rows that run without
    // a break up to the cell's line.
    [[nodiscard]] static QString hintAt(const QPlainTextEdit& edit, QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_edit;
};
