#pragma once

#include "window/dialogs/dialogs.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

// The user's answers given beforehand, as a test gives them: while an object of this class
// is alive, no box or dialog of window/dialogs/dialogs.h is shown. A question takes the next
// answer queued, else what the rule gives (by default its escape answer); a file or folder
// dialog the next name queued, else none (a cancel); a message is only kept. Everything asked
// is kept in asked(), in order. One at a time.
class DialogAnswers {
public:
    struct Asked {
        enum class Kind { Question, FileName, Folder, Message };
        Kind kind;
        QString text;        // the question, the message or the starting path
        QStringList answers; // a question's
        FileDialogKind fileKind = FileDialogKind::OpenPage;
    };

    DialogAnswers();
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    // The one alive now; none in the program itself.
    [[nodiscard]] static DialogAnswers* current() noexcept;

    void setNextAnswer(int answer);
    void setNextFileName(const QString& path);
    void setNextFolder(const QString& path);
    // What a question answers when no answer is queued.
    void setAnswerRule(std::function<int(const Question& question)> rule);
    // What a file dialog gives when no name is queued.
    void setFileNameRule(std::function<QString(FileDialogKind kind)> rule);
    // Shows the real boxes for questions, or for messages, again.
    void showRealQuestions(bool real) { m_realQuestions = real; }
    void showRealMessages(bool real) { m_realMessages = real; }

    [[nodiscard]] const std::vector<Asked>& asked() const noexcept { return m_asked; }
    // The texts of what was asked of kind, in order.
    [[nodiscard]] QStringList texts(Asked::Kind kind) const;
    [[nodiscard]] const std::vector<level::Message>& messages() const noexcept
    {
        return m_messages;
    }
    [[nodiscard]] int count(Asked::Kind kind) const;
    void clearAsked()
    {
        m_asked.clear();
        m_messages.clear();
    }

    // What dialogs.h calls; whether the answer is given here (else the real box is shown).
    [[nodiscard]] bool answers(const Question& question, int& answer);
    [[nodiscard]] bool answers(FileDialogKind kind, const QString& startPath, QString& path);
    [[nodiscard]] bool answersFolder(const QString& startFolder, QString& path);
    [[nodiscard]] bool keeps(const level::Message& message);

private:
    std::deque<int> m_nextAnswers;
    std::deque<QString> m_nextFileNames;
    std::deque<QString> m_nextFolders;
    std::function<int(const Question&)> m_answerRule;
    std::function<QString(FileDialogKind)> m_fileNameRule;
    bool m_realQuestions = false;
    bool m_realMessages = false;
    std::vector<Asked> m_asked;
    std::vector<level::Message> m_messages;
};
