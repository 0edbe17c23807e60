// The program's command line: the page it names, and the answers it gives without a display.
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QProcess>
#include <QtTest>
#include <initializer_list>
#include <vector>

// Qt Test fixture whose private slots QTEST_MAIN runs one by one; a slot ending in _data fills the
// rows of the table that the slot of the same name, without the suffix, reads with QFETCH.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void commandLineNamesThePage_data();
    void commandLineNamesThePage();
    void programAnswersHelpAndVersionWithoutADisplay();
    void taskIsToldBeforeTheApplication_data();
    void taskIsToldBeforeTheApplication();
};

// Each row gives the arguments that follow the program name and the page expected from them; an
// empty QString stands for "no page named".
void CommandLineTest::commandLineNamesThePage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("page");

    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one file") << QStringList{QStringLiteral("igra/game1.htm")}
                              << QStringLiteral("igra/game1.htm");
    // "--" ends the options, so a following name that begins with a dash is still taken as the
    // page.
    QTest::newRow("a name like an option, after --")
        << QStringList{QStringLiteral("--"), QStringLiteral("-game.htm")}
        << QStringLiteral("-game.htm");
    // With several names only the first counts: "a.htm", "b.htm" gives "a.htm".
    QTest::newRow("more than one: the first")
        << QStringList{QStringLiteral("a.htm"), QStringLiteral("b.htm")} << QStringLiteral("a.htm");
}

void CommandLineTest::commandLineNamesThePage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, page);
    // The parser gets the help and version options besides the page argument, so the test parses
    // with the same options the program's answers to --help and --version rest on.
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    addPageArgument(parser);
    // parse() treats the first element as the executable and skips it, so the program name is put
    // before the row's arguments.
    QVERIFY(parser.parse(QStringList{QStringLiteral("krimby-editor")} + arguments));
    QCOMPARE(pageArgument(parser), page);
}

// Asked in a terminal with no display at all, the program still answers.
void CommandLineTest::programAnswersHelpAndVersionWithoutADisplay()
{
    // The child inherits the rest of this environment; without these three variables it has no
    // platform chosen and no X11 or Wayland display to open.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                QStringLiteral("WAYLAND_DISPLAY")}) {
        environment.remove(name);
    }
    // Runs the built program, whose path comes from KRIMBY_EDITOR_PATH, with one option and
    // returns its standard output; a start failure, a crash, a 10-second timeout or a non-zero
    // exit code instead gives "failed: " plus its standard error, which QVERIFY2 then prints.
    const auto answer = [&](const QString& option) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KRIMBY_EDITOR_PATH), {option});
        if (!program.waitForFinished(10000) || program.exitStatus() != QProcess::NormalExit ||
            program.exitCode() != 0) {
            return QStringLiteral("failed: ") + QString::fromUtf8(program.readAllStandardError());
        }
        return QString::fromUtf8(program.readAllStandardOutput());
    };
    const QString help = answer(QStringLiteral("--help"));
    // "[FILE]" in the help shows the page argument was listed.
    QVERIFY2(help.contains(QStringLiteral("[FILE]")), qPrintable(help));
    const QString version = answer(QStringLiteral("--version"));
    QVERIFY2(version.startsWith(QStringLiteral("krimby-editor ")), qPrintable(version));
}

// Each row gives the arguments after the program name and the CommandLineTask the program should
// pick from them, stored as an int.
void CommandLineTest::taskIsToldBeforeTheApplication_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("task");
    const auto window = static_cast<int>(CommandLineTask::Window);
    const auto text = static_cast<int>(CommandLineTask::TextOnly);
    const auto check = static_cast<int>(CommandLineTask::Check);
    const auto picture = static_cast<int>(CommandLineTask::Picture);
    const auto diff = static_cast<int>(CommandLineTask::Diff);
    const auto scatter = static_cast<int>(CommandLineTask::Scatter);
    // Turns a list of C strings into a QStringList, reading each as UTF-8, and adds it as a named
    // row.
    const auto row = [](const char* name, std::initializer_list<const char*> arguments, int task) {
        QStringList list;
        for (const char* argument : arguments) {
            list << QString::fromUtf8(argument);
        }
        QTest::newRow(name) << list << task;
    };
    row("nothing", {}, window);
    row("a page", {"game1.htm"}, window);
    row("--check", {"--check", "game1.htm"}, check);
    row("--check with --size", {"--size", "80x40", "--check", "a.txt"}, check);
    row("--levels", {"--levels", "igra"}, check);
    // --levels takes "--export-png" as its value, so no picture is asked for and the task stays
    // Check.
    row("--levels takes the next argument", {"--levels", "--export-png"}, check);
    row("--diff", {"--diff", "old.htm", "game1.htm"}, diff);
    row("--diff after the files", {"old.htm", "game1.htm", "--diff"}, diff);
    row("--export-png", {"--export-png", "out.png", "game1.htm"}, picture);
    // Here a picture wins over --check, whichever option comes first or whether the file follows
    // as "=" or as the next argument.
    row("--export-png= and --check", {"--check", "--export-png=out.png", "game1.htm"}, picture);
    row("--pictures takes the next argument",
        {"--pictures", "--check", "--export-png", "out.png", "game1.htm"}, picture);
    row("--scatter", {"--scatter", "30x5", "--seed", "7", "game1.htm"}, scatter);
    // Its list is its value, even one that begins with a dash.
    row("--scatter's list", {"--scatter", "-30x5", "game1.htm"}, scatter);
    // A picture also wins over --scatter: the task is Picture, not Scatter.
    row("--scatter= and --export-png", {"--scatter=30x5", "--export-png=o.png", "a.htm"}, picture);
    row("--help", {"--help"}, text);
    row("-h", {"-h"}, text);
    row("--help-all", {"--help-all"}, text);
    row("--version", {"--version"}, text);
    // An option the program does not know is answered in the terminal, which needs no display.
    row("unknown", {"--bogus"}, text);
    row("unknown after a page", {"game1.htm", "--bogus"}, text);
    // An unknown option gives TextOnly even after --check.
    row("unknown after --check", {"--check", "--bogus", "a.htm"}, text);
    row("unknown, one dash", {"-z"}, text);
    // --check takes no value, so "--check=yes" is an error answered as text.
    row("a value --check does not take", {"--check=yes", "a.htm"}, text);
    // --size takes "--bogus" as its value, so no unknown option is seen and the task stays Check.
    row("a value that looks like an option", {"--size", "--bogus", "--check", "a.htm"}, check);
    // After "--", "--bogus" is a file name, so the window opens.
    row("after --, names", {"--", "--bogus"}, window);
    // Qt's own options for the window, which the application takes.
    row("Qt's -platform", {"-platform", "xcb", "game1.htm"}, window);
    row("Qt's --style=", {"--style=fusion"}, window);
    row("Qt's -reverse", {"-reverse"}, window);
}

// Builds the argc and argv a main() would get, program name first; the UTF-8 copies live in
// `bytes`, which is complete before argv takes pointers into it, so those pointers stay valid
// through the call.
void CommandLineTest::taskIsToldBeforeTheApplication()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, task);
    std::vector<QByteArray> bytes{QByteArrayLiteral("krimby-editor")};
    for (const QString& argument : arguments) {
        bytes.push_back(argument.toUtf8());
    }
    std::vector<const char*> argv;
    for (const QByteArray& argument : bytes) {
        argv.push_back(argument.constData());
    }
    QCOMPARE(static_cast<int>(commandLineTask(static_cast<int>(argv.size()), argv.data())), task);
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
