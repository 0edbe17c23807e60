// krimby-editor: the level editor's one window and its event loop, or a task answered in
// the terminal (--help, --version, --check, --diff, --export-png, --scatter).
#include "app/long_text_memory.h"
#include "cli/command_line.h"
#include "files/page_preview.h"
#include "files/page_versions.h"
#include "window/form1.h"
#include "window/open_save/page_actions.h"
#include "window/recovery/recovery_store.h"

#include <QApplication>

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("krimby-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KRIMBY_VERSION));
}

} // namespace

int main(int argc, char* argv[])
{
    keepMemoryForLongTexts();
    const CommandLineTask task = commandLineTask(argc, argv);
    if (task != CommandLineTask::Window) {
        keepOnlyQtFailures();
    }
    switch (task) {
    case CommandLineTask::TextOnly:
    case CommandLineTask::Check:
    case CommandLineTask::Diff:
    case CommandLineTask::Scatter: {
        // Answered without a window system, so that a terminal with no display can ask.
        const QCoreApplication application(argc, argv);
        nameTheProgram();
        return runInTerminal();
    }
    case CommandLineTask::Picture: {
        // The digits need fonts, which need a GUI application; offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        nameTheProgram();
        return runInTerminal();
    }
    case CommandLineTask::Window:
        break;
    }

    QApplication application(argc, argv);
    nameTheProgram();
    QGuiApplication::setDesktopFileName(QStringLiteral("krimby-editor"));
    const QString page = pageToOpen(application);

    TForm1 Form1;
    Form1.startRecovery(RecoveryStore::defaultFolder());
    Form1.pageActions().keepVersionsIn(PageVersions::defaultFolder());
    page_preview::removeOld();
    Form1.show();
    if (!page.isEmpty()) {
        Form1.pageActions().open(page);
    }
    return QApplication::exec();
}
