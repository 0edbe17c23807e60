/*
 * Declares the one optional FILE argument on a parser, and reads it back once parsed, warning when
 * more than one is named.
 */
#include "command_line.h"

#include <QCommandLineParser>

void addPageArgument(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Страница игры, которую открыть (game1.htm)."),
                                 QStringLiteral("[FILE]"));
}

QString pageArgument(const QCommandLineParser& parser)
{
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        qWarning("krimby-editor opens one page; the others named are left alone.");
    }
    // value(0) gives an empty string when no FILE was named.
    return files.value(0);
}
