/*
 * Reads the command line twice: first from raw argv, before any application object exists, to
 * choose between the window and a terminal task, then through QCommandLineParser to run that task
 * or find the page to open. commandLineTask walks the arguments with tellOption, which sorts each
 * dash argument into Qt's window options, the program's own options from ownOptions, help or
 * unknown. The parser is given the same ownOptions list by addCommandLineOptions, so both readings
 * agree on names and on which options take a value. runInTerminal parses, answers help and
 * version, then hands over to runCommandLineTask, which refuses clashing options and runs exactly
 * one command.
 */
#include "cli/command_line.h"

#include "cli/check_command.h"
#include "cli/diff_command.h"
#include "cli/levels_command.h"
#include "cli/picture_command.h"
#include "cli/scatter_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

namespace option_names {
// Names without dashes, used by ownOptions and runCommandLineTask; tellOption compares check,
// levels, diff, export-png and scatter as literals, so renaming one here means changing it there
// too.
const QString check = QStringLiteral("check");
const QString diff = QStringLiteral("diff");
const QString exportPng = QStringLiteral("export-png");
const QString levels = QStringLiteral("levels");
const QString cell = QStringLiteral("cell");
const QString size = QStringLiteral("size");
const QString pictures = QStringLiteral("pictures");
const QString colours = QStringLiteral("colours");
const QString scatter = QStringLiteral("scatter");
const QString seed = QStringLiteral("seed");
} // namespace option_names

namespace {

// The whole command line: --help and --version, the options, and the FILE argument.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    // help and version are built after parser because parser is declared first; reordering the
    // fields would call addHelpOption on a parser not yet made.
    Options() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(QStringLiteral("Редактор уровней игры «Кримбы»."));
        addCommandLineOptions(parser);
    }
};

// Critical and fatal messages are printed to standard error in Qt's log format; debug, info and
// warning messages, including pageArgument's qWarning, are dropped.
void onlyFailures(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

// Every option of the program's own but --help and --version, each with its help line.
QList<QCommandLineOption> ownOptions()
{
    // An option given a third string has a value name and takes a value; tellOption reads
    // valueName to decide whether the next argument belongs to it, so check, diff and colours take
    // none.
    return {
        {option_names::check,
         QStringLiteral("Проверить уровни в FILE и в папках, как компилятор.")},
        {option_names::levels, QStringLiteral("Уровни папки DIR строками через табуляцию."),
         QStringLiteral("DIR")},
        {option_names::diff, QStringLiteral("Какие клетки изменились от OLD к NEW (два FILE).")},
        {option_names::exportPng, QStringLiteral("Записать уровень из FILE картинкой PNG."),
         QStringLiteral("OUT.png")},
        {option_names::cell, QStringLiteral("Клетка в пикселях: 2–64; 17 с картинками, иначе 16."),
         QStringLiteral("N")},
        {option_names::pictures,
         QStringLiteral("Картинки игры (1.gif…) из DIR, а не из папки FILE."),
         QStringLiteral("DIR")},
        {option_names::colours, QStringLiteral("Рисовать цветами карты, без картинок игры.")},
        {option_names::size, QStringLiteral("Размер поля для текста без poleLen и poleVs."),
         QStringLiteral("WxH")},
        {option_names::scatter, QStringLiteral("Рассыпать коды по свободным клеткам: 30x5:2,45x8."),
         QStringLiteral("LIST")},
        {option_names::seed, QStringLiteral("Зерно --scatter: с тем же N та же раскладка."),
         QStringLiteral("N")},
    };
}

// Qt's own options for the window (QGuiApplication's and QApplication's, one dash or two),
// which the application takes before the program reads its command line. Most take the next
// argument as their value.
struct QtWindowOption {
    std::string_view name;
    bool takesValue;
};
constexpr std::array<QtWindowOption, 22> kQtWindowOptions = {{
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"display", true},         {"name", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},           {"testability", false},
}};

// How an argument that begins with a dash is read before the application is made.
enum class OptionKind { Help, Check, Diff, Picture, Scatter, OtherOwn, QtWindow, Unknown };

struct ToldOption {
    OptionKind kind = OptionKind::Unknown;
    bool valueFollows = false; // the next argument is its value
};

// The name is taken after one or two dashes and cut at '='. Example: "--size=30x20" gives OtherOwn
// with nothing following, while "--size 30x20" gives OtherOwn with valueFollows set, so the caller
// skips "30x20".
ToldOption tellOption(std::string_view argument)
{
    const bool twoDashes = argument.starts_with("--");
    std::string_view name = argument.substr(twoDashes ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool valueGiven = equals != std::string_view::npos;
    name = name.substr(0, equals);
    // Qt's window options are matched first, with one dash or two, so "-platform offscreen" skips
    // its value.
    for (const QtWindowOption& option : kQtWindowOptions) {
        if (name == option.name) {
            return {OptionKind::QtWindow, option.takesValue && !valueGiven};
        }
    }
    // Any run of h, v and ? such as "-hv" is Help; "-x" and "-h=1" are Unknown, which also ends in
    // a text-only task.
    if (!twoDashes) {
        // One dash: short options only, which are --help's and --version's.
        const bool ownLetters =
            !name.empty() && !valueGiven && name.find_first_not_of("hv?") == std::string_view::npos;
        return {ownLetters ? OptionKind::Help : OptionKind::Unknown, false};
    }
    if ((name == "help" || name == "help-all" || name == "version") && !valueGiven) {
        return {OptionKind::Help, false};
    }
    for (const QCommandLineOption& option : ownOptions()) {
        if (!option.names().contains(
                QLatin1String(name.data(), static_cast<qsizetype>(name.size())))) {
            continue;
        }
        const bool takesValue = !option.valueName().isEmpty();
        // For example "--check=yes" is Unknown, so the terminal task reports the parser's error.
        if (valueGiven && !takesValue) {
            return {}; // the parser refuses it
        }
        // --levels is answered as --check is: in the terminal, with no display.
        const OptionKind kind = name == "check" || name == "levels" ? OptionKind::Check
                                : name == "diff"                    ? OptionKind::Diff
                                : name == "export-png"              ? OptionKind::Picture
                                : name == "scatter"                 ? OptionKind::Scatter
                                                                    : OptionKind::OtherOwn;
        // The value is only taken from the next argument when none was joined with '='.
        return {kind, takesValue && !valueGiven};
    }
    return {};
}

} // namespace

void keepOnlyQtFailures()
{
    qInstallMessageHandler(onlyFailures);
}

int runInTerminal()
{
    // A parse failure ends the terminal task with kExitUnusable and the parser's own error text.
    Options options;
    if (!options.parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "krimby-editor: %s\n", qPrintable(options.parser.errorText()));
        return kExitUnusable;
    }
    if (options.parser.isSet(options.help)) {
        // showHelp exits the process with status 0, and so does showVersion below, so neither
        // needs a return.
        options.parser.showHelp(0);
    }
    // The parser adds --help-all beside --help; the program has no options of Qt's to add.
    if (options.parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(options.parser.helpText()), stdout);
        return kExitSound;
    }
    if (options.parser.isSet(options.version)) {
        options.parser.showVersion();
    }
    return runCommandLineTask(options.parser);
}

QString pageToOpen(const QCoreApplication& application)
{
    Options options;
    // process ends the program with Qt's message on an unknown option or a missing value.
    options.parser.process(application);
    return pageArgument(options.parser);
}

// Help and unknown options decide at once. --export-png anywhere makes the task Picture. Check,
// Diff and Scatter are only taken while the task is still Window, so "--diff a b --check" stays
// Diff.
CommandLineTask commandLineTask(int argc, const char* const argv[])
{
    CommandLineTask task = CommandLineTask::Window;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        if (argument == "--") {
            break; // the rest are files
        }
        // A lone "-" is taken as a file, like any argument without a leading dash.
        if (argument.size() < 2 || argument.front() != '-') {
            continue; // a file
        }
        const ToldOption option = tellOption(argument);
        switch (option.kind) {
        case OptionKind::Help:
        case OptionKind::Unknown: // the terminal says which, with no display needed
            return CommandLineTask::TextOnly;
        case OptionKind::Picture:
            task = CommandLineTask::Picture;
            break;
        case OptionKind::Check:
            task = task == CommandLineTask::Window ? CommandLineTask::Check : task;
            break;
        case OptionKind::Diff:
            task = task == CommandLineTask::Window ? CommandLineTask::Diff : task;
            break;
        case OptionKind::Scatter:
            task = task == CommandLineTask::Window ? CommandLineTask::Scatter : task;
            break;
        case OptionKind::OtherOwn:
        case OptionKind::QtWindow:
            break;
        }
        // Skipping the value matters: in "--pictures --check" the word "--check" is the DIR of
        // --pictures, not a task.
        if (option.valueFollows) {
            ++index;
        }
    }
    return task;
}

void addPageArgument(QCommandLineParser& parser)
{
    // GNU's way of saying one or more: --check takes several.
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("Страница игры, текст с уровнем или папка (--check)."),
        QStringLiteral("[FILE]..."));
}

void addCommandLineOptions(QCommandLineParser& parser)
{
    parser.addOptions(ownOptions());
    addPageArgument(parser);
}

QString pageArgument(const QCommandLineParser& parser)
{
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        qWarning("krimby-editor opens one page; the others named are left alone.");
    }
    // value(0) gives an empty QString when no FILE was named.
    return files.value(0);
}

// The checks run in a fixed order: --levels, then --scatter, --diff and --export-png. When none of
// these is set the command line runs as --check, whether or not --check itself was given, and
// checkFiles refuses an empty file list.
int runCommandLineTask(const QCommandLineParser& parser)
{
    // --levels takes its DIR as its value, so no FILE and none of the listed options may come with
    // it.
    if (parser.isSet(option_names::levels)) {
        for (const QString& other :
             {option_names::check, option_names::diff, option_names::exportPng, option_names::cell,
              option_names::pictures, option_names::colours, option_names::size}) {
            if (parser.isSet(other)) {
                return usageError(QStringLiteral("--levels не даётся вместе с --%1.").arg(other));
            }
        }
        if (!parser.positionalArguments().isEmpty()) {
            return usageError(QStringLiteral("--levels ждёт одну папку DIR и ни одного FILE."));
        }
        return listLevels(parser.value(option_names::levels));
    }
    // size stays an empty QString when --size is not given; checkFiles, diffFiles and
    // scatterIntoFile read it through their own size handling.
    const TaskArguments arguments{
        .files = parser.positionalArguments(),
        .size = parser.isSet(option_names::size) ? parser.value(option_names::size) : QString(),
    };
    const bool scatter = parser.isSet(option_names::scatter);
    // --seed without --scatter is refused before any command runs.
    if (parser.isSet(option_names::seed) && !scatter) {
        return usageError(QStringLiteral("--seed даётся только с --scatter."));
    }
    if (scatter) {
        // --size is left out of this list, so it can be given with --scatter and reaches it
        // through arguments.
        for (const QString& option :
             {option_names::check, option_names::diff, option_names::exportPng, option_names::cell,
              option_names::pictures, option_names::colours}) {
            if (parser.isSet(option)) {
                return usageError(QStringLiteral("--scatter не даётся вместе с --%1.").arg(option));
            }
        }
        // An absent --seed is passed as nullopt, not as an empty string, so scatterIntoFile can
        // tell it apart from a seed that was given.
        const std::optional<QString> seed = parser.isSet(option_names::seed)
                                                ? std::optional(parser.value(option_names::seed))
                                                : std::nullopt;
        return scatterIntoFile(arguments, parser.value(option_names::scatter), seed);
    }
    if (parser.isSet(option_names::diff)) {
        if (parser.isSet(option_names::check) || parser.isSet(option_names::exportPng) ||
            parser.isSet(option_names::cell)) {
            return usageError(
                QStringLiteral("--diff не даётся вместе с --check, --export-png и --cell."));
        }
        return diffFiles(arguments);
    }
    if (parser.isSet(option_names::exportPng)) {
        if (parser.isSet(option_names::check)) {
            return usageError(QStringLiteral("--check и --export-png не даются вместе."));
        }
        // Unset options become nullopt, so exportPicture can fall back to its own cell size and
        // picture folder.
        const auto valueOf = [&parser](const QString& name) {
            return parser.isSet(name) ? std::optional(parser.value(name)) : std::nullopt;
        };
        return exportPicture(arguments, parser.value(option_names::exportPng),
                             valueOf(option_names::cell),
                             {.folder = valueOf(option_names::pictures),
                              .colours = parser.isSet(option_names::colours)});
    }
    // These drawing options only mean something for --export-png; with --check or no command they
    // are a usage error.
    for (const QString& option :
         {option_names::cell, option_names::pictures, option_names::colours}) {
        if (parser.isSet(option)) {
            return usageError(QStringLiteral("--%1 даётся только с --export-png.").arg(option));
        }
    }
    return checkFiles(arguments);
}
