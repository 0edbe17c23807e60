#include "cli/command_line.h"

#include "cli/check_command.h"
#include "cli/picture_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string_view>

namespace option_names {
const QString check = QStringLiteral("check");
const QString exportPng = QStringLiteral("export-png");
const QString cell = QStringLiteral("cell");
const QString size = QStringLiteral("size");
} // namespace option_names

namespace {

// The whole command line: --help and --version, the options, and the FILE argument.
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

void onlyFailures(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

} // namespace

void keepOnlyQtFailures()
{
    qInstallMessageHandler(onlyFailures);
}

int runInTerminal()
{
    Options options;
    if (!options.parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "krimby-editor: %s\n", qPrintable(options.parser.errorText()));
        return kExitUnusable;
    }
    if (options.parser.isSet(options.help)) {
        options.parser.showHelp(0);
    }
    if (options.parser.isSet(options.version)) {
        options.parser.showVersion();
    }
    return runCommandLineTask(options.parser);
}

QString pageToOpen(const QCoreApplication& application)
{
    Options options;
    options.parser.process(application);
    return pageArgument(options.parser);
}

CommandLineTask commandLineTask(int argc, const char* const argv[])
{
    CommandLineTask task = CommandLineTask::Window;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        if (argument == "--") {
            break; // the rest are files
        }
        if (argument == "-h" || argument == "--help" || argument == "-?" ||
            argument == "--help-all" || argument == "-v" || argument == "--version") {
            return CommandLineTask::TextOnly;
        }
        if (argument == "--export-png" || argument.starts_with("--export-png=")) {
            task = CommandLineTask::Picture;
        } else if (argument == "--check" && task == CommandLineTask::Window) {
            task = CommandLineTask::Check;
        }
    }
    return task;
}

void addPageArgument(QCommandLineParser& parser)
{
    // GNU's way of saying one or more: --check takes several.
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Страница игры или текст с уровнем."),
                                 QStringLiteral("[FILE]..."));
}

void addCommandLineOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {option_names::check, QStringLiteral("Проверить уровень в каждом FILE, как компилятор.")},
        {option_names::exportPng, QStringLiteral("Записать уровень из FILE картинкой PNG."),
         QStringLiteral("OUT.png")},
        {option_names::cell, QStringLiteral("Пикселей на клетку картинки: 2–64, по умолчанию 16."),
         QStringLiteral("N"), QStringLiteral("16")},
        {option_names::size, QStringLiteral("Размер поля для текста без poleLen и poleVs."),
         QStringLiteral("WxH")},
    });
    addPageArgument(parser);
}

QString pageArgument(const QCommandLineParser& parser)
{
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        qWarning("krimby-editor opens one page; the others named are left alone.");
    }
    return files.value(0);
}

int runCommandLineTask(const QCommandLineParser& parser)
{
    const TaskArguments arguments{
        .files = parser.positionalArguments(),
        .size = parser.isSet(option_names::size) ? parser.value(option_names::size) : QString(),
    };
    if (parser.isSet(option_names::exportPng)) {
        if (parser.isSet(option_names::check)) {
            return usageError(QStringLiteral("--check и --export-png не даются вместе."));
        }
        return exportPicture(arguments, parser.value(option_names::exportPng),
                             parser.value(option_names::cell));
    }
    if (parser.isSet(option_names::cell)) {
        return usageError(QStringLiteral("--cell даётся только с --export-png."));
    }
    return checkFiles(arguments);
}
