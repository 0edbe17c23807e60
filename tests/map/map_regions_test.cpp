// The region tools and commands on the map, by mouse and by keys: selecting, the clipboard,
// moving and copying by drag, mirroring, replacing, lines and frames. Every edit lands in the
// text area's text as the changed cells' digits alone, and is one step of its undo stack
// from either window.
#include "picture/cell_image.h"
#include "tests/map/map_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <memory>

namespace {

const QStringList kRows = smallField();
const QString kBefore = oddTextBefore();
const QString kAfter = oddTextAfter();

enum class Action {
    Cut,
    Delete,
    PasteAtCursor,
    PasteByClick,
    MoveByDrag,
    CopyByDrag,
    MirrorByKey,
    MirrorByToolbar,
    ReplaceInSelection,
    ReplaceInField,
    Line,
    Outline,
    ShiftClickLine,
};

} // namespace

Q_DECLARE_METATYPE(Action)

class MapRegionsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MapFixture> m_map;

    // Builds the whole editor text expected for a grid: the rows set between kBefore and kAfter,
    // the same wrapping the fixture was made with, so every comparison below checks the text
    // around the grid as well as the cells.
    static QString textOf(const QStringList& rows) { return gridText(rows, kBefore, kAfter); }
    QString selectionStatus() { return statusText(QStringLiteral("SelectionStatus")); }
    // What a region command said last, for a few seconds.
    QString passingStatus() { return statusText(QStringLiteral("PassingStatus")); }
    QString statusText(const QString& name)
    {
        return m_map->window().findChild<QLabel*>(name)->text();
    }
    // The fixture's cell cursor, as (row, column); Shift+arrows and paste at the cursor start from
    // here.
    void moveCursorTo(int row, int column) { m_map->moveCursorTo(row, column); }
    // From the cell cursor at top left, Shift+arrows to bottom right.
    void selectByKeys(int top, int left, int bottom, int right)
    {
        moveCursorTo(top, left);
        for (int i = top; i < bottom; ++i) {
            m_map->key(Qt::Key_Down, Qt::ShiftModifier);
        }
        for (int i = left; i < right; ++i) {
            m_map->key(Qt::Key_Right, Qt::ShiftModifier);
        }
    }
    // Chooses the select tool first, as the palette's painting tool would paint the dragged cells
    // instead of selecting them.
    void selectByMouse(int top, int left, int bottom, int right)
    {
        m_map->chooseTool(QStringLiteral("SelectTool"));
        m_map->drag(top, left, bottom, right);
    }
    // Unlike the fixture's drag, this holds the given modifiers through both press and release,
    // with the left button down during the move, so Ctrl+drag reaches the view as a copy rather
    // than a move.
    void dragWith(Qt::KeyboardModifiers modifiers, int fromRow, int fromColumn, int toRow,
                  int toColumn)
    {
        QTest::mousePress(&m_map->viewport(), Qt::LeftButton, modifiers,
                          m_map->centreOf(fromRow, fromColumn));
        m_map->moveMouse(toRow, toColumn, Qt::LeftButton);
        QTest::mouseRelease(&m_map->viewport(), Qt::LeftButton, modifiers,
                            m_map->centreOf(toRow, toColumn));
    }
    // The system clipboard is shared across tests, so each test that reads or pastes sets it
    // first.
    static void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    QDialog* replaceDialog()
    {
        return m_map->window().findChild<QDialog*>(QStringLiteral("ReplaceCodeDialog"));
    }
    // Opens the dialog with Ctrl+H, checks both spin boxes take 0 to 99, and sets the one named
    // «Заменить» to from and the other to to, whatever order findChildren returns them in; then
    // presses the given button.
    void replace(int from, int to, const QString& button = QStringLiteral("ReplaceButton"))
    {
        m_map->key(Qt::Key_H, Qt::ControlModifier);
        QDialog* dialog = replaceDialog();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Заменить код"));
        const QList<QSpinBox*> boxes = dialog->findChildren<QSpinBox*>();
        QCOMPARE(boxes.size(), 2);
        for (QSpinBox* box : boxes) {
            QCOMPARE(box->minimum(), 0);
            QCOMPARE(box->maximum(), 99);
            box->setValue(box->accessibleName() == QStringLiteral("Заменить") ? from : to);
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        // Lets queued events run before the caller reads the text or the passing status.
        QApplication::processEvents();
    }
    // Runs one edit from eachEditIsOneUndoStep's table. Code 11 is chosen first so the line,
    // outline and Shift+click cases paint 11; the other actions ignore it.
    void perform(Action action)
    {
        m_map->choosePaletteEntry(QStringLiteral("11"));
        switch (action) {
        case Action::Cut:
            selectByMouse(2, 2, 3, 3);
            m_map->key(Qt::Key_X, Qt::ControlModifier);
            // Cut copies before it clears: the clipboard gets the 2 × 2 block in grid form, each
            // code with a trailing comma and each row ending in a newline, and the cells become
            // 01.
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("24,24,\n24,01,\n"));
            break;
        case Action::Delete:
            selectByKeys(2, 2, 3, 3);
            m_map->key(Qt::Key_Delete);
            break;
        case Action::PasteAtCursor:
            setClipboard(QStringLiteral("11,12,\n13,14,\n"));
            moveCursorTo(1, 1);
            m_map->key(Qt::Key_V, Qt::ControlModifier);
            break;
        case Action::PasteByClick: // cut at the field's right edge
            // CRLF line ends and a row without a trailing comma are accepted. Laid at column 7,
            // the field's last column, only the block's first column fits, so 12 and 14 are
            // dropped.
            setClipboard(QStringLiteral("11,12,\r\n13,14\r\n"));
            m_map->chooseTool(QStringLiteral("SelectTool"));
            m_map->window().findChild<QAction*>(QStringLiteral("PasteCells"))->trigger();
            m_map->moveMouse(3, 7);
            QVERIFY(m_map->view().pastePreviewShown());
            m_map->click(3, 7);
            break;
        case Action::MoveByDrag:
            selectByMouse(2, 2, 2, 3);
            // Dragging the selection from (2, 2) to (1, 5) shifts it up one row and right three
            // columns: the 24s land on (1, 5) and (1, 6), and the source cells become 01.
            m_map->drag(2, 2, 1, 5);
            break;
        case Action::CopyByDrag:
            selectByMouse(2, 2, 2, 3);
            // Ctrl+drag from (2, 3) to (1, 6) is the same shift as the move, but leaves the source
            // cells as they were.
            dragWith(Qt::ControlModifier, 2, 3, 1, 6);
            break;
        case Action::MirrorByKey: // walls keep their shadows on their sides
            selectByKeys(1, 0, 1, 7);
            m_map->key(Qt::Key_X);
            break;
        case Action::MirrorByToolbar:
            // A single column, rows 1 to 3: mirroring top to bottom swaps (1, 2) and (3, 2), the
            // only pair with different codes.
            selectByMouse(1, 2, 3, 2);
            m_map->window().findChild<QAction*>(QStringLiteral("MirrorTopBottom"))->trigger();
            break;
        case Action::ReplaceInSelection:
            selectByMouse(1, 1, 2, 3);
            replace(1, 11);
            QCOMPARE(passingStatus(), QStringLiteral("Заменено 4 клетки"));
            break;
        case Action::ReplaceInField:
            // No selection here, so the replacement runs over the whole field, which holds three
            // 24s.
            replace(24, 11);
            QCOMPARE(passingStatus(), QStringLiteral("Заменено 3 клетки"));
            break;
        case Action::Line:
            m_map->key(Qt::Key_L);
            m_map->drag(1, 1, 3, 3);
            break;
        case Action::Outline:
            m_map->key(Qt::Key_O);
            // The corners are given bottom right to top left; the frame is the same 3 × 3 ring of
            // 8 cells either way.
            m_map->drag(3, 3, 1, 1);
            break;
        case Action::ShiftClickLine:
            // Shift+click draws a line from the last painted cell. eachEditIsOneUndoStep paints
            // (1, 1) before it compares the before text, so only (2, 2), (3, 3) and (4, 4) belong
            // to this edit.
            QTest::mouseClick(&m_map->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                              m_map->centreOf(4, 4));
            break;
        }
    }

private slots:
    // Each test gets a new window on the small field with the cell cursor on the map, and cleanup
    // destroys it, so no selection, tool or undo history carries over.
    void init() { m_map = MapFixture::focusedOn(kRows, kBefore, kAfter); }
    void cleanup() { m_map.reset(); }

    void eachEditIsOneUndoStep_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("edited");
        QTest::addColumn<bool>("undoInTextArea");
        // The field once eachEditIsOneUndoStep's first click has painted 11 at (1, 1), the
        // starting point of the Shift+click line.
        const QStringList shiftClickBefore = withCells(kRows, {{1, 1, "11"}});
        const struct {
            const char* name;
            Action action;
            QStringList before;
            QStringList edited;
        } cases[] = {
            {"cut", Action::Cut, kRows,
             withCells(kRows, {{2, 2, "01"}, {2, 3, "01"}, {3, 2, "01"}})},
            {"delete", Action::Delete, kRows,
             withCells(kRows, {{2, 2, "01"}, {2, 3, "01"}, {3, 2, "01"}})},
            {"paste at the cursor", Action::PasteAtCursor, kRows,
             withCells(kRows, {{1, 1, "11"}, {1, 2, "12"}, {2, 1, "13"}, {2, 2, "14"}})},
            {"paste by click, cut at the edge", Action::PasteByClick, kRows,
             withCells(kRows, {{3, 7, "11"}, {4, 7, "13"}})},
            {"move by drag", Action::MoveByDrag, kRows,
             withCells(kRows, {{2, 2, "01"}, {2, 3, "01"}, {1, 5, "24"}, {1, 6, "24"}})},
            {"copy by Ctrl+drag", Action::CopyByDrag, kRows,
             withCells(kRows, {{1, 5, "24"}, {1, 6, "24"}})},
            {"X on a row between walls", Action::MirrorByKey, kRows,
             withCells(kRows, {{1, 3, "11"}, {1, 4, "01"}})},
            {"Y from the toolbar", Action::MirrorByToolbar, kRows,
             withCells(kRows, {{1, 2, "24"}, {3, 2, "01"}})},
            {"replace in the selection", Action::ReplaceInSelection, kRows,
             withCells(kRows, {{1, 1, "11"}, {1, 2, "11"}, {1, 3, "11"}, {2, 1, "11"}})},
            {"replace in the field", Action::ReplaceInField, kRows,
             withCells(kRows, {{2, 2, "11"}, {2, 3, "11"}, {3, 2, "11"}})},
            {"line", Action::Line, kRows,
             withCells(kRows, {{1, 1, "11"}, {2, 2, "11"}, {3, 3, "11"}})},
            {"outline", Action::Outline, kRows,
             withCells(kRows, {{1, 1, "11"},
                               {1, 2, "11"},
                               {1, 3, "11"},
                               {2, 1, "11"},
                               {2, 3, "11"},
                               {3, 1, "11"},
                               {3, 2, "11"},
                               {3, 3, "11"}})},
            {"Shift+click line", Action::ShiftClickLine, shiftClickBefore,
             withCells(shiftClickBefore, {{2, 2, "11"}, {3, 3, "11"}, {4, 4, "11"}})},
        };
        // Each edit is run twice, undone once in the map and once in the text area, to show both
        // windows share one undo stack: 13 actions give 26 rows.
        for (const auto& row : cases) {
            for (const bool inText : {false, true}) {
                QTest::addRow("%s, undone in the %s", row.name, inText ? "text area" : "map")
                    << row.action << row.before << row.edited << inText;
            }
        }
    }
    void eachEditIsOneUndoStep()
    {
        QFETCH(Action, action);
        QFETCH(QStringList, before);
        QFETCH(QStringList, edited);
        QFETCH(bool, undoInTextArea);
        // The first click is made before the before text is checked, so that undo must revert only
        // the Shift+click line, not this click too.
        if (action == Action::ShiftClickLine) {
            m_map->choosePaletteEntry(QStringLiteral("11"));
            m_map->click(1, 1);
        }
        QCOMPARE(m_map->editor().text(), textOf(before));
        perform(action);
        QCOMPARE(m_map->editor().text(), textOf(edited));

        // Undo and redo go to the map view or to the text area's widget, by the row's flag; both
        // must restore the same text.
        QWidget* undoer = undoInTextArea ? static_cast<QWidget*>(&m_map->editor().memo())
                                         : static_cast<QWidget*>(&m_map->view());
        undoer->setFocus();
        QTest::keyClick(undoer, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), textOf(before));
        // Ctrl+Shift+Z redoes, bringing back exactly the edited text: one undo step covers the
        // whole edit, no more and no less.
        QTest::keyClick(undoer, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_map->editor().text(), textOf(edited));
    }

    void selecting_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QPoint>("cursor"); // column, row
        // Each list entry is one int, modifiers ORed into the key code, decoded in selecting by
        // QKeyCombination::fromCombined.
        const int shift = static_cast<int>(Qt::ShiftModifier);
        const int control = static_cast<int>(Qt::ControlModifier);
        // Down moves the cursor to (row 1, column 0); three Shift+Right and two Shift+Down stretch
        // the selection to columns 0 to 3 and rows 1 to 3. The status gives width × height, so 4 ×
        // 3, and the cursor ends at column 3, row 3.
        QTest::newRow("Shift+arrows from the cursor")
            << QList<int>{Qt::Key_Down,          shift | Qt::Key_Right, shift | Qt::Key_Right,
                          shift | Qt::Key_Right, shift | Qt::Key_Down,  shift | Qt::Key_Down}
            << QStringLiteral("Выделено 4 × 3") << QPoint(3, 3);
        // The cursor moves to (1, 2) without Shift, which makes that cell the anchor; Shift+Left
        // twice and Shift+Up go past it to (0, 0), so the selection spans columns 0 to 2 and rows
        // 0 to 1: 3 × 2.
        QTest::newRow("Shift+arrows back past the anchor")
            << QList<int>{Qt::Key_Down,         Qt::Key_Right,        Qt::Key_Right,
                          shift | Qt::Key_Left, shift | Qt::Key_Left, shift | Qt::Key_Up}
            << QStringLiteral("Выделено 3 × 2") << QPoint(0, 0);
        // From column 1, Shift+End reaches column 7, the last, and Shift+Page Down reaches row 5,
        // the last: columns 1 to 7 and rows 0 to 5 give 7 × 6 on the 8 × 6 field.
        QTest::newRow("Shift+End and Shift+Page Down")
            << QList<int>{Qt::Key_Right, shift | Qt::Key_End, shift | Qt::Key_PageDown}
            << QStringLiteral("Выделено 7 × 6") << QPoint(7, 5);
        QTest::newRow("Shift+Home") << QList<int>{Qt::Key_End, shift | Qt::Key_Home}
                                    << QStringLiteral("Выделено 8 × 1") << QPoint(0, 0);
        QTest::newRow("Ctrl+A") << QList<int>{control | Qt::Key_A}
                                << QStringLiteral("Выделено 8 × 6") << QPoint(0, 0);
        // Esc clears the selection and the window stays open, which selecting checks after every
        // row.
        QTest::newRow("Esc clears")
            << QList<int>{control | Qt::Key_A, Qt::Key_Escape} << QString() << QPoint(0, 0);
        // Ctrl+Shift+A clears the selection but leaves the cursor on row 1, where Shift+Down put
        // it.
        QTest::newRow("Ctrl+Shift+A clears")
            << QList<int>{shift | Qt::Key_Down, control | shift | Qt::Key_A} << QString()
            << QPoint(0, 1);
    }
    void selecting()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, status);
        QFETCH(QPoint, cursor);
        for (const int key : keys) {
            const QKeyCombination combination = QKeyCombination::fromCombined(key);
            m_map->key(combination.key(), combination.keyboardModifiers());
        }
        QCOMPARE(selectionStatus(), status);
        // An empty expected status stands for no selection at all, so the two checks must agree.
        QCOMPARE(m_map->view().selection().area().has_value(), !status.isEmpty());
        QCOMPARE(m_map->view().cellCursor(),
                 (level::CellPosition{static_cast<std::size_t>(cursor.y()),
                                      static_cast<std::size_t>(cursor.x())}));
        QVERIFY(m_map->window().isVisible());
        // Selecting never edits: the text stays as the field was loaded.
        QCOMPARE(m_map->editor().text(), textOf(kRows));
    }

    void dragSelectsAndIsOutlined()
    {
        m_map->key(Qt::Key_S);
        QCOMPARE(m_map->view().tool().name, QStringLiteral("SelectTool"));
        // The colour of a cell inside the coming selection, taken before it is selected.
        const QRgb inside = m_map->shownColour(2, 5);
        // Dragging from (3, 3) to (1, 5) gives rows 1 to 3 and columns 3 to 5, the area below with
        // its top-left corner first as (row, column).
        m_map->drag(3, 3, 1, 5);
        QCOMPARE(selectionStatus(), QStringLiteral("Выделено 3 × 3"));
        const level::CellArea expected{{1, 3}, {3, 5}};
        QCOMPARE(m_map->view().selection().area(), std::optional(expected));
        // The frame runs along the selection's edge, not through the cells inside it.
        const QRect frame = m_map->view().geometryNow().rectOf(QRect(3, 1, 3, 3));
        const QImage shown = m_map->viewport().grab().toImage();
        bool framed = false;
        // Looks for the frame colour anywhere down the left pixel column of the selection's
        // rectangle.
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            framed = framed || shown.pixel(frame.left(), y) == qRgb(0x00, 0x50, 0xC0);
        }
        QVERIFY(framed);
        // A cell well inside the selection is compared with the colour taken before the drag, so
        // the selection is not drawn as a fill over the cells.
        QCOMPARE(shown.pixel(m_map->centreOf(2, 4)), inside);
    }

    void clickInsideTheSelectionSelectsTheCell()
    {
        // With the select tool, a click inside an existing selection narrows it to the clicked
        // cell; it neither moves the block nor changes the text.
        selectByMouse(1, 1, 3, 3);
        m_map->click(2, 2);
        const level::CellArea cell{{2, 2}, {2, 2}};
        QCOMPARE(m_map->view().selection().area(), std::optional(cell));
        QCOMPARE(m_map->editor().text(), textOf(kRows));
    }

    void copyPutsGridRowsOnTheClipboard()
    {
        setClipboard(QString());
        selectByKeys(2, 1, 3, 4);
        m_map->key(Qt::Key_C, Qt::ControlModifier);
        // Rows 2 to 3 and columns 1 to 4 are copied in grid form: each code followed by a comma,
        // each row by a newline.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("01,24,24,01,\n01,24,01,49,\n"));
        QCOMPARE(m_map->editor().text(), textOf(kRows));
    }

    void pastedCellsStaySelected()
    {
        // A space after a comma is accepted, and rows may differ in length. Pasted at (4, 6) on an
        // 8-column field, only columns 6 and 7 fit, so 15 is dropped and the laid block, 2 × 2, is
        // what stays selected.
        setClipboard(QStringLiteral("11, 12\n13,14,15\n"));
        moveCursorTo(4, 6);
        m_map->key(Qt::Key_V, Qt::ControlModifier);
        const level::CellArea pasted{{4, 6}, {5, 7}};
        QCOMPARE(m_map->view().selection().area(), std::optional(pasted));
        QCOMPARE(selectionStatus(), QStringLiteral("Выделено 2 × 2"));
    }

    void pasteRefusedSaysWhy()
    {
        // xx is no code, so the paste is refused with a reason in the passing status; the paste
        // preview then refuses too and shows nothing.
        setClipboard(QStringLiteral("02,xx,\n"));
        moveCursorTo(1, 1);
        m_map->key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!passingStatus().isEmpty());
        QCOMPARE(m_map->editor().text(), textOf(kRows));
        m_map->window().findChild<QAction*>(QStringLiteral("PasteCells"))->trigger();
        QVERIFY(!m_map->view().pastePreviewShown());
    }

    void escDropsThePastePreview()
    {
        setClipboard(QStringLiteral("11,12,\n"));
        m_map->chooseTool(QStringLiteral("SelectTool"));
        // The cell's colour before the preview shows the pasted 11 over it.
        const QRgb before = m_map->shownColour(2, 2);
        m_map->window().findChild<QAction*>(QStringLiteral("PasteCells"))->trigger();
        m_map->moveMouse(2, 2);
        QVERIFY(m_map->shownColour(2, 2) != before);
        m_map->key(Qt::Key_Escape);
        QVERIFY(!m_map->view().pastePreviewShown());
        QCOMPARE(m_map->shownColour(2, 2), before);
        // After Esc, a click with the select tool only selects: nothing is pasted and the window
        // stays open.
        m_map->click(2, 2);
        QCOMPARE(m_map->editor().text(), textOf(kRows));
        QVERIFY(m_map->window().isVisible());
    }

    // Keyboard only: the preview laid at the cell cursor with Enter.
    void pastePreviewLaidByEnter()
    {
        setClipboard(QStringLiteral("11,\n"));
        moveCursorTo(1, 2);
        m_map->window().findChild<QAction*>(QStringLiteral("PasteCells"))->trigger();
        m_map->view().setFocus();
        m_map->key(Qt::Key_Return);
        QCOMPARE(m_map->editor().text(), textOf(withCells(kRows, {{1, 2, "11"}})));
    }

    // The paste is a tool of one use: once its block is laid or dropped, the tool chosen
    // comes back, or the one chosen while the block followed the mouse.
    void pasteGivesBackTheToolChosen_data()
    {
        QTest::addColumn<bool>("laid");
        QTest::addColumn<bool>("choseMeanwhile");
        QTest::newRow("laid by a click") << true << false;
        QTest::newRow("dropped by Esc") << false << false;
        // Pressing L while the block follows the mouse chooses the line tool without dropping the
        // block, and that tool is the one given back.
        QTest::newRow("another tool chosen, then laid") << true << true;
    }
    void pasteGivesBackTheToolChosen()
    {
        QFETCH(bool, laid);
        QFETCH(bool, choseMeanwhile);
        // Palette code 12 tells the lines painted after the paste apart from the pasted 11.
        m_map->choosePaletteEntry(QStringLiteral("12"));
        setClipboard(QStringLiteral("11,\n"));
        m_map->chooseTool(QStringLiteral("SelectTool"));
        m_map->window().findChild<QAction*>(QStringLiteral("PasteCells"))->trigger();
        QVERIFY(m_map->view().pastePreviewShown());
        QCOMPARE(m_map->view().tool().name, QStringLiteral("SelectTool"));
        if (choseMeanwhile) {
            m_map->key(Qt::Key_L);
            QVERIFY(m_map->view().pastePreviewShown());
        }
        const QString chosen =
            choseMeanwhile ? QStringLiteral("LineTool") : QStringLiteral("SelectTool");
        QCOMPARE(m_map->view().tool().name, chosen);
        QVERIFY(m_map->window().findChild<QAction*>(chosen)->isChecked());
        if (laid) {
            m_map->click(4, 5);
        } else {
            m_map->key(Qt::Key_Escape);
        }
        QVERIFY(!m_map->view().pastePreviewShown());
        const QStringList pasted = laid ? withCells(kRows, {{4, 5, "11"}}) : kRows;
        QCOMPARE(m_map->editor().text(), textOf(pasted));

        // The same drag then either paints a line of 12 with the line tool or selects three cells
        // with the select tool, which shows which tool came back.
        m_map->drag(4, 1, 4, 3);
        if (choseMeanwhile) {
            QCOMPARE(m_map->editor().text(),
                     textOf(withCells(pasted, {{4, 1, "12"}, {4, 2, "12"}, {4, 3, "12"}})));
        } else {
            QCOMPARE(selectionStatus(), QStringLiteral("Выделено 3 × 1"));
            QCOMPARE(m_map->editor().text(), textOf(pasted));
        }
    }

    // The map has always taken a Ctrl key with Shift added as the Ctrl key.
    void controlKeysWithShiftAdded()
    {
        setClipboard(QString());
        selectByKeys(2, 2, 2, 3);
        // Ctrl+Shift+C copies as Ctrl+C does. The checks below need Ctrl+Shift+Y to act as Ctrl+Y,
        // that is as redo: the delete comes back after Ctrl+Z undid it.
        m_map->key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("24,24,\n"));
        m_map->key(Qt::Key_Delete);
        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        m_map->key(Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_map->editor().text(), textOf(withCells(kRows, {{2, 2, "01"}, {2, 3, "01"}})));
    }

    void mirrorKeepsMeanings_data()
    {
        QTest::addColumn<QStringList>("field");
        // An empty QRect means no selection, so the key mirrors the whole field.
        QTest::addColumn<QRect>("area"); // cells: columns x, rows y; empty for none
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("mirrored");
        const QStringList walls = withCells(kRows, {{1, 1, "02"}, {1, 2, "04"}});
        // Columns 1 to 3 of row 1. Mirroring alone would leave 04 at (1, 2) and put 02 at (1, 3);
        // the expected row has 02 and 04 trading places, as the row name says of the two codes.
        QTest::newRow("X swaps the right and left shadows")
            << walls << QRect(1, 1, 3, 1) << int(Qt::Key_X)
            << withCells(walls, {{1, 1, "01"}, {1, 2, "02"}, {1, 3, "04"}});
        const QStringList upDown = withCells(kRows, {{1, 1, "03"}, {2, 1, "05"}});
        QTest::newRow("Y swaps the down and up shadows")
            << upDown << QRect(1, 1, 1, 3) << int(Qt::Key_Y)
            << withCells(upDown, {{1, 1, "01"}, {2, 1, "03"}, {3, 1, "05"}});
        const QStringList stone =
            withCells(kRows, {{1, 1, "07"}, {1, 2, "08"}, {2, 1, "09"}, {2, 2, "10"}});
        // The 2 × 2 block of 07 08 / 09 10 moves one column to the right and keeps its layout,
        // rather than reversing within the block; (2, 1) takes the 24 from (2, 3).
        QTest::newRow("X keeps the big stone whole") << stone << QRect(1, 1, 3, 2) << int(Qt::Key_X)
                                                     << withCells(stone, {{1, 1, "01"},
                                                                          {1, 2, "07"},
                                                                          {1, 3, "08"},
                                                                          {2, 1, "24"},
                                                                          {2, 2, "09"},
                                                                          {2, 3, "10"}});
        const QStringList puddle =
            withCells(kRows, {{1, 5, "16"}, {1, 6, "17"}, {2, 5, "18"}, {2, 6, "19"}});
        QTest::newRow("Y keeps the big puddle whole")
            << puddle << QRect(5, 1, 2, 3) << int(Qt::Key_Y)
            << withCells(puddle, {{1, 5, "01"},
                                  {1, 6, "01"},
                                  {2, 5, "16"},
                                  {2, 6, "17"},
                                  {3, 5, "18"},
                                  {3, 6, "19"}});
        const QStringList bug = withCells(kRows, {{1, 4, "49"}, {3, 4, "01"}});
        QTest::newRow("Y turns the big bug and keeps its corner on top")
            << bug << QRect(4, 1, 3, 4) << int(Qt::Key_Y)
            << withCells(bug, {{1, 4, "01"}, {2, 4, "69"}});
        const QStringList small = {QStringLiteral("02,01,11,04,"),
                                   QStringLiteral("02,05,01,04,999")};
        // The trailing 999 after the last row stays where it is; only the cells are mirrored, and
        // the edge codes 02 and 04 stay on their sides.
        QTest::newRow("nothing selected: the whole field")
            << small << QRect() << int(Qt::Key_X)
            << QStringList{QStringLiteral("02,11,01,04,"), QStringLiteral("02,01,05,04,999")};
    }
    void mirrorKeepsMeanings()
    {
        QFETCH(QStringList, field);
        QFETCH(QRect, area);
        QFETCH(int, key);
        QFETCH(QStringList, mirrored);
        // Replaces the fixture's field with the row's own while keeping the text before and after
        // the grid.
        m_map->setGrid(field, kBefore, kAfter);
        if (!area.isEmpty()) {
            // QRect's bottom and right are inclusive (top + height - 1), which matches
            // selectByKeys' inclusive bounds: QRect(1, 1, 3, 1) selects columns 1 to 3 of row 1.
            selectByKeys(area.top(), area.left(), area.bottom(), area.right());
        }
        m_map->key(static_cast<Qt::Key>(key));
        QCOMPARE(m_map->editor().text(), textOf(mirrored));
        // Mirroring twice must give back the field exactly, for every row, including the cases
        // where codes are changed or blocks kept whole.
        m_map->key(static_cast<Qt::Key>(key));
        QCOMPARE(m_map->editor().text(), textOf(field));
    }

    void mirrorRefusedSaysWhy()
    {
        // Rows of different lengths: mirroring is refused with a reason, and the text is left as
        // it was.
        const QStringList ragged = {QStringLiteral("02,02,02,"), QStringLiteral("02,01,"),
                                    QStringLiteral("02,02,04,999")};
        m_map->setGrid(ragged, kBefore, kAfter);
        m_map->key(Qt::Key_X);
        QVERIFY(!passingStatus().isEmpty());
        QCOMPARE(m_map->editor().text(), textOf(ragged));
    }

    void replaceStartsFromTheCursorsCodeAndThePalettes()
    {
        m_map->choosePaletteEntry(QStringLiteral("11"));
        // The cell under the cursor holds 24, so the dialog's from box starts at 24, and its to
        // box at the palette's 11.
        m_map->moveCursorTo(2, 2);
        m_map->key(Qt::Key_H, Qt::ControlModifier);
        QDialog* dialog = replaceDialog();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("ReplaceFrom"))->value(), 24);
        QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("ReplaceTo"))->value(), 11);
        // Enter accepts the dialog as the replace button would: with no selection, every 24 in the
        // field becomes 11.
        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(m_map->editor().text(),
                 textOf(withCells(kRows, {{2, 2, "11"}, {2, 3, "11"}, {3, 2, "11"}})));
    }

    void replaceCancelledChangesNothing()
    {
        replace(24, 11, QStringLiteral("CancelButton"));
        QCOMPARE(m_map->editor().text(), textOf(kRows));
        // After the dialog is cancelled, the command that opens it is still in the window.
        QVERIFY(m_map->window().findChild<QAction*>(QStringLiteral("ReplaceCode")) != nullptr);
    }

    void toolsAndCommandsShowTheirKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        // Tools show their one-letter key in parentheses in the tooltip; commands show their
        // shortcut.
        const char* const rows[][2] = {
            {"SelectTool", "(S)"},
            {"LineTool", "(L)"},
            {"OutlineTool", "(O)"},
            {"SelectAll", "Ctrl+A"},
            {"ClearSelection", "Ctrl+Shift+A"},
            {"CopyCells", "Ctrl+C"},
            {"CutCells", "Ctrl+X"},
            {"PasteCells", "Ctrl+V"},
            {"DeleteCells", "Delete"},
            {"MirrorLeftRight", "(X)"},
            {"MirrorTopBottom", "(Y)"},
            {"ReplaceCode", "Ctrl+H"},
        };
        for (const auto& row : rows) {
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
        }
    }
    void toolsAndCommandsShowTheirKeys()
    {
        QFETCH(QString, action);
        QFETCH(QString, key);
        const QAction* found = m_map->window().findChild<QAction*>(action);
        QVERIFY(found != nullptr);
        // The tooltip only has to contain the key text; on failure the whole tooltip is printed.
        QVERIFY2(found->toolTip().contains(key), qPrintable(found->toolTip()));
    }
};

QTEST_MAIN(MapRegionsTest)
#include "map_regions_test.moc"
