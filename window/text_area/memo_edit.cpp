#include "window/text_area/memo_edit.h"

#include <QMimeData>
#include <QTextCursor>

MemoEdit::MemoEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void MemoEdit::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || source == nullptr || !source->hasText()) {
        return;
    }
    const QString text = source->text();
    if (text.isEmpty()) {
        return;
    }
    // Written through a copy of the text cursor, which the text cursor follows: neither
    // setTextCursor() nor the text control's own insertion, whose ensureCursorVisible()
    // inside a drop's open edit block reads the line's layout from before the insertion.
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
}
