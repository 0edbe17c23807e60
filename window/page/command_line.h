#pragma once

#include <QString>

class QCommandLineParser;

// krimby-editor FILE: the page to open at start.
void addPageArgument(QCommandLineParser& parser);

// The page named on a parsed command line; empty when there is none. Only the first FILE is
// opened: the editor holds one page.
[[nodiscard]] QString pageArgument(const QCommandLineParser& parser);
