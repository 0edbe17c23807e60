#include "window/reference_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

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
    : QWidget(&owner, Qt::Window), m_text(new QPlainTextEdit(this))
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    resize(720, 520);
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
