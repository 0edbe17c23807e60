// krimby-screenshot: draws the editor's window holding a split level, with the level's
// map window beside it, into a PNG file for the README. Run offscreen:
// scripts/make-screenshot.sh.
#include "tests/window/test_levels.h"
#include "window/form1.h"
#include "window/map/map_window.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextStream>
#include <QtTest>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: krimby-screenshot OUTPUT.png\n";
        return 2;
    }

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        QTextStream(stderr) << "the window was not shown\n";
        return 1;
    }

    // What a user pastes from the game's page, split with the page's field size.
    constexpr int width = 60;
    constexpr int height = 34;
    form.findChild<QSpinBox*>(QStringLiteral("UpDown1"))->setValue(width);
    form.findChild<QSpinBox*>(QStringLiteral("UpDown2"))->setValue(height);
    QApplication::clipboard()->setText(
        QStringLiteral("var poleLen=60; var poleVs=34;\r\n") +
        testlevels::arrayForm(testlevels::fieldCodes(width, height)) +
        QStringLiteral(";\r\nfunction start() { ins1(); }\r\n"));
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    memo->paste();
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    memo->moveCursor(QTextCursor::Start);
    memo->ensureCursorVisible();
    QApplication::processEvents();

    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button8")), Qt::LeftButton);
    auto* map = form.findChild<MapWindow*>(QStringLiteral("MapWindow"));
    if (map == nullptr || !QTest::qWaitForWindowExposed(map)) {
        QTextStream(stderr) << "the map window was not shown\n";
        return 1;
    }
    map->resize(760, form.height());
    QApplication::processEvents();

    // The two windows side by side, as they open.
    constexpr int gap = 12;
    const QPixmap editorShot = form.grab();
    const QPixmap mapShot = map->grab();
    QPixmap shot(editorShot.width() + gap + mapShot.width(),
                 std::max(editorShot.height(), mapShot.height()));
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, editorShot);
    painter.drawPixmap(editorShot.width() + gap, 0, mapShot);
    painter.end();
    if (!shot.save(arguments.at(1))) {
        QTextStream(stderr) << "could not write " << arguments.at(1) << '\n';
        return 1;
    }
    return 0;
}
