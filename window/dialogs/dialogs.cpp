/*
 * Routes each question, file or folder dialog and message of the editor either to the
 * DialogAnswers object alive now or to a real modal Qt box. Each public function first asks
 * DialogAnswers::current(); when one exists and takes the request, its result is returned and
 * nothing is shown. Otherwise the helpers in the anonymous namespace build and run the real box
 * and return what the user chose.
 */
#include "window/dialogs/dialogs.h"

#include "window/dialogs/dialog_answers.h"
#include "window/message_box.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// One ActionRole button per answer, appended in order, so a button's index in buttons is the index
// of its answer in question.answers.
int showQuestionBox(QWidget* parent, const Question& question)
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Confirm"));
    box.setIcon(QMessageBox::Question);
    // A path may hold markup characters: it is shown as the characters it is.
    box.setTextFormat(Qt::PlainText);
    box.setText(question.text);
    QList<QPushButton*> buttons;
    for (const QString& answer : question.answers) {
        buttons.append(box.addButton(answer, QMessageBox::ActionRole));
    }
    // A default or escape index outside the answers is ignored, and the box keeps Qt's own choice
    // of button.
    if (question.defaultAnswer >= 0 && question.defaultAnswer < buttons.size()) {
        box.setDefaultButton(buttons.at(question.defaultAnswer));
    }
    if (question.escapeAnswer >= 0 && question.escapeAnswer < buttons.size()) {
        box.setEscapeButton(buttons.at(question.escapeAnswer));
    }
    box.exec();
    // If the box closes without one of these buttons being clicked, clickedButton() matches none
    // of them and indexOf gives -1, so the escape answer is returned: with answers {"Yes", "No"}
    // and escapeAnswer 1, closing the box gives 1.
    const auto chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen < 0 ? question.escapeAnswer : static_cast<int>(chosen);
}

// Run as a QFileDialog object so that a default suffix can be set: a name typed without an
// extension is saved with .png.
QString showPictureDialog(QWidget* parent, const QString& startPath)
{
    QFileDialog dialog(parent, QStringLiteral("Сохранить картинку уровня"), startPath,
                       QStringLiteral("Картинки PNG (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // A cancel or an empty selection gives an empty string, as the other file dialogs give on
    // cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

QString showFileDialog(QWidget* parent, FileDialogKind kind, const QString& startPath)
{
    const QString pages = QStringLiteral("Страницы игры (*.htm *.html);;Все файлы (*)");
    switch (kind) {
    case FileDialogKind::OpenPage:
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть страницу игры"),
                                            startPath, pages);
    case FileDialogKind::SavePage:
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить страницу игры"),
                                            startPath, pages);
    case FileDialogKind::SavePicture:
        return showPictureDialog(parent, startPath);
    }
    return {};
}

QString folderTitle(FolderDialogKind kind)
{
    switch (kind) {
    case FolderDialogKind::Pictures:
        return QStringLiteral("Папка картинок игры");
    case FolderDialogKind::Levels:
        return QStringLiteral("Папка уровней игры");
    }
    return {};
}

} // namespace

namespace dialogs {

int ask(QWidget* parent, const Question& question)
{
    int answer = question.escapeAnswer;
    // current() is null outside tests; answers() returns false when real questions are switched
    // on, and the box is then shown.
    if (DialogAnswers* answers = DialogAnswers::current();
        answers && answers->answers(question, answer)) {
        return answer;
    }
    return showQuestionBox(parent, question);
}

QString fileName(QWidget* parent, FileDialogKind kind, const QString& startPath)
{
    QString path;
    if (DialogAnswers* answers = DialogAnswers::current();
        answers && answers->answers(kind, startPath, path)) {
        return path;
    }
    return showFileDialog(parent, kind, startPath);
}

QString folder(QWidget* parent, FolderDialogKind kind, const QString& startFolder)
{
    QString path;
    if (DialogAnswers* answers = DialogAnswers::current();
        answers && answers->answersFolder(startFolder, path)) {
        return path;
    }
    return QFileDialog::getExistingDirectory(parent, folderTitle(kind), startFolder);
}

void tell(QWidget* parent, const level::Message& message)
{
    // keeps() returns false while real messages are switched on, and the message box is then
    // shown.
    if (DialogAnswers* answers = DialogAnswers::current(); answers && answers->keeps(message)) {
        return;
    }
    showMessageBox(parent, message);
}

} // namespace dialogs
