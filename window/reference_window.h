#pragma once

#include <QWidget>

class QPlainTextEdit;

// A text to read beside the editor while a page is open, where the described commands would
// have appended it to the page: the help, the meanings of the cell codes, a function to put
// into the page by hand. A window of its own, not modal, titled as the button that shows it;
// its text is read-only and can be selected and copied. «Закрыть» under it, or Esc, closes it.
class ReferenceWindow : public QWidget {
    Q_OBJECT

public:
    // Shows text (its lines ended by CR LF or LF) in owner's reference window titled caption,
    // made when first asked for, in font, and brought to the front when it is there already.
    static void show(QWidget& owner, const QString& caption, const QString& text,
                     const QFont& font);

private:
    ReferenceWindow(QWidget& owner, const QString& caption, const QFont& font);
    void placeBeside(const QWidget& owner);

    QPlainTextEdit* m_text;
};
