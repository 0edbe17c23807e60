#pragma once

#include "level/commands/outcome.h"
#include "window/dialogs/dialog_answers.h"
#include "window/form1.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QMessageBox;

// The editor's window as the tests drive it: shown, its controls found by object name,
// its buttons clicked with the mouse, and its messages and questions answered by answers()
// instead of shown.
class WindowFixture {
public:
    WindowFixture();

    [[nodiscard]] TForm1& form() { return *m_form; }
    [[nodiscard]] QPlainTextEdit& memo();
    [[nodiscard]] QPushButton& button(const QString& name);
    [[nodiscard]] QSpinBox& upDown(const QString& name);
    [[nodiscard]] QLineEdit& edit(const QString& name);
    [[nodiscard]] QWidget& control(const QString& name);

    // Makes the window the active one, so that focus moves as it would for a user.
    [[nodiscard]] bool activate();

    void click(const QString& buttonName);
    void setSizes(int width, int height);
    // Puts text into the text area with a fresh undo history.
    void setText(const QString& text);
    // The text area's lines, joined by "\n", every other character as it stands.
    [[nodiscard]] QString text() const;

    // What the level core gives for the split (Button2) or the join (Button3) of the text
    // area's text, read as the window reads it, at the sizes set: what the window must show.
    [[nodiscard]] level::Outcome coreOutcome(const QString& buttonName);

    [[nodiscard]] const std::vector<level::Message>& messages() const
    {
        return m_answers.messages();
    }
    // Shows real message boxes from now on.
    void useRealMessageBox();
    // What the user answers to every question and dialog of the windows.
    [[nodiscard]] DialogAnswers& answers() { return m_answers; }

private:
    // Before the window, so that nothing it asks as it goes is shown.
    DialogAnswers m_answers;
    std::unique_ptr<TForm1> m_form;
};

// Runs inspect on the message box that action opens, once it is shown, then clicks its
// button. Returns false when no box opened.
bool inspectMessageBox(const std::function<void()>& action,
                       const std::function<void(QMessageBox&)>& inspect);

// Points the settings (where the windows keep their places) at a folder of the tests' own,
// never the user's; done by every fixture before its window is made.
void keepSettingsApart();

// The message's text as the window shows it.
[[nodiscard]] QString messageText(const level::Message& message);
