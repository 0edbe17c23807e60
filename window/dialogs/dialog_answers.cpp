/*
 * Answers the windows' questions, file and folder dialogs and messages during tests instead of
 * showing them. A single instance registers itself in a file-level pointer reached through
 * current(). Each answers call records what was asked, then takes the next queued answer, else the
 * rule, else a default; keeps records a message unless real messages were asked for.
 */
#include "window/dialogs/dialog_answers.h"

#include <QtGlobal>

namespace {

DialogAnswers* g_current = nullptr;

} // namespace

DialogAnswers::DialogAnswers()
{
    // A second instance ends the run, so current() never has two to choose between.
    if (g_current != nullptr) {
        qFatal("Only one DialogAnswers at a time");
    }
    g_current = this;
}

DialogAnswers::~DialogAnswers()
{
    // The pointer is cleared, so current() gives null once the instance is gone.
    g_current = nullptr;
}

DialogAnswers* DialogAnswers::current() noexcept
{
    return g_current;
}

void DialogAnswers::setNextAnswer(int answer)
{
    m_nextAnswers.push_back(answer);
}

void DialogAnswers::setNextFileName(const QString& path)
{
    m_nextFileNames.push_back(path);
}

void DialogAnswers::setNextFolder(const QString& path)
{
    m_nextFolders.push_back(path);
}

void DialogAnswers::setAnswerRule(std::function<int(const Question&)> rule)
{
    m_answerRule = std::move(rule);
}

void DialogAnswers::setFileNameRule(std::function<QString(FileDialogKind)> rule)
{
    m_fileNameRule = std::move(rule);
}

QStringList DialogAnswers::texts(Asked::Kind kind) const
{
    QStringList texts;
    for (const Asked& asked : m_asked) {
        if (asked.kind == kind) {
            texts.append(asked.text);
        }
    }
    return texts;
}

int DialogAnswers::count(Asked::Kind kind) const
{
    return static_cast<int>(texts(kind).size());
}

bool DialogAnswers::answers(const Question& question, int& answer)
{
    // Real questions are left unanswered and unrecorded here.
    if (m_realQuestions) {
        return false;
    }
    m_asked.push_back(
        {.kind = Asked::Kind::Question, .text = question.text, .answers = question.answers});
    if (!m_nextAnswers.empty()) {
        answer = m_nextAnswers.front();
        m_nextAnswers.pop_front();
    } else {
        // Queued answers come first, in the order they were set; the rule is asked only once none
        // remain, and without a rule the question's escape answer is given.
        answer = m_answerRule ? m_answerRule(question) : question.escapeAnswer;
    }
    return true;
}

bool DialogAnswers::answers(FileDialogKind kind, const QString& startPath, QString& path)
{
    m_asked.push_back({.kind = Asked::Kind::FileName, .text = startPath, .fileKind = kind});
    if (!m_nextFileNames.empty()) {
        path = m_nextFileNames.front();
        m_nextFileNames.pop_front();
    } else {
        // With nothing queued and no rule, the answer is an empty path.
        path = m_fileNameRule ? m_fileNameRule(kind) : QString();
    }
    return true;
}

bool DialogAnswers::answersFolder(const QString& startFolder, QString& path)
{
    m_asked.push_back({.kind = Asked::Kind::Folder, .text = startFolder});
    path = m_nextFolders.empty() ? QString() : m_nextFolders.front();
    if (!m_nextFolders.empty()) {
        m_nextFolders.pop_front();
    }
    return true;
}

bool DialogAnswers::keeps(const level::Message& message)
{
    if (m_realMessages) {
        return false;
    }
    // The message is recorded twice over: its text among the things asked and the whole message in
    // m_messages.
    m_asked.push_back({.kind = Asked::Kind::Message, .text = QString::fromStdString(message.text)});
    m_messages.push_back(message);
    return true;
}
