// krimby-editor: the level editor's one window and its event loop.
#include "form1.h"
#include "long_text_memory.h"
#include "page/command_line.h"
#include "page/page_actions.h"
#include "recovery/recovery_store.h"

#include <QApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <string_view>
#include <tuple>

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("krimby-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KRIMBY_VERSION));
}

// Parses the command line; --help, --version and a wrong option answer and end the program.
QString parsedPage(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Редактор уровней игры «Кримбы»."));
    parser.addHelpOption();
    parser.addVersionOption();
    addPageArgument(parser);
    parser.process(application);
    return pageArgument(parser);
}

// Whether the command line only asks for the help or the version text.
bool asksOnlyForText(int argc, char* argv[])
{
    return std::any_of(argv + 1, argv + argc, [](const char* argument) {
        const std::string_view option(argument);
        return option == "-h" || option == "--help" || option == "-?" || option == "--help-all" ||
               option == "-v" || option == "--version";
    });
}

} // namespace

int main(int argc, char* argv[])
{
    keepMemoryForLongTexts();
    if (asksOnlyForText(argc, argv)) {
        // Answered without a window system, so that a terminal with no display can ask.
        const QCoreApplication application(argc, argv);
        nameTheProgram();
        std::ignore = parsedPage(application);
    }

    QApplication application(argc, argv);
    nameTheProgram();
    QGuiApplication::setDesktopFileName(QStringLiteral("krimby-editor"));
    const QString page = parsedPage(application);

    TForm1 Form1;
    Form1.startRecovery(RecoveryStore::defaultFolder());
    Form1.show();
    if (!page.isEmpty()) {
        Form1.pageActions().open(page);
    }
    return QApplication::exec();
}
