#pragma once

#include "level/commands/outcome.h"

#include <QString>

class QWidget;

// The message box that shows the one message a failed command gives (through
// window/dialogs/dialogs.h): modal, centred on the screen, captioned "Warning" with the warning
// icon or "Error" with the error icon, with the message and one "OK" button. A message too long for
// the screen shows its beginning and end around an ellipsis; the box's accessible description
// always holds the whole, exact text.
void showMessageBox(QWidget* parent, const level::Message& message);

[[nodiscard]] QString messageCaption(level::MessageKind kind);

// The part of text the box shows: all of it where it fits a few lines, else its beginning
// and end around an ellipsis.
[[nodiscard]] QString shownMessageText(const QString& text);
