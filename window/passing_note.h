#pragma once

#include <QLabel>
#include <QTimer>

// What a command did, said for a few seconds over a window that has no status line: a small
// label in the tooltips' colours just above anchor, inside the window, over whatever stands
// there, gone by itself. Unlike a tooltip it stays when the focus moves, as it does when the
// dialog that ran the command closes.
class PassingNote : public QLabel {
    Q_OBJECT

public:
    static constexpr int kShownMs = 6000;

    // Shown over anchor's window, above anchor.
    explicit PassingNote(QWidget& anchor);

    void say(const QString& text, int ms = kShownMs);

private:
    void place();

    QWidget& m_anchor;
    QTimer m_shown;
};
