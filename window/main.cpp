// krimby-editor: the level editor's one window and its event loop.
#include "form1.h"
#include "long_text_memory.h"
#include "page/command_line.h"
#include "recovery/recovery_store.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    keepMemoryForLongTexts();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("krimby-editor"));
    QApplication::setApplicationVersion(QStringLiteral(KRIMBY_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("krimby-editor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Редактор уровней игры «Кримбы»."));
    parser.addHelpOption();
    parser.addVersionOption();
    addPageArgument(parser);
    parser.process(application);

    TForm1 Form1;
    Form1.startRecovery(RecoveryStore::defaultFolder());
    Form1.show();
    if (const QString page = pageArgument(parser); !page.isEmpty()) {
        Form1.openPage(page);
    }
    return QApplication::exec();
}
