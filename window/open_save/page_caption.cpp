#include "window/open_save/page_caption.h"

#include <QFileInfo>
#include <QTextDocument>
#include <QWidget>

PageCaption::PageCaption(QWidget& window, const QTextDocument& text,
                         std::function<bool()> isModified)
    : m_window(window), m_baseTitle(window.windowTitle()), m_isModified(std::move(isModified))
{
    m_update.setSingleShot(true);
    m_update.setInterval(0);
    QObject::connect(&m_update, &QTimer::timeout, &m_update, [this] { show(m_isModified()); });
    QObject::connect(&text, &QTextDocument::contentsChanged, &m_update, [this, &text] {
        // In a long text the mark can take as long as the keystroke itself (a grid is joined
        // to compare): it waits until the typing pauses.
        m_update.start(text.characterCount() > kLongText ? kLongTextDelayMs : 0);
    });
}

void PageCaption::showSaved(const QString& path, bool readOnly)
{
    m_fileName = path.isEmpty() ? std::nullopt : std::optional(QFileInfo(path).fileName());
    m_readOnly = readOnly;
    show(false);
}

void PageCaption::lookAgain()
{
    m_update.start(0);
}

void PageCaption::show(bool modified)
{
    m_update.stop();
    QString title = m_baseTitle;
    if (m_fileName) {
        title += QStringLiteral(" — ") + *m_fileName;
        if (modified) {
            title += QLatin1Char('*');
        }
        if (m_readOnly) {
            title += QStringLiteral(" (только чтение)");
        }
    }
    m_window.setWindowTitle(title);
}
