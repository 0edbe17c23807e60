#pragma once

#include <QPlainTextEdit>

// The text area: a plain text edit whose paste and drop take the plain text alone, as it stands,
// whatever else the clipboard or the drag carries.
//
// Qt 6.4's text control reads the first of the formats offered without looking whether there
// is one: a clipboard nobody owns under X11 (a new session, or the program that copied has
// quit) offers none, and Ctrl+V crashed. It also reads text/markdown as rich text even in a
// plain text edit, so that "**07**," was pasted as "07,". Both paths now see a copy holding
// the text alone.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoEdit(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
