#include "window/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// A message quotes a cell, and a cell can be a whole pasted page: the box shows at most
// 800 characters in at most ten lines of the message, so it fits any screen and its button
// stays in reach.
constexpr qsizetype kShownHeadCharacters = 600;
constexpr qsizetype kShownTailCharacters = 200;
constexpr qsizetype kShownHeadLines = 6;
constexpr qsizetype kShownTailLines = 3;
const QString kEllipsis = QStringLiteral(" … ");
// A run of this many characters without a blank gets a point where a line may break.
constexpr qsizetype kLongestUnbrokenRun = 40;

// The length of the longest start of text within both limits, not splitting a character.
qsizetype headLength(const QString& text, qsizetype characters, qsizetype lines)
{
    qsizetype length = std::min(characters, text.size());
    qsizetype lineBreaks = 0;
    for (qsizetype i = 0; i < length; ++i) {
        if (text.at(i) == QLatin1Char('\n') && ++lineBreaks == lines) {
            length = i;
        }
    }
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    return length;
}

qsizetype tailLength(const QString& text, qsizetype characters, qsizetype lines)
{
    qsizetype length = std::min(characters, text.size());
    qsizetype lineBreaks = 0;
    for (qsizetype i = 0; i < length; ++i) {
        if (text.at(text.size() - 1 - i) == QLatin1Char('\n') && ++lineBreaks == lines) {
            length = i;
        }
    }
    if (length > 0 && length < text.size() && text.at(text.size() - length).isLowSurrogate()) {
        --length;
    }
    return length;
}

// The text with an invisible break opportunity (a zero-width space) in every long run of
// characters without a blank, so that the box can wrap a long cell instead of growing
// wider than the screen.
QString wrappable(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / kLongestUnbrokenRun);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        run = character.isSpace() ? 0 : run + 1;
        if (run > kLongestUnbrokenRun && !character.isLowSurrogate()) {
            result += QChar(0x200B);
            run = 1;
        }
        result += character;
    }
    return result;
}

// Keeps the box in the middle of the screen whatever size it settles at when shown.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
};

} // namespace

QString messageCaption(level::MessageKind kind)
{
    return kind == level::MessageKind::Warning ? QStringLiteral("Warning")
                                               : QStringLiteral("Error");
}

QString shownMessageText(const QString& text)
{
    const qsizetype head = headLength(text, kShownHeadCharacters, kShownHeadLines);
    if (head == text.size()) {
        return text;
    }
    const qsizetype tail = tailLength(text, kShownTailCharacters, kShownTailLines);
    if (head + tail >= text.size()) {
        return text;
    }
    return text.left(head) + kEllipsis + text.right(tail);
}

void showMessageBox(QWidget* parent, const level::Message& message)
{
    const QString text = QString::fromStdString(message.text);
    CentredMessageBox box(parent);
    box.setWindowTitle(messageCaption(message.kind));
    box.setIcon(message.kind == level::MessageKind::Warning ? QMessageBox::Warning
                                                            : QMessageBox::Critical);
    // A pasted cell may hold markup: it is shown as the characters it is.
    box.setTextFormat(Qt::PlainText);
    box.setText(wrappable(shownMessageText(text)));
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}
