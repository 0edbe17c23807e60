#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The questions the page files ask and the file dialogs they open, through seams that tests
// answer instead of blocking in a modal box.

struct Question {
    QString text;
    QStringList answers;   // the buttons, in order
    int escapeAnswer;      // what closing the box or Escape answers
    int defaultAnswer = 0; // what Enter answers
};

// Asks question and gives the index of the answer chosen.
using QuestionPresenter = std::function<int(QWidget* parent, const Question& question)>;

// The modal question box: captioned "Confirm", the question icon, a button per answer.
[[nodiscard]] int showQuestionBox(QWidget* parent, const Question& question);

enum class FileDialogKind { Open, Save };

// Asks for a file to open or a name to save under, starting at startPath; empty when the
// user cancels.
using FileNamePresenter =
    std::function<QString(QWidget* parent, FileDialogKind kind, const QString& startPath)>;

[[nodiscard]] QString showFileDialog(QWidget* parent, FileDialogKind kind,
                                     const QString& startPath);
