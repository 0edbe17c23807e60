// The program's command line: the page it names, and the answers it gives without a display.
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QProcess>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void commandLineNamesThePage_data();
    void commandLineNamesThePage();
    void programAnswersHelpAndVersionWithoutADisplay();
};

void CommandLineTest::commandLineNamesThePage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("page");

    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one file") << QStringList{QStringLiteral("igra/game1.htm")}
                              << QStringLiteral("igra/game1.htm");
    QTest::newRow("a name like an option, after --")
        << QStringList{QStringLiteral("--"), QStringLiteral("-game.htm")}
        << QStringLiteral("-game.htm");
    QTest::newRow("more than one: the first")
        << QStringList{QStringLiteral("a.htm"), QStringLiteral("b.htm")} << QStringLiteral("a.htm");
}

void CommandLineTest::commandLineNamesThePage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, page);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    addPageArgument(parser);
    QVERIFY(parser.parse(QStringList{QStringLiteral("krimby-editor")} + arguments));
    QCOMPARE(pageArgument(parser), page);
}

// Asked in a terminal with no display at all, the program still answers.
void CommandLineTest::programAnswersHelpAndVersionWithoutADisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                QStringLiteral("WAYLAND_DISPLAY")}) {
        environment.remove(name);
    }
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
    QVERIFY2(help.contains(QStringLiteral("[FILE]")), qPrintable(help));
    const QString version = answer(QStringLiteral("--version"));
    QVERIFY2(version.startsWith(QStringLiteral("krimby-editor ")), qPrintable(version));
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
