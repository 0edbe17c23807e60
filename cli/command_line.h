#pragma once

#include <QString>

class QCommandLineParser;

// What the command line asks for, told before any application object is made: the window,
// or a task answered in the terminal with no display.
enum class CommandLineTask {
    Window,
    TextOnly, // --help or --version
    Check,    // --check
    Picture,  // --export-png, which draws text and so needs fonts
};
[[nodiscard]] CommandLineTask commandLineTask(int argc, const char* const argv[]);

// krimby-editor FILE: the page to open at start, or the files of --check and --export-png.
void addPageArgument(QCommandLineParser& parser);

// Every option and the FILE argument, each with a one-line help text.
void addCommandLineOptions(QCommandLineParser& parser);

// The page named on a parsed command line; empty when there is none. Only the first FILE is
// opened: the editor holds one page.
[[nodiscard]] QString pageArgument(const QCommandLineParser& parser);

// Runs --check or --export-png on a command line parsed with addCommandLineOptions, printing
// to standard output and standard error; gives the exit status.
[[nodiscard]] int runCommandLineTask(const QCommandLineParser& parser);
