// krimby-editor: the level editor's one window and its event loop, or a task answered in
// the terminal (--help, --version, --check, --export-png).
#include "app/long_text_memory.h"
#include "cli/command_line.h"
#include "files/page_preview.h"
#include "window/form1.h"
#include "window/open_save/page_actions.h"
#include "window/recovery/recovery_store.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("krimby-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KRIMBY_VERSION));
}

struct Options {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    Options() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(QStringLiteral("Редактор уровней игры «Кримбы»."));
        addCommandLineOptions(parser);
    }
};

// Qt's remarks on its own setting up (a missing runtime folder under the offscreen platform)
// are no part of a terminal task's output, which scripts read.
void keepOnlyQtFailures(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

// A task for the terminal: a wrong option is its failure (status 2), not the window's.
int runInTerminal()
{

    Options options;
    if (!options.parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "krimby-editor: %s\n", qPrintable(options.parser.errorText()));
        return 2;
    }
    if (options.parser.isSet(options.help)) {
        options.parser.showHelp(0);
    }
    if (options.parser.isSet(options.version)) {
        options.parser.showVersion();
    }
    return runCommandLineTask(options.parser);
}

} // namespace

int main(int argc, char* argv[])
{
    keepMemoryForLongTexts();
    const CommandLineTask task = commandLineTask(argc, argv);
    if (task != CommandLineTask::Window) {
        qInstallMessageHandler(keepOnlyQtFailures);
    }
    switch (task) {
    case CommandLineTask::TextOnly:
    case CommandLineTask::Check: {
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
    Options options;
    options.parser.process(application);
    const QString page = pageArgument(options.parser);

    TForm1 Form1;
    Form1.startRecovery(RecoveryStore::defaultFolder());
    page_preview::removeOld();
    Form1.show();
    if (!page.isEmpty()) {
        Form1.pageActions().open(page);
    }
    return QApplication::exec();
}
