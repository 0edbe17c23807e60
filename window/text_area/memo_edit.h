#pragma once

#include <QPlainTextEdit>

// The text area: a plain text edit whose paste and drop take the plain text alone, as it
// stands, whatever else the clipboard or the drag carries, as one undo step.
//
// Qt 6.4's text control crashed on both paths. It reads the first of the formats offered
// without looking whether there is one: a clipboard nobody owns under X11 (a new session, or
// the program that copied has quit) offers none, and Ctrl+V crashed. A drop it inserts inside
// the drop's open edit block, then brings the cursor into view from the line's layout of
// before the drop: a drop into a line already drawn crashed. It also read text/markdown as
// rich text even in a plain text edit, so that "**07**," was pasted as "07,". The text is now
// written through the text cursor, and the text control inserts nothing itself.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoEdit(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
