#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

class QTextDocument;
class QWidget;

// The window's caption: its own title, then the open page's file name, marked with "*" while
// the text differs from the page as opened or last saved, and «только чтение» where the page
// cannot be written where it is.
class PageCaption {
public:
    // The mark is looked at after the text's changes, once for all the changes of one command
    // or stroke, and in a long text once the typing pauses: isModified reads the whole text.
    PageCaption(QWidget& window, const QTextDocument& text, std::function<bool()> isModified);

    // Names the page at path, or no page where path is empty, unmarked: as just opened or
    // saved.
    void showSaved(const QString& path, bool readOnly = false);
    // Looks at the mark again once the events at hand are done: something it depends on
    // besides the text has changed.
    void lookAgain();

private:
    // Characters from which a text counts as long, and how long its mark waits for a pause.
    static constexpr int kLongText = 1'000'000;
    static constexpr int kLongTextDelayMs = 150;

    void show(bool modified);

    QWidget& m_window;
    QString m_baseTitle;
    std::optional<QString> m_fileName; // the open page's; none when no page is open
    bool m_readOnly = false;
    std::function<bool()> m_isModified;
    QTimer m_update;
};
