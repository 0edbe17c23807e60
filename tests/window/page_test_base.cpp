/*
 * Shared helpers for the page tests: building game pages and level codes, and a base that gives
 * each test a new temporary folder and window. setUp must run before any other helper, because it
 * creates m_dir and m_window and installs rules that answer every question from m_answers and
 * every file dialog with m_fileName. Each question is recorded in m_questions as "text
 * [answer/answer]". tearDown first makes any question answerable without the queue, then drops the
 * window and the folder.
 */
#include "tests/window/page_test_base.h"

#include "testkit/level_texts.h"
#include "window/dialogs/dialogs.h"
#include "window/open_save/page_actions.h"

#include <QFile>
#include <QTextCursor>
#include <string>
#include <unistd.h>

namespace page_test {

QByteArray arrayForm(const std::vector<int>& codes)
{
    return QByteArray::fromStdString(testkit::arrayForm(std::span<const int>(codes)));
}

std::vector<int> levelCodes(int width, int height)
{
    // width × height cells, every one 2 except the last, which becomes 4.
    std::vector<int> codes(static_cast<std::size_t>(width * height), 2);
    codes.back() = 4;
    return codes;
}

QByteArray gamePage(const std::vector<int>& codes)
{
    // The sizes written in the page are always 60 and 34, whatever codes are given.
    return "<html>\r\n<head><title>" + kKrimby1251 + "</title></head>\r\n<script>\r\n" +
           "var poleLen=60; var poleVs = 34;\r\n" + arrayForm(codes) + ";\r\n" +
           "</script>\r\n<p>" + kKrimby1251 + "</p>\r\n</html>\r\n";
}

bool runningAsRoot()
{
    // An effective user id of 0 is the superuser.
    return ::geteuid() == 0;
}

} // namespace page_test

void PageTestBase::setUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<WindowFixture>();
    m_questions.clear();
    m_answers.clear();
    m_fileName.clear();
    m_fileDialogs = 0;
    m_window->answers().setAnswerRule([this](const Question& question) {
        m_questions.append(question.text + QStringLiteral(" [") +
                           question.answers.join(QStringLiteral("/")) + QStringLiteral("]"));
        // Each call takes the next queued answer. Once the queue is empty, the question's own
        // escape answer is returned.
        return m_answers.isEmpty() ? question.escapeAnswer : m_answers.takeFirst();
    });
    m_window->answers().setFileNameRule([this](FileDialogKind) {
        // Every file dialog is counted and given the same m_fileName. An empty name is how the
        // tests cancel the dialog.
        ++m_fileDialogs;
        return m_fileName;
    });
}

void PageTestBase::tearDown()
{
    // Nothing may be left to ask when the window goes.
    m_window->answers().setAnswerRule([](const Question&) { return 1; });
    m_window.reset();
    // The tests may have taken the write bit from the folder. It is given back so the temporary
    // folder can be removed.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

QString PageTestBase::writePage(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    // qFatal ends the whole test run, since no test can go on without its page.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("Cannot write the test page");
    }
    return file.fileName();
}

QByteArray PageTestBase::contents(const QString& filePath)
{
    QFile file(filePath);
    // An unreadable or missing file reads as "<missing>", so comparing it with expected bytes
    // fails and shows why.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString PageTestBase::openedPage(const QString& name, const QByteArray& bytes)
{
    const QString filePath = writePage(name, bytes);
    // A page that does not open only prints the window's messages. The path is returned anyway,
    // and the test's own checks then fail.
    if (!m_window->form().pageActions().open(filePath)) {
        qWarning("The page did not open: %s", qPrintable(messageTexts().join(QLatin1Char('\n'))));
    }
    return filePath;
}

void PageTestBase::insertText(int position, const QString& text)
{
    QTextCursor cursor(m_window->memo().document());
    cursor.setPosition(position);
    cursor.insertText(text);
}

void PageTestBase::save()
{
    // Button10 is the window's save button.
    m_window->click(QStringLiteral("Button10"));
}

QStringList PageTestBase::messageTexts() const
{
    QStringList texts;
    for (const level::Message& message : m_window->messages()) {
        texts.append(messageText(message));
    }
    return texts;
}
