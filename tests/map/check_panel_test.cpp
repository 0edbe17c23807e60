// The level check's panel in the map window as the designer reads it: the findings of the
// grid with their kind, text and place, the summary, a finding's cell one click or Enter
// away, the list following the text and the size settings without losing its selection,
// and the cells of findings marked on the map.
#include "level/check/check_messages.h"
#include "tests/map/map_fixture.h"
#include "window/map/check_list_model.h"
#include "window/map/check_panel.h"

#include <QDockWidget>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <random>

namespace {

constexpr int kWidth = 60; // the smallest field the settings allow
// The field's rows, the frame included.
constexpr int kHeight = 34;

// The wall at (row, column) of the frame of a field of height rows, its shadow by the rule:
// on the free cells inside, none in the two corners whose neighbours are all walls.
QString frameWall(int row, int column, int height)
{
    const bool top = row == 0;
    const bool bottom = row + 1 == height;
    // Worked example for height 34: (0, 59) and (33, 0) give "06", (0, 5) gives "03", (33, 5)
    // gives "05", and (0, 0) falls through to "02".
    if ((top && column + 1 == kWidth) || (bottom && column == 0)) {
        return QStringLiteral("06");
    }
    if (top && column > 0) {
        return QStringLiteral("03");
    }
    if (bottom) {
        return QStringLiteral("05");
    }
    return column == 0 ? QStringLiteral("02") : QStringLiteral("04");
}

// A field the check finds nothing in, that the join takes: walls around, the big bug at (1, 1) with
// free space for its 3 x 3 square, five burrows from (1, 10) on.
QStringList soundField(int height = kHeight)
{
    // Builds the field as text rows. Every cell is two digits and a comma, so a cell starts at
    // character column * 3 of its row; typeOver and the cursor checks rely on this.
    QStringList rows;
    for (int row = 0; row < height; ++row) {
        QString line;
        for (int column = 0; column < kWidth; ++column) {
            // The border cells form the frame; every inside cell starts as "01" unless overwritten
            // below.
            const bool wall = row == 0 || column == 0 || row + 1 == height || column + 1 == kWidth;
            QString code = wall ? frameWall(row, column, height) : QStringLiteral("01");
            // frameWall gives the last cell "05", and this replaces it with "04".
            if (row + 1 == height && column + 1 == kWidth) {
                code = QStringLiteral("04"); // the join looks for ",04,999" at the end
            } else if (row == 1 && column == 1) {
                // The big bug is code 49 at (1, 1). Cells (1..3, 1..3) stay free, which the
                // field's comment calls its 3 x 3 square.
                code = QStringLiteral("49");
            } else if (row == 1 && column >= 10 && column < 15) {
                // Columns 10 to 14 of row 1 hold the five burrows, code 30; clearing one leaves
                // four.
                code = QStringLiteral("30");
            }
            line += code + QLatin1Char(',');
        }
        // The last row gets 999 after its trailing comma, so it ends in ",04,999".
        rows.append(row + 1 == height ? line + QStringLiteral("999") : line);
    }
    return rows;
}

QString fromCore(const std::string& text)
{
    // The core's messages are std::string; fromStdString reads them as UTF-8, so they compare
    // equal to the panel's texts.
    return QString::fromStdString(text);
}

// The colour sampled just inside the top-left corner of a cell that has an error finding.
constexpr QRgb kErrorMark = 0xFFD00000;

} // namespace

// Each test slot gets a fresh MapFixture from init. The helpers reach the panel, its list and its
// labels through the fixture's window.
class CheckPanelTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MapFixture> m_map;

    // Found by type among the window's children and used without a null check, so the fixture must
    // create the panel.
    CheckPanel& panel() { return *m_map->window().findChild<CheckPanel*>(); }
    QTreeView& list() { return panel().list(); }
    // Both labels are looked up by object name: CheckSummary for the counts, CheckDetail for the
    // selected finding's full text.
    QString summary() { return panel().findChild<QLabel*>(QStringLiteral("CheckSummary"))->text(); }
    QString detail() { return panel().findChild<QLabel*>(QStringLiteral("CheckDetail"))->text(); }
    QString cellText(int row, int column)
    {
        return list().model()->index(row, column).data().toString();
    }
    // The list's row that shows text, -1 where none does.
    int rowOf(const QString& text)
    {
        // A linear search over the text column; when the same text appears twice, the first row
        // wins.
        for (int row = 0; row < list().model()->rowCount(); ++row) {
            if (cellText(row, CheckListModel::TextColumn) == text) {
                return row;
            }
        }
        return -1;
    }
    // The grid put into the text area and the panel given the time to follow.
    void setGrid(const QStringList& rows, int width = kWidth, int height = kHeight)
    {
        // Sizes are set before the grid, so the check measures the grid against these sizes.
        m_map->editor().setSizes(width, height);
        m_map->setGrid(rows);
        settle();
    }
    void settle()
    {
        // Two passes let events posted while handling the first pass be handled too, before the
        // test reads the panel.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Selects the cell's digits in the text area and types digits over them.
    void typeOver(int row, int column, const QString& digits)
    {
        QPlainTextEdit& memo = m_map->editor().memo();
        QTextCursor cursor(memo.document()->findBlockByNumber(row));
        // Moves to the cell's first digit and selects two characters. For (4, 4), characters 12
        // and 13 of the fifth line are replaced by the typed digits.
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, column * 3);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 2);
        memo.setTextCursor(cursor);
        memo.setFocus();
        QTest::keyClicks(&memo, digits);
        settle();
    }
    QRgb cornerColour(int row, int column)
    {
        // Pending paints are processed first so the grab shows the current marks; the pixel one
        // step inside the corner lies within the cell.
        QApplication::processEvents();
        const QRect cell = m_map->view().geometryNow().rectOf(
            {static_cast<std::size_t>(row), static_cast<std::size_t>(column)});
        return m_map->viewport().grab().toImage().pixel(cell.topLeft() + QPoint(1, 1));
    }
    QString selectedText()
    {
        const QModelIndexList rows = list().selectionModel()->selectedRows();
        // Empty when zero rows, or more than one, are selected.
        return rows.size() == 1 ? rows.first().data().toString() : QString();
    }

private slots:
    void init() { m_map = std::make_unique<MapFixture>(); }
    void cleanup() { m_map.reset(); }

    void showsTheFindingsWithTheirKindAndPlace_data()
    {
        // Each row changes one cell, or one row, of the sound field and expects exactly one
        // finding. The icon is carried as an int StandardPixmap.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("icon");

        const QStringList sound = soundField();
        // Places are shown from 1: the cell (4, 4) is listed as row "5", column "5".
        QTest::newRow("a code the game makes")
            << withCell(sound, 4, 4, QStringLiteral("35")) << QStringLiteral("1 ошибка")
            << fromCore(level::check_messages::codeTheGameMakes(35)) << QStringLiteral("5")
            << QStringLiteral("5") << int(QStyle::SP_MessageBoxCritical);
        QTest::newRow("a code without meaning")
            << withCell(sound, 4, 6, QStringLiteral("55")) << QStringLiteral("1 предупреждение")
            << fromCore(level::check_messages::codeWithoutMeaning(55)) << QStringLiteral("5")
            << QStringLiteral("7") << int(QStyle::SP_MessageBoxWarning);
        // Clearing the last burrow at (1, 14) leaves four. The note belongs to the whole field and
        // so has no place.
        QTest::newRow("four burrows")
            << withCell(sound, 1, 14, QStringLiteral("01")) << QStringLiteral("1 замечание")
            << fromCore(level::check_messages::fewBurrows(4)) << QString() << QString()
            << int(QStyle::SP_MessageBoxInformation);
        QTest::newRow("no big bug, its cell free")
            << withCell(sound, 1, 1, QStringLiteral("01")) << QStringLiteral("1 ошибка")
            << fromCore(level::check_messages::noBigBug()) << QString() << QString()
            << int(QStyle::SP_MessageBoxCritical);
        // Removing the first three characters drops one cell from row 2, leaving 59 of 60. The
        // finding names row "3" with no column.
        QStringList shortRow = sound;
        shortRow[2].remove(0, 3);
        QTest::newRow("a row that lost a cell")
            << shortRow << QStringLiteral("1 ошибка")
            << fromCore(level::check_messages::rowOfOtherWidth(3, kWidth - 1, kWidth))
            << QStringLiteral("3") << QString() << int(QStyle::SP_MessageBoxCritical);
    }
    void showsTheFindingsWithTheirKindAndPlace()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, summary);
        QFETCH(QString, text);
        QFETCH(QString, row);
        QFETCH(QString, column);
        QFETCH(int, icon);

        setGrid(rows);
        QCOMPARE(this->summary(), summary);
        // The cells are compared against the expected text, row, column and icon.
        QCOMPARE(list().model()->rowCount(), 1);
        QCOMPARE(cellText(0, CheckListModel::TextColumn), text);
        QCOMPARE(cellText(0, CheckListModel::RowColumn), row);
        QCOMPARE(cellText(0, CheckListModel::CellColumn), column);
        // Cut to the column, the text is whole in its tooltip, a paragraph that wraps.
        const QString tip =
            list().model()->index(0, CheckListModel::TextColumn).data(Qt::ToolTipRole).toString();
        // The tooltip is rich text so it wraps, and its plain text is the whole finding.
        QVERIFY(Qt::mightBeRichText(tip));
        QCOMPARE(QTextDocumentFragment::fromHtml(tip).toPlainText(), text);
        // The icon in column 0 is compared as a 16-pixel image with the style's standard critical,
        // warning or information icon.
        const auto shownIcon =
            list().model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16);
        const QIcon expected =
            QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon));
        QCOMPARE(shownIcon.toImage(), expected.pixmap(16).toImage());
    }

    void soundLevelAndNoGrid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::newRow("sound level")
            << soundField().join(QLatin1Char('\n')) << QStringLiteral("Замечаний нет");
        QTest::newRow("no grid") << QStringLiteral("urr=array (2,2,2,999)")
                                 << QStringLiteral("Нет уровня в виде сетки");
        QTest::newRow("empty text") << QString() << QStringLiteral("Нет уровня в виде сетки");
    }
    void soundLevelAndNoGrid()
    {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        // A finding is set up first, so each row also shows that replacing the text clears the
        // list.
        setGrid(withCell(soundField(), 4, 4, QStringLiteral("35")));
        m_map->editor().setText(text);
        // QTRY_COMPARE polls, because the panel follows text changes through events rather than at
        // once.
        QTRY_COMPARE(this->summary(), summary);
        QCOMPARE(list().model()->rowCount(), 0);
    }

    void aFindingLeadsToItsCell_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        for (const bool byEnter : {false, true}) {
            const char* how = byEnter ? "Enter" : "click";
            // Each way of choosing, click and Enter, is tried on a 6-row field where the cell is
            // near, and on a 150-row field where row 140 starts outside both views, so both must
            // scroll.
            QTest::addRow("%s, near", how) << byEnter << 6 << 3 << 5;
            QTest::addRow("%s, out of sight", how) << byEnter << 150 << 140 << 55;
        }
    }
    void aFindingLeadsToItsCell()
    {
        QFETCH(bool, byEnter);
        QFETCH(int, height);
        QFETCH(int, row);
        QFETCH(int, column);

        setGrid(withCell(soundField(height), row, column, QStringLiteral("35")), kWidth, height);
        // Found by text rather than assumed to be row 0.
        const int found = rowOf(fromCore(level::check_messages::codeTheGameMakes(35)));
        QVERIFY(found >= 0);
        const QModelIndex index = list().model()->index(found, CheckListModel::TextColumn);
        if (byEnter) {
            list().setFocus();
            list().setCurrentIndex(index);
            QTest::keyClick(&list(), Qt::Key_Return);
        } else {
            // Scrolled into view first, so the click lands on the row's visible rectangle.
            list().scrollTo(index);
            QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier,
                              list().visualRect(index).center());
        }

        const level::CellPosition cell{static_cast<std::size_t>(row),
                                       static_cast<std::size_t>(column)};
        // The map cursor lands on the cell and the whole cell is inside the viewport.
        QCOMPARE(m_map->view().cellCursor(), cell);
        QVERIFY(m_map->viewport().rect().contains(m_map->view().geometryNow().rectOf(cell)));
        QPlainTextEdit& memo = m_map->editor().memo();
        const QTextCursor cursor = memo.textCursor();
        // The text cursor sits at the cell's first digit, column * 3 into its line, and that
        // position is visible.
        QCOMPARE(cursor.blockNumber(), row);
        QCOMPARE(cursor.positionInBlock(), column * 3);
        QVERIFY(memo.viewport()->rect().contains(memo.cursorRect()));
    }

    // A finding of a whole row leads to the row's first cell.
    void aRowFindingLeadsToTheRowsFirstCell()
    {
        QStringList rows = soundField();
        // Row 4 loses its first cell, so the only finding is that row's width.
        rows[4].remove(0, 3);
        setGrid(rows);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier,
                          list().visualRect(list().model()->index(0, 0)).center());
        // The place is (4, 0): the map cursor's first column and the start of the fifth text line.
        QCOMPARE(m_map->view().cellCursor(), (level::CellPosition{4, 0}));
        QCOMPARE(m_map->editor().memo().textCursor().blockNumber(), 4);
        QCOMPARE(m_map->editor().memo().textCursor().positionInBlock(), 0);
    }

    void followsTheTextTheSettingsAndUndo()
    {
        setGrid(soundField());
        QCOMPARE(summary(), QStringLiteral("Замечаний нет"));
        QVERIFY(cornerColour(4, 4) != kErrorMark);

        typeOver(4, 4, QStringLiteral("35"));
        QTRY_COMPARE(summary(), QStringLiteral("1 ошибка"));
        // Only the cell with the finding is marked; its neighbour (4, 5) is not.
        QCOMPARE(cornerColour(4, 4), kErrorMark);
        QVERIFY(cornerColour(4, 5) != kErrorMark);

        // Widening the sizes by one adds findings. The first row of the list is row 1 having 60
        // cells where 61 are set.
        m_map->editor().setSizes(kWidth + 1, kHeight);
        QTRY_COMPARE(summary(), QStringLiteral("2 ошибки"));
        QCOMPARE(rowOf(fromCore(level::check_messages::rowOfOtherWidth(1, kWidth, kWidth + 1))), 0);
        // One more row in the sizes than the grid has adds a row-count finding.
        m_map->editor().setSizes(kWidth + 1, kHeight + 1);
        QTRY_COMPARE(summary(), QStringLiteral("3 ошибки"));
        QVERIFY(rowOf(fromCore(level::check_messages::otherNumberOfRows(kHeight, kHeight + 1))) >=
                0);

        // Sizes go back and the typing is undone, so the list and the map marks both return to the
        // sound state.
        m_map->editor().setSizes(kWidth, kHeight);
        m_map->editor().memo().document()->undo();
        QTRY_COMPARE(summary(), QStringLiteral("Замечаний нет"));
        QVERIFY(cornerColour(4, 4) != kErrorMark);
    }

    // Keys typed anywhere in a level with findings of every kind: after each the list is the
    // whole check's, though only what a key can change was checked again.
    void keysTypedLeaveTheListAsTheWholeCheckFindsIt()
    {
        // Places several codes at once, so findings of every kind are present before typing
        // starts.
        setGrid(withCells(soundField(), {{3, 3, "49"},
                                         {5, 5, "07"},
                                         {5, 6, "08"},
                                         {6, 5, "09"},
                                         {8, 8, "03"},
                                         {9, 9, "37"},
                                         {10, 10, "77"}}));
        QPlainTextEdit& memo = m_map->editor().memo();
        QTextCursor end(memo.document());
        end.movePosition(QTextCursor::End);
        // Text is added after the grid so keys may also land outside it.
        end.insertText(QStringLiteral(";\nvar poleLen=60; var maxbugs=0; // urr=array (2,"));
        memo.setFocus();
        // A fixed seed makes the 300 keys repeat on every run.
        std::mt19937 random(11);
        const QString keys = QStringLiteral("0123456789,,,01");
        for (int key = 0; key < 300; ++key) {
            QTextCursor cursor = memo.textCursor();
            // characterCount includes the final paragraph separator, so subtracting one gives the
            // last position a cursor can take.
            const int size = memo.document()->characterCount() - 1;
            cursor.setPosition(std::uniform_int_distribution<int>(0, size)(random));
            memo.setTextCursor(cursor);
            // 0 presses Backspace and 1 presses Return. Values 2 to 20 type keys[which % 15]: the
            // comma comes up 3 times in 21, digits 0 to 5 twice each, and 6 to 9 once each.
            const int which = std::uniform_int_distribution<int>(0, 20)(random);
            if (which == 0) {
                QTest::keyClick(&memo, Qt::Key_Backspace);
            } else if (which == 1) {
                QTest::keyClick(&memo, Qt::Key_Return);
            } else {
                QTest::keyClicks(&memo, keys.mid(which % keys.size(), 1));
            }
            // Brings the panel up to date now, so it can be compared with a full check of the same
            // text.
            panel().refresh();
            const std::u16string text = memo.toPlainText().toStdU16String();
            const level::LocatedGrid grid = level::locateGrid(text);
            QVERIFY(panel().findings() == level::checkLevel(grid, text, {kWidth, kHeight},
                                                            level::pageFieldSizes(text), 0,
                                                            page::kSettingRanges));
            // The list shows one row per finding.
            QCOMPARE(list().model()->rowCount(), static_cast<int>(panel().findings().size()));
        }
    }

    void keepsTheSelectedFindingWhileItStays_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("stays");

        // The chosen finding is the one at (4, 4). The rows add a finding before it, add one for
        // the whole field, add one after it, change a cell that has no finding, or mend (4, 4)
        // itself.
        QTest::newRow("a finding of a cell added before it")
            << 0 << 3 << QStringLiteral("60") << QStringLiteral("1 ошибка, 1 предупреждение")
            << true;
        QTest::newRow("a finding of the whole field added before it")
            << 1 << 14 << QStringLiteral("01") << QStringLiteral("1 ошибка, 1 замечание") << true;
        QTest::newRow("a finding added after it")
            << 4 << 6 << QStringLiteral("60") << QStringLiteral("1 ошибка, 1 предупреждение")
            << true;
        QTest::newRow("a cell without findings changed")
            << 4 << 2 << QStringLiteral("11") << QStringLiteral("1 ошибка") << true;
        QTest::newRow("its fault mended")
            << 4 << 4 << QStringLiteral("01") << QStringLiteral("Замечаний нет") << false;
    }
    void keepsTheSelectedFindingWhileItStays()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, digits);
        QFETCH(QString, summary);
        QFETCH(bool, stays);

        const QString selected = fromCore(level::check_messages::codeTheGameMakes(35));
        setGrid(withCell(soundField(), 4, 4, QStringLiteral("35")));
        list().setCurrentIndex(list().model()->index(rowOf(selected), 0));
        QCOMPARE(selectedText(), selected);

        typeOver(row, column, digits);
        QTRY_COMPARE(this->summary(), summary);
        // Both the selection and the current index stay on the chosen finding or are cleared,
        // depending on whether it remains.
        QCOMPARE(selectedText(), stays ? selected : QString());
        const QModelIndex current = list().currentIndex();
        QCOMPARE(current.isValid() ? current.data().toString() : QString(),
                 stays ? selected : QString());
    }

    // Retyping a cell takes a few keys, between which the grid may end early; the finding
    // chosen comes back selected, its whole text below the list.
    void keepsTheChosenFindingThroughABrokenGrid()
    {
        const QString chosen = fromCore(level::check_messages::codeTheGameMakes(35));
        setGrid(withCell(soundField(), 4, 4, QStringLiteral("35")));
        list().setCurrentIndex(list().model()->index(rowOf(chosen), 0));
        QPlainTextEdit& memo = m_map->editor().memo();
        QTextCursor cursor(memo.document()->findBlockByNumber(2));
        memo.setTextCursor(cursor);
        // Typing X at the start of row 2 breaks the grid there.
        QTest::keyClick(&memo, Qt::Key_X);
        // The rows before the broken one: too few, and the big bug's square leaves them.
        QTRY_COMPARE(summary(), QStringLiteral("2 ошибки"));
        // With the chosen finding gone, nothing is selected and the detail label is empty.
        QCOMPARE(selectedText(), QString());
        QCOMPARE(detail(), QString());

        // Undo restores the row, and the finding is selected again with its whole text in the
        // detail label.
        memo.document()->undo();
        QTRY_COMPARE(summary(), QStringLiteral("1 ошибка"));
        QCOMPARE(selectedText(), chosen);
        QCOMPARE(detail(), chosen);
    }

    // The note about the number of burrows stays selected while its text counts them anew.
    void keepsTheSelectedNoteWhoseTextChanges()
    {
        // The only finding is the note for four burrows.
        setGrid(withCell(soundField(), 1, 14, QStringLiteral("01")));
        list().setCurrentIndex(list().model()->index(0, 0));
        // Clearing (1, 13) changes the note's text to three burrows, yet it stays selected.
        typeOver(1, 13, QStringLiteral("01"));
        QTRY_COMPARE(selectedText(), fromCore(level::check_messages::fewBurrows(3)));
    }

    void accessibleNames()
    {
        // Two findings: code 35 at (4, 4) and code 55 at (4, 6).
        setGrid(withCell(withCell(soundField(), 4, 4, QStringLiteral("35")), 4, 6,
                         QStringLiteral("55")));
        QCOMPARE(list().accessibleName(), QStringLiteral("Проверка уровня"));
        QCOMPARE(list().model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            const QModelIndex index = list().model()->index(row, CheckListModel::TextColumn);
            // Each finding's accessible text is the same as its shown text.
            QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), index.data().toString());
        }
        // The dock that holds the panel has the same title as the list's accessible name.
        QCOMPARE(
            m_map->window().findChild<QDockWidget*>(QStringLiteral("CheckDock"))->windowTitle(),
            QStringLiteral("Проверка уровня"));
    }

    // The check only reads: the join of a faulty grid writes what it writes without the panel.
    void theJoinIsUnchanged()
    {
        QStringList rows = withCell(soundField(), 4, 4, QStringLiteral("55"));
        // Row 2 loses a cell and row 4 gains one, on top of code 55 at (4, 4).
        rows[2].remove(0, 3);
        rows[4] += QStringLiteral("01,");
        setGrid(rows);
        QCOMPARE(summary(), QStringLiteral("1 ошибка, 1 предупреждение"));
        // The join's result is taken straight from the core for Button3, before the button is
        // clicked in the editor.
        const level::Outcome core = m_map->editor().coreOutcome(QStringLiteral("Button3"));
        QVERIFY(core.isChanged());
        m_map->editor().click(QStringLiteral("Button3"));
        // The editor's text uses \n; turned into CR LF, it must equal the core's text byte for
        // byte, so the panel changed nothing in the join.
        QCOMPARE(m_map->editor().text().replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
                 fromCore(core.text()));
    }
};

QTEST_MAIN(CheckPanelTest)
#include "check_panel_test.moc"
