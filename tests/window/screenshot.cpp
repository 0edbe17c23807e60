// krimby-screenshot: draws the editor's window holding a split level, and the level's map
// window, into two PNG files for the README. Run offscreen: scripts/make-screenshot.sh.
#include "tests/window/test_levels.h"
#include "tests/window/window_fixture.h"
#include "window/map/map_view.h"
#include "window/map/map_window.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextStream>
#include <QtTest>
#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace {

// The level both pictures show, one character a cell: > v < ^ walls with their shadow to the
// right, down, left and up, # a wall without shadow, o a small stone, S a big stone, W and U
// the two big puddles, w a small puddle, * % : bushes, d dung, O a burrow, x a dead little
// bug, B the big bug's top left cell. S, W and U are 2 x 2 pictures.
constexpr std::array<std::string_view, 34> kLevel = {
    ">vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv<",
    ">..........................................................<",
    ">...o......................O...............................<",
    ">...........*%......>............UU........................<",
    ">.......SS..%.......>............UU.......o................<",
    ">.......SS..........>...........................SS.........<",
    ">...................>......w....................SS.....:...<",
    ">.............o.....>.......w..............................<",
    ">...................>...............d...............O......<",
    ">....vvvvvvvvvvvvvvv#......................................<",
    ">...........................................%*%............<",
    ">............................................*.........w...<",
    ">..O........WW...................o.........................<",
    ">...........WW........d....................................<",
    ">..........................SS.........<....................<",
    ">..........................SS.x.......<....................<",
    ">.....o...............................<......o.............<",
    ">...............**%...................<....................<",
    ">...............*%....................<........UU..........<",
    ">......................w..............<........UU..........<",
    ">.......#####.........................<.................x..<",
    ">................................O....<....................<",
    ">...................B.................<.............SS.....<",
    ">.............................o.......<.............SS.....<",
    ">..*%.................................<....................<",
    ">.....................................#vvvvvvvvv...........<",
    ">...........x.............d................................<",
    ">...........................................WW.............<",
    ">.....O........SS...........................WW.............<",
    ">..............SS...................................o......<",
    ">.....................%:......w............................<",
    ">........o..............................O..................<",
    ">..........................................................<",
    ">^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^<",
};
constexpr int kWidth = 60;
constexpr int kHeight = static_cast<int>(kLevel.size());

// The level's cell codes, row by row.
std::vector<int> levelCodes()
{
    const std::map<char, int> codes = {
        {'.', 1},  {'>', 2},  {'v', 3},  {'<', 4},  {'^', 5},  {'#', 6},
        {'o', 11}, {'w', 20}, {'*', 24}, {'%', 25}, {':', 26}, {'d', 27},
        {'O', 30}, {'x', 45}, {'B', 49}, {'S', 7},  {'W', 12}, {'U', 16},
    };
    const auto at = [](std::size_t row, std::size_t column) { return kLevel[row][column]; };
    std::vector<int> cells;
    for (std::size_t row = 0; row < kLevel.size(); ++row) {
        for (std::size_t column = 0; column < kLevel[row].size(); ++column) {
            const char cell = at(row, column);
            int code = codes.at(cell);
            if (cell == 'S' || cell == 'W' || cell == 'U') {
                // The picture's quarter: a cell is a right or lower one where the cell before
                // it is of the same picture and that one is not itself a right or lower one.
                const bool right = column > 0 && at(row, column - 1) == cell &&
                                   (column < 2 || at(row, column - 2) != cell);
                const bool lower = row > 0 && at(row - 1, column) == cell &&
                                   (row < 2 || at(row - 2, column) != cell);
                code += (lower ? 2 : 0) + (right ? 1 : 0);
            }
            cells.push_back(code);
        }
    }
    return cells;
}

bool save(QWidget& window, const QString& path)
{
    QApplication::processEvents();
    if (!window.grab().save(path)) {
        QTextStream(stderr) << "could not write " << path << '\n';
        return false;
    }
    return true;
}

// Selects the rows and columns from first to last as a user does: the cell cursor put on
// first, then Shift+arrows.
void selectByKeys(MapView& view, level::CellPosition first, level::CellPosition last)
{
    view.setCellCursor(first);
    for (std::size_t row = first.row; row < last.row; ++row) {
        QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    }
    for (std::size_t column = first.column; column < last.column; ++column) {
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: krimby-screenshot WINDOW.png MAP.png\n";
        return 2;
    }

    // What a user pastes from the game's page, split with the page's field size.
    WindowFixture editor;
    editor.setSizes(kWidth, kHeight);
    editor.setText(QStringLiteral("var poleLen=60; var poleVs=34;\r\n") +
                   testlevels::arrayForm(levelCodes()) +
                   QStringLiteral(";\r\nfunction start() { ins1(); }\r\n"));
    editor.click(QStringLiteral("Button2"));
    editor.memo().moveCursor(QTextCursor::Start);
    editor.memo().ensureCursorVisible();
    if (!save(editor.form(), arguments.at(1))) {
        return 1;
    }

    editor.click(QStringLiteral("Button8"));
    auto* map = editor.form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
    if (map == nullptr || !QTest::qWaitForWindowExposed(map)) {
        QTextStream(stderr) << "the map window was not shown\n";
        return 1;
    }
    // The whole field at a zoom that shows the grid lines, bushes selected around a cursor.
    constexpr int cellSize = 12;
    map->resize(1000, 560);
    MapView& view = map->view();
    view.zoomTo(cellSize, QPoint(0, 0));
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    selectByKeys(view, {16, 14}, {19, 19});
    return save(*map, arguments.at(2)) ? 0 : 1;
}
