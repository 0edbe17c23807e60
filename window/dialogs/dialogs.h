#pragma once

#include "level/commands/outcome.h"

#include <QString>
#include <QStringList>

class QWidget;

// Every question, message and file or folder dialog of the editor's windows goes through
// these functions: the real modal boxes, or, while a test's DialogAnswers is alive
// (window/dialogs/dialog_answers.h), the answers the test gave, with nothing shown.

struct Question {
    QString text;
    QStringList answers;   // the buttons, in order
    int escapeAnswer;      // what closing the box or Escape answers
    int defaultAnswer = 0; // what Enter answers
};

enum class FileDialogKind {
    OpenPage,
    SavePage,
    SavePicture, // a PNG file
};

enum class FolderDialogKind {
    Pictures, // the game's pictures
    Levels,   // the game's pages, for «Уровни игры»
};

namespace dialogs {

// Asks question and gives the index of the answer chosen: the box captioned "Confirm",
// with the question icon and a button per answer.
[[nodiscard]] int ask(QWidget* parent, const Question& question);

// A file to open or a name to save under, starting at startPath; empty when the user
// cancels.
[[nodiscard]] QString fileName(QWidget* parent, FileDialogKind kind, const QString& startPath);

// A folder, starting at startFolder; empty when the user cancels.
[[nodiscard]] QString folder(QWidget* parent, FolderDialogKind kind, const QString& startFolder);

// The one message a failed command gives (window/message_box.h).
void tell(QWidget* parent, const level::Message& message);

} // namespace dialogs
