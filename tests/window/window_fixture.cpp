/*
 * Opens the editor window for tests and drives it: controls are looked up by object name and
 * class, a missing one stops the run, and clicks go through the mouse. Settings are pointed at a
 * temporary folder before the window is constructed, and m_answers is declared before m_form so it
 * exists first. coreOutcome reruns the split or join on the text as the window holds it, and
 * inspectMessageBox watches for a modal box while an action runs.
 */
#include "tests/window/window_fixture.h"

#include "level/commands/join.h"
#include "level/commands/split.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <string>

namespace {

// qFatal ends the process, so the reference returned always refers to a control of class T with
// that name.
template <typename T> T& findControl(QWidget& form, const QString& name)
{
    T* control = form.findChild<T*>(name);
    if (control == nullptr) {
        qFatal("The window has no control %s of the expected class", qPrintable(name));
    }
    return *control;
}

} // namespace

// The windows keep their places in settings: the tests' go to a folder of their own, never
// to the user's.
void keepSettingsApart()
{
    // Statics run their setup once per process; the folder lives until the program exits, so the
    // paths stay valid for every window made.
    static QTemporaryDir folder;
    static const bool kept = [] {
        QCoreApplication::setOrganizationName(QStringLiteral("krimby-editor-tests"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        QSettings().clear();
        return true;
    }();
    Q_UNUSED(kept);
}

// The comma operator runs keepSettingsApart before TForm1 is constructed, since the window reads
// its settings as it is made.
WindowFixture::WindowFixture() : m_form((keepSettingsApart(), std::make_unique<TForm1>()))
{
    m_form->show();
    // A window that is never exposed only gives a warning; the test goes on.
    if (!QTest::qWaitForWindowExposed(m_form.get())) {
        qWarning("The window was not exposed");
    }
}

QPlainTextEdit& WindowFixture::memo()
{
    return findControl<QPlainTextEdit>(*m_form, QStringLiteral("Memo1"));
}

QPushButton& WindowFixture::button(const QString& name)
{
    return findControl<QPushButton>(*m_form, name);
}

QSpinBox& WindowFixture::upDown(const QString& name)
{
    return findControl<QSpinBox>(*m_form, name);
}

QLineEdit& WindowFixture::edit(const QString& name)
{
    return findControl<QLineEdit>(*m_form, name);
}

QWidget& WindowFixture::control(const QString& name)
{
    return findControl<QWidget>(*m_form, name);
}

bool WindowFixture::activate()
{
    m_form->activateWindow();
    return QTest::qWaitForWindowActive(m_form.get());
}

void WindowFixture::click(const QString& buttonName)
{
    QTest::mouseClick(&button(buttonName), Qt::LeftButton);
}

void WindowFixture::setSizes(int width, int height)
{
    upDown(QStringLiteral("UpDown1")).setValue(width);
    upDown(QStringLiteral("UpDown2")).setValue(height);
}

void WindowFixture::setText(const QString& text)
{
    memo().setPlainText(text);
}

QString WindowFixture::text() const
{
    // The document's characters as they are; toPlainText() would turn no-break spaces
    // into blanks and line separators into line breaks.
    QString text =
        m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->document()->toRawText();
    // toRawText separates blocks with U+2029, which becomes "\n" here.
    return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

level::Outcome WindowFixture::coreOutcome(const QString& buttonName)
{
    QString lines = text();
    // The core is given CR LF line ends, so "a\nb" reaches it as "a\r\nb".
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::string coreText = lines.toStdString();
    const int width = upDown(QStringLiteral("UpDown1")).value();
    const int height = upDown(QStringLiteral("UpDown2")).value();
    if (buttonName == QStringLiteral("Button2")) {
        return level::splitLevel(coreText, width, height);
    }
    if (buttonName != QStringLiteral("Button3")) {
        qFatal("Only the split and the join give messages, not %s", qPrintable(buttonName));
    }
    return level::joinLevel(coreText, width, height);
}

void WindowFixture::useRealMessageBox()
{
    m_answers.showRealMessages(true);
}

// The timer fires every 10 ms while action runs; a modal box runs its own event loop, so the timer
// still fires while the box is open.
bool inspectMessageBox(const std::function<void()>& action,
                       const std::function<void(QMessageBox&)>& inspect)
{
    bool found = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        poll.stop();
        found = true;
        inspect(*box);
        const QList<QAbstractButton*> buttons = box->buttons();
        // Clicking the first button, or rejecting a box with none, closes the box so that action
        // can return.
        if (buttons.isEmpty()) {
            box->reject();
        } else {
            QTest::mouseClick(buttons.first(), Qt::LeftButton);
        }
    });
    poll.start();
    action();
    poll.stop();
    return found;
}

QString messageText(const level::Message& message)
{
    return QString::fromStdString(message.text);
}
