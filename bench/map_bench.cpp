// The map window on the largest level (230 x 150 cells): a full repaint, one painted cell,
// a drag stroke, a key typed in the text area (also with the level check's panel), a flood
// fill of the whole field and its undo, the region commands (a mirror and a replace of the
// whole field, a paste of 100 x 100 cells, a 50 x 50 selection dragged and dropped), a resize
// of the whole field, the game's pictures (a folder of 70) repainted, painted on and zoomed,
// «Тени стен» and a stroke of the rule wall, «Изменения» with 5,000 cells changed after a key
// and F8, «Параметры уровня…» opened and written, the layout of «Рассыпать…» previewed after
// a count changes, and a «Случайно» stroke, each up to the map drawn again. Each figure is the
// median of three runs. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/map_bench [-median N]
#include "app/long_text_memory.h"
#include "level/changes/level_codes.h"
#include "level/region/cell_area.h"
#include "tests/picture/picture_kit.h"
#include "window/dialogs/dialog_answers.h"
#include "window/document/grid_document.h"
#include "window/form1.h"
#include "window/level_parameters/level_parameters_command.h"
#include "window/level_parameters/level_parameters_dialog.h"
#include "window/map/check_panel.h"
#include "window/map/map_view.h"
#include "window/map/map_window.h"
#include "window/map/region_commands.h"
#include "window/map/scatter_dialog.h"
#include "window/session/page_pictures.h"
#include "window/session/session.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeView>
#include <QtTest>
#include <memory>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;

// The field in grid form, one row a line: every cell free space, or cells of many kinds
// with the big bug at row 11, column 11.
QString fieldRows(bool varied)
{
    static constexpr int kinds[] = {1, 1, 1, 2, 5, 7, 11, 12, 17, 21, 24, 26, 27, 30, 45, 1};
    QString text;
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            int code = 1;
            if (varied) {
                code =
                    row == 10 && column == 10
                        ? 49
                        : kinds[static_cast<std::size_t>(row * 7 + column * 3) % std::size(kinds)];
            }
            text += QString::number(code).rightJustified(2, QLatin1Char('0')) + QLatin1Char(',');
        }
        text += row + 1 == kHeight ? QStringLiteral("999") : QStringLiteral("\n");
    }
    return text;
}

} // namespace

class MapBench : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> m_form;
    MapWindow* m_map = nullptr;
    // 70 pictures of 17 x 17 pixels, as the game's GIFs, for the codes 0 to 69.
    QTemporaryDir m_pictures;

    // Shows the pictures of m_pictures on the map opened last, through «Папка картинок…».
    void showPictures()
    {
        DialogAnswers answers;
        answers.setNextFolder(m_pictures.path());
        m_map->pictures().chooseFolder();
        m_map->pictures().setShown(true);
        QCOMPARE(m_map->pictures().loaded().pictures.count(), 70);
        QApplication::processEvents();
    }

    MapView& view() { return m_map->view(); }
    QPlainTextEdit& memo() { return *m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")); }
    void open(bool varied)
    {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        memo().setPlainText(fieldRows(varied));
        QTest::mouseClick(m_form->findChild<QPushButton*>(QStringLiteral("Button8")),
                          Qt::LeftButton);
        m_map = m_form->findChild<MapWindow*>(QStringLiteral("MapWindow"));
        QVERIFY(m_map != nullptr && QTest::qWaitForWindowExposed(m_map));
        view().fitToWindow();
        QApplication::processEvents();
    }
    QPoint centreOf(int row, int column)
    {
        return view()
            .geometryNow()
            .rectOf({static_cast<std::size_t>(row), static_cast<std::size_t>(column)})
            .center();
    }
    void moveWithButton(QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, point, view().viewport()->mapToGlobal(point),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view().viewport(), &move);
    }
    void choose(int code) { view().setChoice({.code = code, .stamp = {}}); }
    // One cell clicked with two codes in turn, up to the map drawn again.
    void paintOneCellOverAndOver()
    {
        int code = 11;
        QBENCHMARK
        {
            choose(code = code == 11 ? 1 : 11);
            QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(70, 100));
            view().viewport()->repaint();
        }
    }
    // «Изменения» shown against a base that differs from the field in 5,000 cells spread
    // over it.
    void showFiveThousandChanges()
    {
        GridDocument& document = GridDocument::of(memo().document());
        level::LevelCodes base = level::levelCodes(document.grid(), document.text());
        std::size_t changed = 0;
        for (std::size_t i = 0; changed < 5000; i = (i + 7919) % base.cells.size()) {
            if (base.cells[i] != 99) {
                base.cells[i] = 99;
                ++changed;
            }
        }
        m_form->session().setChangesBase(std::move(base));
        m_map->findChild<QAction*>(QStringLiteral("ShowChanges"))->trigger();
        QApplication::processEvents();
        QCOMPARE(m_map->findChild<QLabel*>(QStringLiteral("ChangesStatus"))->text(),
                 QStringLiteral("Изменено клеток: 5000"));
    }
    // A brush stroke with the choice set, each move across another row of the field.
    void strokeOf200CellsPerMove()
    {
        QTest::mousePress(view().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(70, 10));
        bool right = true;
        int row = 70;
        QBENCHMARK
        {
            // Along a row of free space each time, so that every move paints 200 new cells.
            moveWithButton(centreOf(row, right ? 210 : 10));
            right = !right;
            row = row < 140 ? row + 1 : 10;
            view().viewport()->repaint();
        }
        QTest::mouseRelease(view().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(70, 10));
    }
    void selectSquare(std::size_t top, std::size_t left, std::size_t side)
    {
        view().selection().select(level::CellArea{{top, left}, {top + side - 1, left + side - 1}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pictures.isValid());
        for (int code = 0; code < 70; ++code) {
            QVERIFY(picture_kit::writeBytes(
                m_pictures.filePath(QStringLiteral("%1.gif").arg(code)),
                picture_kit::solidGif(QColor::fromHsv(code * 5, 200, 200))));
        }
    }

    void cleanup()
    {
        // The map window first, while the text area's document it shows is still there.
        delete m_map;
        m_map = nullptr;
        m_form.reset();
    }

    void fullRepaintAtFit()
    {
        open(true);
        qInfo("cells of %d pixels in a view of %d x %d", view().cellSize(),
              view().viewport()->width(), view().viewport()->height());
        QBENCHMARK
        {
            view().viewport()->repaint();
        }
    }

    void resizeOfTheLargestField()
    {
        open(true);
        // Shrunk by one row and column about the centre and grown back, in turn: each
        // rewrites the whole field as one undo step, up to the map drawn again.
        bool shrink = true;
        QBENCHMARK
        {
            m_map->resizeField(shrink ? kWidth - 1 : kWidth, shrink ? kHeight - 1 : kHeight,
                               level::FieldAnchor::Centre);
            shrink = !shrink;
            QApplication::processEvents();
            view().viewport()->repaint();
        }
    }

    void onePaintedCellToTextAndMap()
    {
        open(true);
        paintOneCellOverAndOver();
    }

    void dragStrokeOf200CellsPerMove()
    {
        open(true);
        QTest::mousePress(view().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(70, 10));
        int code = 11;
        bool right = true;
        QBENCHMARK
        {
            choose(code = code == 11 ? 1 : 11);
            moveWithButton(centreOf(70, right ? 210 : 10));
            right = !right;
            view().viewport()->repaint();
        }
        QTest::mouseRelease(view().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(70, 10));
    }

    void keyTypedInTextToMap()
    {
        open(true);
        memo().setFocus();
        QTextCursor cursor = memo().textCursor();
        cursor.setPosition(70 * (kWidth * 3 + 1) + 100 * 3);
        memo().setTextCursor(cursor);
        // A digit typed, then taken back: two keys each round.
        QBENCHMARK
        {
            QTest::keyClick(&memo(), Qt::Key_1);
            view().viewport()->repaint();
            QTest::keyClick(&memo(), Qt::Key_Backspace);
            view().viewport()->repaint();
        }
    }

    void floodFillOfTheWholeField()
    {
        open(false);
        view().setTool(*findMapTool(u"FillTool"));
        int code = 1;
        QBENCHMARK
        {
            choose(code = code == 11 ? 1 : 11);
            QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(70, 100));
            view().viewport()->repaint();
        }
    }

    void mirrorOfTheWholeField()
    {
        open(true);
        QBENCHMARK
        {
            QTest::keyClick(view().viewport(), Qt::Key_X);
            view().viewport()->repaint();
        }
    }

    // Two blocks of 100 x 100 cells, in turn, each pasted over the other.
    void pasteOf100x100Block()
    {
        open(true);
        QString blocks[2];
        for (int i = 0; i < 2; ++i) {
            const QString row =
                QString(i == 0 ? QStringLiteral("11,") : QStringLiteral("24,")).repeated(100) +
                QLatin1Char('\n');
            blocks[i] = row.repeated(100);
        }
        view().setCellCursor({20, 20});
        int turn = 0;
        QBENCHMARK
        {
            QGuiApplication::clipboard()->setText(blocks[turn ^= 1]);
            QTest::keyClick(view().viewport(), Qt::Key_V, Qt::ControlModifier);
            view().viewport()->repaint();
        }
    }

    void replaceInTheWholeField()
    {
        open(false);
        int code = 11;
        QBENCHMARK
        {
            m_map->regions().replaceCode(code == 11 ? 1 : 11, code);
            code = code == 11 ? 1 : 11;
            view().viewport()->repaint();
        }
    }

    // The moved cells follow the mouse see-through; nothing is written until the drop.
    void dragOf50x50SelectionPerMove()
    {
        open(true);
        view().setTool(*findMapTool(u"SelectTool"));
        selectSquare(50, 50, 50);
        QTest::mousePress(view().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(60, 60));
        bool right = true;
        QBENCHMARK
        {
            moveWithButton(centreOf(70, right ? 120 : 60));
            right = !right;
            view().viewport()->repaint();
        }
        QTest::mouseRelease(view().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(60, 60));
    }

    // A 50 x 50 selection dragged one cell and dropped: written as one step.
    void dropOf50x50Selection()
    {
        open(true);
        view().setTool(*findMapTool(u"SelectTool"));
        selectSquare(50, 50, 50);
        int column = 60;
        QBENCHMARK
        {
            QTest::mousePress(view().viewport(), Qt::LeftButton, Qt::NoModifier,
                              centreOf(60, column));
            column = column == 60 ? 61 : 60;
            moveWithButton(centreOf(60, column));
            QTest::mouseRelease(view().viewport(), Qt::LeftButton, Qt::NoModifier,
                                centreOf(60, column));
            view().viewport()->repaint();
        }
    }

    // One undo and one redo of the fill each round.
    void undoAndRedoOfTheFill()
    {
        open(false);
        view().setTool(*findMapTool(u"FillTool"));
        choose(11);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(70, 100));
        QTextDocument& document = *memo().document();
        QBENCHMARK
        {
            document.undo();
            view().viewport()->repaint();
            document.redo();
            view().viewport()->repaint();
        }
    }

    void keyTypedInTextToCheckPanelAndMap_data()
    {
        QTest::addColumn<bool>("varied");
        QTest::newRow("free space, few findings") << false;
        QTest::newRow("many kinds, many findings") << true;
    }
    // As keyTypedInTextToMap, with the level check's list, summary and marks brought up to
    // date after each key, as the panel does once the key's events are handled.
    void keyTypedInTextToCheckPanelAndMap()
    {
        QFETCH(bool, varied);
        open(varied);
        m_form->findChild<QSpinBox*>(QStringLiteral("UpDown1"))->setValue(kWidth);
        m_form->findChild<QSpinBox*>(QStringLiteral("UpDown2"))->setValue(kHeight);
        CheckPanel& check = *m_map->findChild<CheckPanel*>();
        QWidget& list = *check.list().viewport();
        QApplication::processEvents();
        const std::size_t findings = check.findings().size();
        qInfo("%zu findings", findings);
        memo().setFocus();
        QTextCursor cursor = memo().textCursor();
        cursor.setPosition(70 * (kWidth * 3 + 1) + 100 * 3);
        memo().setTextCursor(cursor);
        QTest::keyClick(&memo(), Qt::Key_1);
        QApplication::processEvents();
        QCOMPARE(check.findings().size(), findings + 1); // "101" is above 99
        QTest::keyClick(&memo(), Qt::Key_Backspace);
        QBENCHMARK
        {
            QTest::keyClick(&memo(), Qt::Key_1);
            check.refresh();
            list.repaint();
            view().viewport()->repaint();
            QTest::keyClick(&memo(), Qt::Key_Backspace);
            check.refresh();
            list.repaint();
            view().viewport()->repaint();
        }
    }

    // At fit (a few pixels a cell) and at the largest cells, where each picture is drawn whole.
    void fullRepaintWithPictures_data()
    {
        QTest::addColumn<int>("cellSize"); // 0: fit
        QTest::newRow("at fit") << 0;
        QTest::newRow("at 32 px") << 32;
    }

    void fullRepaintWithPictures()
    {
        QFETCH(int, cellSize);
        open(true);
        showPictures();
        if (cellSize > 0) {
            view().zoomTo(cellSize, view().viewport()->rect().center());
            view().viewport()->repaint();
        }
        qInfo("cells of %d pixels", view().cellSize());
        QBENCHMARK
        {
            view().viewport()->repaint();
        }
    }

    void onePaintedCellWithPictures()
    {
        open(true);
        showPictures();
        paintOneCellOverAndOver();
    }

    // Each step to a size the pictures are not kept at: every picture scaled anew.
    void zoomChangeWithPictures()
    {
        open(true);
        showPictures();
        const QPoint centre = view().viewport()->rect().center();
        int step = 0;
        QBENCHMARK
        {
            view().zoomTo(24 + (step++ % 8), centre);
            view().viewport()->repaint();
        }
    }

    // «Тени стен» on the whole field of walls with shadows at random, and its undo, each
    // round: the walls changed are written as one step, then taken back.
    void wallShadowsOfTheWholeFieldAndUndo()
    {
        open(true);
        QTextDocument& document = *memo().document();
        QAction& shadows = *m_map->findChild<QAction*>(QStringLiteral("WallShadows"));
        shadows.trigger();
        qInfo("%s", qPrintable(m_map->findChild<QLabel*>(QStringLiteral("PassingStatus"))->text()));
        document.undo();
        QBENCHMARK
        {
            shadows.trigger();
            view().viewport()->repaint();
            document.undo();
            view().viewport()->repaint();
        }
    }

    void ruleWallStrokeOf200CellsPerMove()
    {
        open(true);
        view().setChoice({.code = 6, .stamp = {}, .ruleWall = true});
        strokeOf200CellsPerMove();
    }

    void changedCellsAfterAKey_data()
    {
        QTest::addColumn<bool>("inText");
        QTest::newRow("Space painting in the map") << false;
        QTest::newRow("a digit typed in the text") << true;
    }
    // A key that changes a cell, up to the marks and the count of 5,000 changed cells brought
    // up to date and the map drawn again.
    void changedCellsAfterAKey()
    {
        QFETCH(bool, inText);
        open(true);
        showFiveThousandChanges();
        auto& count = *m_map->findChild<QLabel*>(QStringLiteral("ChangesStatus"));
        if (inText) {
            memo().setFocus();
            QTextCursor cursor = memo().textCursor();
            cursor.setPosition(70 * (kWidth * 3 + 1) + 100 * 3);
            memo().setTextCursor(cursor);
            QBENCHMARK
            {
                QTest::keyClick(&memo(), Qt::Key_1);
                view().viewport()->repaint();
                count.repaint();
                QTest::keyClick(&memo(), Qt::Key_Backspace);
                view().viewport()->repaint();
                count.repaint();
            }
            return;
        }
        view().setFocus();
        view().setCellCursor({70, 100});
        int code = 11;
        QBENCHMARK
        {
            choose(code = code == 11 ? 1 : 11);
            QTest::keyClick(&view(), Qt::Key_Space);
            view().viewport()->repaint();
            count.repaint();
        }
    }

    // F8: the cell cursor on the next of 5,000 changed cells, the text's cursor on it too, up to
    // the map drawn again.
    void nextChangedCell()
    {
        open(true);
        showFiveThousandChanges();
        QAction& next = *m_map->findChild<QAction*>(QStringLiteral("NextChange"));
        QBENCHMARK
        {
            next.trigger();
            view().viewport()->repaint();
        }
    }

    // «Параметры уровня…» on the largest level: the page read, the dialog shown, a number
    // written as one undo step, up to the dialog gone.
    void levelParametersOpenedAndWritten()
    {
        open(true);
        QTextCursor end(memo().document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral(";\nvar poleLen=230; var poleVs=150; var maxbugs= 20;\n"
                                      "function go() { Bugs.ReCreateAll( 5 ); }\n"));
        LevelParametersCommand& command =
            LevelParametersCommand::of(GridDocument::of(memo().document()));
        int most = 20;
        QBENCHMARK
        {
            LevelParametersDialog* dialog = command.open(m_form.get());
            dialog->findChild<QSpinBox*>(QStringLiteral("MostBugsBox"))
                ->setValue(most = most == 20 ? 30 : 20);
            dialog->accept();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(memo().toPlainText().contains(QStringLiteral("maxbugs= %1;").arg(most)));
    }

    void scatterPreviewAfterACountChanges_data()
    {
        QTest::addColumn<bool>("varied");
        QTest::addColumn<int>("burrows");
        QTest::newRow("free field, 5 burrows and 8 dead bugs") << false << 5;
        QTest::newRow("varied field, 5 burrows and 8 dead bugs") << true << 5;
        QTest::newRow("free field, 1000 burrows and 8 dead bugs") << false << 1000;
    }
    // «Рассыпать…» open on the largest level: a row's count changed, the layout laid again
    // and previewed, up to the map drawn again.
    void scatterPreviewAfterACountChanges()
    {
        QFETCH(bool, varied);
        QFETCH(int, burrows);
        open(varied);
        m_map->findChild<QAction*>(QStringLiteral("ScatterAction"))->trigger();
        auto* dialog = m_map->findChild<ScatterDialog*>();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        auto* count = static_cast<QSpinBox*>(
            dialog->findChild<QTableWidget*>(QStringLiteral("ScatterRows"))->cellWidget(0, 1));
        int asked = burrows;
        QBENCHMARK
        {
            count->setValue(asked = asked == burrows ? burrows + 1 : burrows);
            view().viewport()->repaint();
        }
        QVERIFY(view().previewCodes().size() >= static_cast<std::size_t>(burrows + 8));
    }

    // A brush stroke of «Случайно» with three codes: a move paints 200 new cells of a row of
    // the varied field, each one's code drawn from the stroke's seed.
    void randomStrokeOf200CellsPerMove()
    {
        open(true);
        view().setChoice({.code = 24,
                          .stamp = {},
                          .ruleWall = false,
                          .random = RandomCodes{{{24, 1}, {25, 1}, {26, 2}}, 0}});
        strokeOf200CellsPerMove();
    }
};

int main(int argc, char* argv[])
{
    keepMemoryForLongTexts(); // as the editor does
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true); // as QTEST_MAIN has it
    MapBench bench;
    QStringList arguments = QApplication::arguments();
    // The median of a few runs steadies the figures of a shared machine.
    if (!arguments.contains(QStringLiteral("-median"))) {
        arguments << QStringLiteral("-median") << QStringLiteral("3");
    }
    return QTest::qExec(&bench, arguments);
}

#include "map_bench.moc"
