// Painting on the map with the mouse and the keys: every change lands in the text area's
// text as the cells' digits alone, and is one step of its undo stack from either window.
#include "picture/cell_image.h"
#include "tests/map/map_fixture.h"
#include "window/map/check_panel.h"

#include <QAccessible>
#include <QLabel>
#include <memory>

namespace {

// Every test starts from this grid, with the text kept before and after it in the text area; the
// expected cells below are given as changes to these rows.
const QStringList kRows = smallField();
const QString kBefore = oddTextBefore();
const QString kAfter = oddTextAfter();

// Each value is one way of painting that perform() drives; the data rows pair it with the grid
// that way must leave.
enum class Action {
    BrushClick,
    BrushDrag,
    Rectangle,
    Fill,
    StampClick,
    TwoDigits,
    DigitEnter,
    Space,
    SpaceStamp
};

} // namespace

// Registering Action lets it serve as a QTest data column, read back with QFETCH.
Q_DECLARE_METATYPE(Action)

class MapPaintingTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt by init() before each test function and each data row, so a painting in one case
    // never reaches the next.
    std::unique_ptr<MapFixture> m_map;

    // The whole text the text area must hold for these rows, with kBefore and kAfter around them,
    // so a comparison also proves the text outside the grid is untouched.
    QString textOf(const QStringList& rows) { return gridText(rows, kBefore, kAfter); }
    void moveCursorTo(int row, int column) { m_map->moveCursorTo(row, column); }
    // Palette entry 11 is chosen first for every action, so the stamp cases choose their stamp
    // after it, and each keyboard case moves the cell cursor to (1, 1) before its keys.
    void perform(Action action)
    {
        const QString stone = QStringLiteral("Большой камень (07 08 / 09 10)");
        const QString puddle = QStringLiteral("Большая лужица 2 (16 17 / 18 19)");
        m_map->choosePaletteEntry(QStringLiteral("11"));
        switch (action) {
        case Action::BrushClick:
            m_map->click(2, 5);
            break;
        case Action::BrushDrag:
            // A stroke from (1, 1) to (1, 3) paints every cell it crosses, three cells of code 11.
            m_map->drag(1, 1, 1, 3);
            break;
        case Action::Rectangle:
            m_map->chooseTool(QStringLiteral("RectangleTool"));
            // Dragged from (3, 2) up and left to (2, 1), yet the expected cells are rows 2–3 by
            // columns 1–2: the two corners span the same rectangle in either order.
            m_map->drag(3, 2, 2, 1);
            break;
        case Action::Fill:
            m_map->chooseTool(QStringLiteral("FillTool"));
            // The expected fill reaches (2, 2), (2, 3) and (3, 2) from a click on (2, 3).
            m_map->click(2, 3);
            break;
        case Action::StampClick:
            // The stamp lays its four codes from the cell clicked: 07 there, 08 to its right, 09
            // below it and 10 diagonally.
            m_map->choosePaletteEntry(stone);
            m_map->click(1, 1);
            break;
        case Action::TwoDigits:
            moveCursorTo(1, 1);
            // Two digits fill a cell at once: 4 then 7 write 47.
            m_map->key(Qt::Key_4);
            m_map->key(Qt::Key_7);
            break;
        case Action::DigitEnter:
            moveCursorTo(1, 1);
            m_map->key(Qt::Key_5);
            // One digit then Return writes it padded to two digits: 5 becomes 05.
            m_map->key(Qt::Key_Return);
            break;
        case Action::Space:
            moveCursorTo(1, 1);
            // Space paints the current palette entry, 11, at the cell cursor as a click would.
            m_map->key(Qt::Key_Space);
            break;
        case Action::SpaceStamp:
            m_map->choosePaletteEntry(puddle);
            moveCursorTo(1, 1);
            m_map->key(Qt::Key_Space);
            break;
        }
    }

private slots:
    // Fresh fixture on kRows with the text before and after it; cleanup() drops it again.
    void init() { m_map = MapFixture::focusedOn(kRows, kBefore, kAfter); }
    void cleanup() { m_map.reset(); }

    // Each of the nine cases is crossed with both windows for undo, so eighteen rows run.
    void eachChangeIsOneUndoStep_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("painted");
        QTest::addColumn<bool>("undoInTextArea");
        const struct {
            const char* name;
            Action action;
            QStringList painted;
        } cases[] = {
            {"brush click", Action::BrushClick, withCells(kRows, {{2, 5, "11"}})},
            {"brush drag", Action::BrushDrag,
             withCells(kRows, {{1, 1, "11"}, {1, 2, "11"}, {1, 3, "11"}})},
            {"rectangle", Action::Rectangle,
             withCells(kRows, {{2, 1, "11"}, {2, 2, "11"}, {3, 1, "11"}, {3, 2, "11"}})},
            {"fill", Action::Fill, withCells(kRows, {{2, 2, "11"}, {2, 3, "11"}, {3, 2, "11"}})},
            {"stamp", Action::StampClick,
             withCells(kRows, {{1, 1, "07"}, {1, 2, "08"}, {2, 1, "09"}, {2, 2, "10"}})},
            {"two digits", Action::TwoDigits, withCells(kRows, {{1, 1, "47"}})},
            {"one digit and Enter", Action::DigitEnter, withCells(kRows, {{1, 1, "05"}})},
            {"space", Action::Space, withCells(kRows, {{1, 1, "11"}})},
            {"space with a stamp", Action::SpaceStamp,
             withCells(kRows, {{1, 1, "16"}, {1, 2, "17"}, {2, 1, "18"}, {2, 2, "19"}})},
        };
        for (const auto& row : cases) {
            for (const bool inText : {false, true}) {
                // Rows are named like "brush click, undone in the map".
                QTest::addRow("%s, undone in the %s", row.name, inText ? "text area" : "map")
                    << row.action << row.painted << inText;
            }
        }
    }
    // One Ctrl+Z must bring back kRows exactly, so the whole action is a single undo step;
    // Ctrl+Shift+Z must bring the painting back in full.
    void eachChangeIsOneUndoStep()
    {
        QFETCH(Action, action);
        QFETCH(QStringList, painted);
        QFETCH(bool, undoInTextArea);
        perform(action);
        QCOMPARE(m_map->editor().text(), textOf(painted));

        // Both sides of the conditional are cast to QWidget* because the text area and the map
        // view are of different types.
        QWidget* undoer = undoInTextArea ? static_cast<QWidget*>(&m_map->editor().memo())
                                         : static_cast<QWidget*>(&m_map->view());
        // The undoing window gets the focus first, so the keys reach it as they would when the
        // user works there.
        undoer->setFocus();
        QTest::keyClick(undoer, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), textOf(kRows));
        QTest::keyClick(undoer, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_map->editor().text(), textOf(painted));
        // In the map, Ctrl+Y must redo as well, after a further undo.
        if (!undoInTextArea) {
            QTest::keyClick(undoer, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(undoer, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(m_map->editor().text(), textOf(painted));
        }
    }

    // A stroke that starts on a cell already of the code writes nothing at first; its
    // later cells must not be joined to the stroke before it.
    void strokesStayApartInUndo()
    {
        m_map->choosePaletteEntry(QStringLiteral("11"));
        m_map->click(2, 5);
        // The expected text has no (1, 4), so that cell already holds 11 in kRows; the stroke
        // writes only (1, 5) and (1, 6).
        m_map->drag(1, 4, 1, 6);
        QCOMPARE(m_map->editor().text(),
                 textOf(withCells(kRows, {{2, 5, "11"}, {1, 5, "11"}, {1, 6, "11"}})));
        // One undo takes away only the drag's two cells and leaves the earlier click on (2, 5).
        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), textOf(withCells(kRows, {{2, 5, "11"}})));
    }

    // A drag along row 1 from column 1 to 4 repeats the 2 x 2 stamp from the cell pressed: columns
    // 1–2 and 3–4, each over rows 1 and 2.
    void brushWithAStampTilesTheStroke()
    {
        m_map->choosePaletteEntry(QStringLiteral("Большой камень (07 08 / 09 10)"));
        m_map->drag(1, 1, 1, 4);
        QCOMPARE(m_map->editor().text(), textOf(withCells(kRows, {{1, 1, "07"},
                                                                  {1, 2, "08"},
                                                                  {1, 3, "07"},
                                                                  {1, 4, "08"},
                                                                  {2, 1, "09"},
                                                                  {2, 2, "10"},
                                                                  {2, 3, "09"},
                                                                  {2, 4, "10"}})));
    }

    // A line or a frame with a stamp lays the whole picture at each of its cells, the
    // pictures tiled from the cell pressed: none is left broken, and it is one undo step.
    void lineAndFrameLayWholeStamps_data()
    {
        // Each tiles list holds row, column pairs; for example the line from (1, 1) to (1, 5) gets
        // stamps at columns 1, 3 and 5, two apart for the stamp's width.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QList<int>>("drag");  // from row, column to row, column
        QTest::addColumn<QList<int>>("tiles"); // the stones' top-left cells, row and column
        QTest::newRow("line along a row")
            << QStringLiteral("LineTool") << QList<int>{1, 1, 1, 5} << QList<int>{1, 1, 1, 3, 1, 5};
        // Tiling starts at the cell pressed, so right to left from (1, 6) the stamps fall at 6, 4
        // and 2.
        QTest::newRow("line dragged right to left")
            << QStringLiteral("LineTool") << QList<int>{1, 6, 1, 2} << QList<int>{1, 6, 1, 4, 1, 2};
        // A diagonal from (1, 1) to (4, 4) steps two rows and two columns at a time: (1, 1) and
        // (3, 3).
        QTest::newRow("diagonal line")
            << QStringLiteral("LineTool") << QList<int>{1, 1, 4, 4} << QList<int>{1, 1, 3, 3};
        QTest::newRow("line down a column")
            << QStringLiteral("LineTool") << QList<int>{1, 5, 4, 5} << QList<int>{1, 5, 3, 5};
        // The frame over rows 1–4 and columns 1–6 gets six stamps, three along the top and three
        // along the bottom, with none broken at the edges.
        QTest::newRow("frame") << QStringLiteral("OutlineTool") << QList<int>{1, 1, 4, 6}
                               << QList<int>{1, 1, 1, 3, 1, 5, 3, 1, 3, 3, 3, 5};
    }
    void lineAndFrameLayWholeStamps()
    {
        QFETCH(QString, tool);
        QFETCH(QList<int>, drag);
        QFETCH(QList<int>, tiles);
        m_map->choosePaletteEntry(QStringLiteral("Большой камень (07 08 / 09 10)"));
        m_map->chooseTool(tool);
        m_map->drag(drag[0], drag[1], drag[2], drag[3]);
        QStringList painted = kRows;
        // Reads the flattened list two numbers at a time and writes each stamp's four cells over
        // the rows built so far.
        for (qsizetype i = 0; i < tiles.size(); i += 2) {
            const int row = tiles[i];
            const int column = tiles[i + 1];
            painted = withCells(painted, {{row, column, "07"},
                                          {row, column + 1, "08"},
                                          {row + 1, column, "09"},
                                          {row + 1, column + 1, "10"}});
        }
        QCOMPARE(m_map->editor().text(), textOf(painted));

        // refresh() runs the check at once, so the findings are read only after it.
        auto& panel = *m_map->window().findChild<CheckPanel*>();
        panel.refresh();
        QVERIFY(!panel.findings().empty()); // the panel checked the level
        for (const level::Finding& finding : panel.findings()) {
            // A picture cut short by the tool would give a BrokenPicture finding; the finding's
            // text is shown if one appears.
            QVERIFY2(finding.rule != level::CheckRule::BrokenPicture, finding.text.c_str());
        }
        // One undo restores kRows: the whole line or frame is a single step.
        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), textOf(kRows));
    }

    // Dragged one row up and to the left, which QRect::normalized() would leave empty.
    void rectangleIsOutlinedWhileDragged()
    {
        // The drag is pressed on (4, 5) and held over (3, 3), up and to the left.
        m_map->chooseTool(QStringLiteral("RectangleTool"));
        QTest::mousePress(&m_map->viewport(), Qt::LeftButton, Qt::NoModifier,
                          m_map->centreOf(4, 5));
        m_map->moveMouse(3, 3, Qt::LeftButton);
        // QRect takes the column as x and the row as y, so this covers columns 3–5 of rows 3–4,
        // the cells between the two corners.
        const QRect cells = m_map->view().geometryNow().rectOf(QRect(3, 3, 3, 2));
        // Halfway down the cell (3, 5), away from the cell cursor's outline on (4, 5).
        const QPoint onEdge(cells.right(), m_map->centreOf(3, 5).y());
        // While the button is held, the rectangle's right edge is drawn in black.
        QCOMPARE(m_map->viewport().grab().toImage().pixel(onEdge), QColor(Qt::black).rgb());
        QTest::mouseRelease(&m_map->viewport(), Qt::LeftButton, Qt::NoModifier,
                            m_map->centreOf(3, 3));
        // After the release the black outline is no longer drawn at that point.
        QVERIFY(m_map->viewport().grab().toImage().pixel(onEdge) != QColor(Qt::black).rgb());
    }

    // The rectangle being dragged is not painted by the brush chosen before the release.
    void choosingAnotherToolDropsTheDrag()
    {
        // B is pressed in the middle of the rectangle's drag; the release afterwards must write
        // nothing.
        m_map->choosePaletteEntry(QStringLiteral("11"));
        m_map->chooseTool(QStringLiteral("RectangleTool"));
        QTest::mousePress(&m_map->viewport(), Qt::LeftButton, Qt::NoModifier,
                          m_map->centreOf(1, 1));
        m_map->moveMouse(2, 3, Qt::LeftButton);
        m_map->key(Qt::Key_B);
        m_map->moveMouse(2, 4, Qt::LeftButton);
        QTest::mouseRelease(&m_map->viewport(), Qt::LeftButton, Qt::NoModifier,
                            m_map->centreOf(2, 4));
        QCOMPARE(m_map->editor().text(), textOf(kRows));
        // A plain click then paints one cell with 11, so the tool chosen by B is in use and the
        // palette still holds 11.
        m_map->click(1, 1);
        QCOMPARE(m_map->editor().text(), textOf(withCells(kRows, {{1, 1, "11"}})));
    }

    // A right click with the fill tool takes the code under it, 24, into the palette and the
    // CurrentCode label without changing the text; a brush click then writes 24.
    void rightClickPicksTheCode()
    {
        m_map->chooseTool(QStringLiteral("FillTool"));
        m_map->click(2, 2, Qt::RightButton);
        QCOMPARE(m_map->window().palette().choice().code, 24);
        QVERIFY(m_map->window()
                    .findChild<QLabel*>(QStringLiteral("CurrentCode"))
                    ->text()
                    .contains(QStringLiteral("24")));
        QCOMPARE(m_map->editor().text(), textOf(kRows));
        m_map->chooseTool(QStringLiteral("BrushTool"));
        m_map->click(1, 6);
        QCOMPARE(m_map->editor().text(), textOf(withCells(kRows, {{1, 6, "24"}})));
    }

    // The cursor starts at (0, 0); the expected cells show a grid of six rows and eight columns,
    // with every move clamped to its edges.
    void keysMoveTheCellCursor_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // Control is cast to int so it can be OR-ed with a key into one list entry; fromCombined()
        // splits them apart again.
        const int control = static_cast<int>(Qt::ControlModifier);
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << 0 << 1;
        QTest::newRow("left stops at the edge") << QList<int>{Qt::Key_Left} << 0 << 0;
        QTest::newRow("down and up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1 << 0;
        QTest::newRow("end of the row") << QList<int>{Qt::Key_Down, Qt::Key_End} << 1 << 7;
        QTest::newRow("home of the row")
            << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Home} << 1 << 0;
        QTest::newRow("last cell") << QList<int>{control | Qt::Key_End} << 5 << 7;
        QTest::newRow("first cell")
            << QList<int>{control | Qt::Key_End, control | Qt::Key_Home} << 0 << 0;
        // Page Down from row 0 stops at the last row, 5, keeping column 0; Page Up from (5, 7)
        // goes to (0, 7).
        QTest::newRow("page down stops at the last row") << QList<int>{Qt::Key_PageDown} << 5 << 0;
        QTest::newRow("page up") << QList<int>{control | Qt::Key_End, Qt::Key_PageUp} << 0 << 7;
        QTest::newRow("right stops at the edge") << QList<int>(9, Qt::Key_Right) << 0 << 7;
    }
    void keysMoveTheCellCursor()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        QFETCH(int, column);
        for (const int key : keys) {
            const QKeyCombination combination = QKeyCombination::fromCombined(key);
            m_map->key(combination.key(), combination.keyboardModifiers());
        }
        QCOMPARE(
            m_map->view().cellCursor(),
            (level::CellPosition{static_cast<std::size_t>(row), static_cast<std::size_t>(column)}));
        // Moving the cursor alone never changes the text.
        QCOMPARE(m_map->editor().text(), textOf(kRows));
    }

    // Rows of four, two and four cells; the last row's extra entry leaves it at four cells, as
    // Ctrl+End going to (3, 3) confirms.
    void raggedGridIsDrawnAndPainted()
    {
        const QStringList ragged = {QStringLiteral("02,02,02,02,"), QStringLiteral("02,24,"),
                                    QStringLiteral("02,01,01,04,"),
                                    QStringLiteral("02,02,02,04,999")};
        m_map->setGrid(ragged, kBefore, kAfter);
        QCOMPARE(m_map->shownColour(1, 1), cell_image::colourOf(level::classifyCellCode(24)));
        // (1, 2) lies past the end of the two-cell row, so it is not drawn as code 01.
        QVERIFY(m_map->shownColour(1, 2) != cell_image::colourOf(level::classifyCellCode(1)));

        m_map->choosePaletteEntry(QStringLiteral("11"));
        m_map->click(1, 3); // a cell the row lacks
        QCOMPARE(m_map->editor().text(), gridText(ragged, kBefore, kAfter));
        m_map->chooseTool(QStringLiteral("RectangleTool"));
        // The rectangle spans rows 0–2 and columns 1–3, but only cells the rows have are written:
        // row 1 gets only (1, 1).
        m_map->drag(0, 3, 2, 1);
        QCOMPARE(m_map->editor().text(), kBefore +
                                             withCells(ragged, {{0, 1, "11"},
                                                                {0, 2, "11"},
                                                                {0, 3, "11"},
                                                                {1, 1, "11"},
                                                                {2, 1, "11"},
                                                                {2, 2, "11"},
                                                                {2, 3, "11"}})
                                                 .join(QLatin1Char('\n')) +
                                             kAfter);
        // Ctrl+End goes to the last row's last cell; Up twice then End reaches (1, 1), the end of
        // the short row.
        m_map->key(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(m_map->view().cellCursor(), (level::CellPosition{3, 3}));
        m_map->key(Qt::Key_Up);
        m_map->key(Qt::Key_Up);
        m_map->key(Qt::Key_End);
        QCOMPARE(m_map->view().cellCursor(), (level::CellPosition{1, 1}));
    }

    // The offset skips kBefore, row 0 and its newline, then three characters (the first cell's two
    // digits and its comma), landing on cell (1, 1).
    void textEditsReachTheMap()
    {
        QPlainTextEdit& memo = m_map->editor().memo();
        const int cellOffset = static_cast<int>(kBefore.size() + kRows[0].size() + 1 + 3);
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(cellOffset);
        cursor.setPosition(cellOffset + 2, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
        memo.setFocus();
        QTest::keyClicks(&memo, QStringLiteral("24"));
        // Typing 24 over the selected digits shows 24's colour on the map; one Ctrl+Z in the text
        // area brings back code 01's colour.
        QCOMPARE(m_map->shownColour(1, 1), cell_image::colourOf(level::classifyCellCode(24)));
        QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->shownColour(1, 1), cell_image::colourOf(level::classifyCellCode(1)));

        // A letter typed at the end of a row ends the grid before that row.
        m_map->editor().setText(kRows.join(QLatin1Char('\n')));
        // The text now has no kBefore, so this offset is the end of row 1, just before its
        // newline; after the x the map keeps only row 0.
        cursor.setPosition(static_cast<int>(kRows[0].size() + kRows[1].size() + 1));
        memo.setTextCursor(cursor);
        QTest::keyClicks(&memo, QStringLiteral("x"));
        QCOMPARE(m_map->view().geometryNow().rows, 1);
    }

    // With no grid in the text, no click, drag or key may change it, and the map describes the
    // missing grid to accessibility tools.
    void withoutGridTheMapSaysSoAndPaintsNothing()
    {
        const QString text = QStringLiteral("urr=array (2,2,1,4,999)\n1,2,3\n");
        m_map->editor().setText(text);
        QCOMPARE(m_map->view().accessibleDescription(),
                 QStringLiteral("Нет уровня в виде сетки: вставьте уровень и нажмите «Разбить» или "
                                "«Сгенерировать пустой»"));
        QTest::mouseClick(&m_map->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        m_map->drag(0, 0, 2, 2);
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_1, Qt::Key_Space, Qt::Key_5, Qt::Key_Return}) {
            m_map->key(key);
        }
        QCOMPARE(m_map->editor().text(), text);
        // The grab forces a paint with no grid; its image is not used.
        m_map->viewport().grab(); // drawn without a grid
    }
};

// Builds the application and runs each private slot in turn; the moc include is needed because the
// Q_OBJECT class lives in this file.
QTEST_MAIN(MapPaintingTest)
#include "map_painting_test.moc"
