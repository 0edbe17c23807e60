#pragma once

#include <QString>

class QCommandLineParser;
class QCoreApplication;

// What the command line asks for, told before any application object is made: the window,
// or a task answered in the terminal with no display.
enum class CommandLineTask {
    Window,
    TextOnly, // --help or --version, or an option the program does not know
    Check,    // --check or --levels
    Diff,     // --diff
    Scatter,  // --scatter
    Picture,  // --export-png, which draws text and so needs fonts
};
[[nodiscard]] CommandLineTask commandLineTask(int argc, const char* const argv[]);

// Keeps Qt's remarks on its own setting up (a missing runtime folder under the offscreen
// platform) out of a terminal task's output, which scripts read: only Qt's failures are told.
void keepOnlyQtFailures();

// Answers the terminal task on the application's command line (--help, --version, --check,
// --diff, --export-png, --scatter, --levels), printing to standard output and standard error;
// gives the exit status. A wrong option is the task's failure (status 2), not the window's.
[[nodiscard]] int runInTerminal();

// The page the application's command line names for the window to open; empty when there is
// none. A wrong option ends the program with Qt's own message.
[[nodiscard]] QString pageToOpen(const QCoreApplication& application);

// krimby-editor FILE: the page to open at start, or the files of --check and --export-png.
void addPageArgument(QCommandLineParser& parser);

// Every option and the FILE argument, each with a one-line help text.
void addCommandLineOptions(QCommandLineParser& parser);

// The page named on a parsed command line; empty when there is none. Only the first FILE is
// opened: the editor holds one page.
[[nodiscard]] QString pageArgument(const QCommandLineParser& parser);

// Runs --check, --diff, --export-png, --scatter or --levels on a command line parsed with
// addCommandLineOptions, printing to standard output and standard error; gives the exit status.
[[nodiscard]] int runCommandLineTask(const QCommandLineParser& parser);
