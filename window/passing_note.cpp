#include "window/passing_note.h"

#include <algorithm>

namespace {

// Wider than this, the note's text goes on a second line.
constexpr int kWidest = 420;
constexpr int kAboveGap = 2;

} // namespace

PassingNote::PassingNote(QWidget& anchor) : QLabel(anchor.window()), m_anchor(anchor)
{
    setObjectName(QStringLiteral("PassingNote"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(4);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_shown.setSingleShot(true);
    connect(&m_shown, &QTimer::timeout, this, &QWidget::hide);
}

void PassingNote::say(const QString& text, int ms)
{
    setText(text);
    place();
    show();
    raise();
    m_shown.start(ms);
}

void PassingNote::place()
{
    const QWidget& window = *parentWidget();
    const int width = std::min({sizeHint().width(), kWidest, window.width()});
    const int height = heightForWidth(width);
    // Its right edge on the anchor's, its bottom just above it, inside the window.
    const QRect anchor(m_anchor.mapTo(&window, QPoint(0, 0)), m_anchor.size());
    const int x = std::clamp(anchor.right() + 1 - width, 0, std::max(0, window.width() - width));
    const int y = std::max(0, anchor.top() - kAboveGap - height);
    setGeometry(x, y, width, height);
}
