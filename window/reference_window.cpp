#include "window/reference_window.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kObjectName = QStringLiteral("ReferenceWindow");

// The empty lines that part a reference text from what stands above it in the text area
// have nothing to part it from here.
QString shownText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == QLatin1Char('\n')) {
        ++first;
    }
    return text.mid(first);
}

} // namespace

ReferenceWindow::ReferenceWindow(QWidget& owner, const QString& caption, const QFont& font)
    : QWidget(&owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_text(new QPlainTextEdit(this))
{
    setObjectName(kObjectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    // Left open, it keeps the program running no longer than the editor's window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_text->setObjectName(QStringLiteral("ReferenceText"));
    m_text->setAccessibleName(caption);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setFont(font);
    // Closed by its own button or Esc, whatever the window system draws around it.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("ReferenceClose"));
    close->setText(QStringLiteral("Закрыть"));
    close->setToolTip(QStringLiteral("Закрыть (Esc)"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(m_text);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(6, 0, 6, 0);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    placeBeside(owner);
}

void ReferenceWindow::placeBeside(const QWidget& owner)
{
    // Beside the editor where the screen has room for it, else over the editor's text area,
    // so that the editor's buttons stay in sight; never past the screen's edges. The frame is
    // allowed for roughly, as it is not known yet.
    constexpr int kFrame = 40;
    constexpr int kGap = 8;
    constexpr int kNarrowest = 480;
    const QRect available = owner.screen()->availableGeometry();
    const QRect editor = owner.frameGeometry();
    const int roomRight = available.right() - editor.right() - kGap - kFrame;
    const int roomLeft = editor.left() - available.left() - kGap - kFrame;
    int width = std::min(720, available.width() - kFrame);
    const int height = std::min(520, available.height() - kFrame);
    int x = editor.left() + kGap;
    if (roomRight >= kNarrowest || roomLeft >= kNarrowest) {
        const bool right = roomRight >= roomLeft;
        width = std::min(width, right ? roomRight : roomLeft);
        x = right ? editor.right() + kGap : editor.left() - kGap - kFrame - width;
    }
    resize(width, height);
    move(std::clamp(x, available.left(),
                    std::max(available.left(), available.right() - width - kFrame)),
         std::clamp(editor.top() + kFrame, available.top(),
                    std::max(available.top(), available.bottom() - height - kFrame)));
}

void ReferenceWindow::show(QWidget& owner, const QString& caption, const QString& text,
                           const QFont& font)
{
    ReferenceWindow* window = nullptr;
    for (auto* shown :
         owner.findChildren<ReferenceWindow*>(kObjectName, Qt::FindDirectChildrenOnly)) {
        if (shown->windowTitle() == caption) {
            window = shown;
        }
    }
    if (window == nullptr) {
        window = new ReferenceWindow(owner, caption, font);
    }
    const QString shown = shownText(text);
    if (window->m_text->toPlainText() != shown) {
        window->m_text->setPlainText(shown);
    }
    window->QWidget::show();
    window->raise();
    window->activateWindow();
}
