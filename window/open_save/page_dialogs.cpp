/*
 * Gives the real, modal answers behind the question and file-name seams. One builds a message box
 * from a Question and returns the index of the button clicked; the other opens the Open or Save
 * dialog for game pages.
 */
#include "window/open_save/page_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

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
    // An index outside answers, such as -1, leaves the box's own default or escape button as it
    // is.
    if (question.defaultAnswer >= 0 && question.defaultAnswer < buttons.size()) {
        box.setDefaultButton(buttons.at(question.defaultAnswer));
    }
    if (question.escapeAnswer >= 0 && question.escapeAnswer < buttons.size()) {
        box.setEscapeButton(buttons.at(question.escapeAnswer));
    }
    box.exec();
    // When the box closes some other way, clickedButton() is not one of these buttons, so indexOf
    // gives -1. The escape answer is then returned as it stands, even when it lies outside
    // answers.
    const auto chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen < 0 ? question.escapeAnswer : static_cast<int>(chosen);
}

QString showFileDialog(QWidget* parent, FileDialogKind kind, const QString& startPath)
{
    // Game pages (.htm, .html) are the first filter, and every file the second.
    const QString filters = QStringLiteral("Страницы игры (*.htm *.html);;Все файлы (*)");
    if (kind == FileDialogKind::Open) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть страницу игры"),
                                            startPath, filters);
    }
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить страницу игры"),
                                        startPath, filters);
}
