// krimby-editor: the level editor's one window and its event loop.
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("krimby-editor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("krimby-editor"));

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
