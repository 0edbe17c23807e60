// The map window as the user opens it and reads it: Button8 and Ctrl+M, its status line,
// the text area's cursor and the map's cell cursor following each other, and the zoom.
#include "level/cells/cell_hint.h"
#include "level/region/cell_area.h"
#include "picture/cell_image.h"
#include "tests/map/map_fixture.h"
#include "tests/window/test_levels.h"
#include "window/design_scale.h"
#include "window/session/session.h"
#include "window/session/session_commands.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QToolBar>
#include <QWheelEvent>
#include <memory>

namespace {

const QStringList kRows = smallField();
const QString kBefore = QStringLiteral("var poleLen=8;\n");

// Returns the current text of the window's status label with this object name; each caller passes
// a name the map window is expected to have.
QString statusText(MapFixture& map, const QString& name)
{
    return map.window().findChild<QLabel*>(name)->text();
}

// The map's menus as they show: each entry's caption and the key beside it.
QMap<QString, QStringList> shownMenus(MapWindow& window)
{
    // Keyed by menu title, so the keys come out sorted by QString order whatever order the menu
    // bar shows them in.
    QMap<QString, QStringList> menus;
    for (QAction* menuAction : window.menuBar()->actions()) {
        // The '&' mnemonic markers are removed from the title, so "&Вид" and "Вид" give the same
        // key; indexing creates the list even for a menu with no entries.
        QStringList& entries = menus[menuAction->text().remove(QLatin1Char('&'))];
        for (const QAction* entry : menuAction->menu()->actions()) {
            if (entry->isSeparator()) {
                continue;
            }
            const QString text = entry->text();
            // A key written into the caption after a tab wins over the action's own shortcut. With
            // neither, the key is empty and the entry reads "caption | ", as the expected "Папка
            // картинок… | " does.
            const QString key = text.contains(QLatin1Char('\t'))
                                    ? text.section(QLatin1Char('\t'), 1)
                                    : entry->shortcut().toString(QKeySequence::NativeText);
            // Only the part before any tab is kept as the caption, so the key never shows twice in
            // an entry.
            entries.append(text.section(QLatin1Char('\t'), 0, 0) + QStringLiteral(" | ") + key);
        }
    }
    return menus;
}

// The captions of toolbar's buttons that do not show, hidden behind its »».
QStringList hiddenButtons(const QToolBar& toolBar)
{
    QStringList captions;
    for (QAction* action : toolBar.actions()) {
        const QWidget* button = toolBar.widgetForAction(action);
        // A button counts as hidden when the toolbar has no widget for the action or its widget is
        // not visible, which is where Qt leaves actions moved into the overflow popup; separators
        // never count.
        if (!action->isSeparator() && (button == nullptr || !button->isVisible())) {
            captions.append(action->text());
        }
    }
    return captions;
}

} // namespace

// Each private slot below builds its own editor or MapFixture, so no window, text or geometry
// carries over from one test to the next.
class MapWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnceFromButtonOrShortcut_data()
    {
        QTest::addColumn<bool>("byShortcut");
        // Both rows run the same steps, so the button and the shortcut must give the same window.
        QTest::newRow("Button8") << false;
        QTest::newRow("Ctrl+M") << true;
    }
    void opensOnceFromButtonOrShortcut()
    {
        QFETCH(bool, byShortcut);
        WindowFixture editor;
        // The shortcut path first activates the editor and focuses its memo, because a key click
        // only reaches the shortcut when the memo's window is active.
        const auto open = [&editor, byShortcut] {
            if (byShortcut) {
                QVERIFY(editor.activate());
                editor.memo().setFocus();
                QTest::keyClick(&editor.memo(), Qt::Key_M, Qt::ControlModifier);
            } else {
                editor.click(QStringLiteral("Button8"));
            }
        };
        // The first open must create the map as a child of the editor's form, found by its object
        // name.
        open();
        auto* map = editor.form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
        QVERIFY(map != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(map));
        QCOMPARE(map->windowTitle(), QStringLiteral("Карта уровня"));
        // A separate top-level window that is not modal, so the editor stays usable while the map
        // is open.
        QVERIFY(map->isWindow());
        QCOMPARE(map->windowModality(), Qt::NonModal);
        QCOMPARE(map->view().accessibleName(), QStringLiteral("Карта уровня"));
        // Strong focus lets both clicks and Tab give the view the keys that the other tests send
        // it.
        QCOMPARE(map->view().focusPolicy(), Qt::StrongFocus);

        map->close();
        // Opening again after a close must show the same window again: the form still holds
        // exactly one MapWindow.
        open();
        QCOMPARE(editor.form().findChildren<MapWindow*>().size(), 1);
        QVERIFY(map->isVisible());
        // Closing the editor form takes the map window down with it.
        editor.form().close();
        QVERIFY(!map->isVisible());
    }

    void editorDestroyedWithTheMapOpenAndAChangePending()
    {
        auto editor = std::make_unique<WindowFixture>();
        editor->setText(kRows.join(QLatin1Char('\n')));
        editor->click(QStringLiteral("Button8"));
        auto* map = editor->form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
        QVERIFY(QTest::qWaitForWindowExposed(map));
        editor->memo().moveCursor(QTextCursor::End);
        // An edit is made at the end of the text just before the editor goes, so the map still has
        // a change to take in while the document is being destroyed.
        editor->memo().insertPlainText(QStringLiteral("7"));
        editor.reset(); // the sanitizer build reports any read of the gone document
    }

    void mapWindowDeletedElsewhereThenReopenedAndEditorDestroyed()
    {
        auto editor = std::make_unique<WindowFixture>();
        editor->setText(kRows.join(QLatin1Char('\n')));
        editor->click(QStringLiteral("Button8"));
        // The map window is deleted directly, behind the editor's back; the next Button8 click
        // must then leave exactly one map window, not zero and not two.
        delete editor->form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
        editor->click(QStringLiteral("Button8"));
        QCOMPARE(editor->form().findChildren<MapWindow*>().size(), 1);
        delete editor->form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
        // The second map window is deleted the same way before the editor is destroyed, and
        // nothing more is checked.
        editor.reset();
    }

    void opensBesideTheEditorThenWhereItWasLeft()
    {
        keepSettingsApart();
        // The settings start empty, so the first window has no stored place and must pick its own
        // beside the editor.
        QSettings().clear();
        QRect left;
        {
            MapFixture map;
            const QRect editor = map.editor().form().frameGeometry();
            const QRect shown = map.window().frameGeometry();
            // Overlap is allowed only when the screen is too narrow to hold both windows side by
            // side.
            QVERIFY2(!shown.intersects(editor) ||
                         shown.width() + editor.width() >
                             map.window().screen()->availableGeometry().width(),
                     "the map covers the editor");
            map.window().resize(640, 480);
            // Both the size and the position are moved off their defaults, so the later comparison
            // cannot pass just because the same default placement is computed again.
            map.window().move(shown.topLeft() + QPoint(7, 5));
            // Lets the resize and move take effect before the geometry is read.
            QApplication::processEvents();
            left = map.window().geometry();
            map.window().close();
        }
        MapFixture again;
        QCOMPARE(again.window().geometry(), left);
        // The stored geometry is cleared again so later tests start without it.
        QSettings().clear();
    }

    void button8StandsInTheFreeSpace()
    {
        WindowFixture editor;
        QPushButton& button = editor.button(QStringLiteral("Button8"));
        QCOMPARE(button.text(), QStringLiteral("Карта"));
        QCOMPARE(button.toolTip(), QStringLiteral("Показать уровень картинкой и рисовать на нём"));
        // The place is given in design units through design::rect, not in raw pixels.
        QCOMPARE(button.geometry(), design::rect(1056, 304, 225, 33));
        const QPoint topRightGap = editor.form().rect().topRight() - button.geometry().topRight();
        // Growing the form by 100 × 50 must leave the gap to its top-right corner unchanged: the
        // button is held to the right edge and the top.
        editor.form().resize(editor.form().size() + QSize(100, 50));
        QCOMPARE(editor.form().rect().topRight() - button.geometry().topRight(), topRightGap);
    }

    void statusLineShowsTheCellAndTheSizes()
    {
        MapFixture map;
        // Setting sizes of 60 × 34 against the 8 × 6 grid makes the sizes label show the mismatch.
        map.editor().setSizes(60, 34);
        map.setGrid(kRows, kBefore);
        map.view().setFocus();
        // From row 0, column 0, two Down and two Right keys reach row 2, column 2, which the
        // status shows counted from 1 as "Ряд 3, столбец 3".
        map.key(Qt::Key_Down);
        map.key(Qt::Key_Down);
        map.key(Qt::Key_Right);
        map.key(Qt::Key_Right);
        // Short, the whole hint in its tooltip.
        auto* cell = map.window().findChild<QLabel*>(QStringLiteral("CellStatus"));
        QCOMPARE(cell->text(), QStringLiteral("Ряд 3, столбец 3: 24 — куст"));
        // The label holds a short text while its tooltip and the view's accessible description
        // carry the full hint.
        QCOMPARE(cell->toolTip(), QString::fromStdString(level::cellHint(3, 3, "24")));
        QCOMPARE(map.view().accessibleDescription(),
                 QString::fromStdString(level::cellHint(3, 3, "24")));
        auto* sizes = map.window().findChild<QLabel*>(QStringLiteral("SizesStatus"));
        QCOMPARE(sizes->text(), QStringLiteral("Поле 8 × 6 ≠ 60 × 34"));
        QVERIFY(sizes->toolTip().startsWith(QStringLiteral("Поле 8 × 6, а в настройках 60 × 34")));
        // A mismatch is marked with a style sheet, which is empty again once the sizes agree.
        QVERIFY(!sizes->styleSheet().isEmpty());
        // Changing UpDown1 to 61 changes the first number after "≠", so the label follows the
        // settings as they change.
        map.editor().upDown(QStringLiteral("UpDown1")).setValue(61);
        QCOMPARE(sizes->text(), QStringLiteral("Поле 8 × 6 ≠ 61 × 34"));
        // A 61 × 34 grid now agrees with the settings of 61 × 34.
        map.setGrid(testlevels::gridRows(testlevels::fieldCodes(61, 34), 61));
        QCOMPARE(sizes->text(), QStringLiteral("Поле 61 × 34"));
        QCOMPARE(sizes->toolTip(), QStringLiteral("Поле 61 × 34, как в настройках"));
        QVERIFY(sizes->styleSheet().isEmpty());
        map.setGrid(kRows, kBefore);

        // The mouse over row 3, column 4, zero-based, shows as "Ряд 4, столбец 5", replacing the
        // keyboard cursor's cell in the status line.
        map.moveMouse(3, 4);
        QVERIFY(statusText(map, QStringLiteral("CellStatus"))
                    .startsWith(QStringLiteral("Ряд 4, столбец 5: 49")));
    }

    void toolbarAndKeysChooseTheSameTool_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("key");
        // The key is stored as an int column and cast back to Qt::Key when it is sent.
        QTest::newRow("brush") << QStringLiteral("BrushTool") << QStringLiteral("Кисть (B)")
                               << int{Qt::Key_B};
        QTest::newRow("rectangle") << QStringLiteral("RectangleTool")
                                   << QStringLiteral("Прямоугольник (R)") << int{Qt::Key_R};
        QTest::newRow("fill") << QStringLiteral("FillTool") << QStringLiteral("Заливка (F)")
                              << int{Qt::Key_F};
    }
    void toolbarAndKeysChooseTheSameTool()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, key);
        MapFixture map;
        map.setGrid(kRows, kBefore);
        map.view().setFocus();
        const QList<QAction*> tools =
            map.window().findChild<QToolBar*>(QStringLiteral("MapTools"))->actions();
        auto* action = map.window().findChild<QAction*>(name);
        // The action has to be one of the MapTools toolbar's own actions, not only a child
        // somewhere in the window.
        QVERIFY(action != nullptr && tools.contains(action));
        QCOMPARE(action->text(), caption);
        // True when, among the checkable toolbar actions, only this one is checked and the view's
        // current tool carries this name; actions that cannot be checked are ignored.
        const auto onlyThisChecked = [&] {
            for (const QAction* tool : tools) {
                if (tool->isCheckable() && tool->isChecked() != (tool == action)) {
                    return false;
                }
            }
            return map.view().tool().name == name;
        };
        map.key(static_cast<Qt::Key>(key));
        QVERIFY(onlyThisChecked());
        // Another tool from the toolbar, then this one again.
        map.chooseTool(name == QStringLiteral("FillTool") ? QStringLiteral("BrushTool")
                                                          : QStringLiteral("FillTool"));
        // Choosing a different tool from the toolbar must uncheck this one, so the trigger that
        // follows has something to change.
        QVERIFY(!action->isChecked());
        action->trigger();
        QVERIFY(onlyThisChecked());
    }

    // At the map window's own width (900 pixels) no command hides behind a toolbar's »».
    void everyToolbarCommandShowsAtTheUsualWidth()
    {
        MapFixture map;
        // 900 × 640 is the size this test treats as the map window's usual width.
        map.window().resize(900, 640);
        const auto hidden = [&map] {
            QStringList captions;
            for (const QToolBar* toolBar : map.window().findChildren<QToolBar*>()) {
                for (QAction* action : toolBar->actions()) {
                    const QWidget* button = toolBar->widgetForAction(action);
                    if (!action->isSeparator() && (button == nullptr || !button->isVisible())) {
                        captions.append(action->text());
                    }
                }
            }
            return captions;
        };
        // Retried until it holds, since the toolbars lay out their buttons only after the resize
        // has been handled.
        QTRY_COMPARE(hidden(), QStringList());
    }

    // Every command of the map and every tool is in a menu, its key beside it.
    void menusHoldEveryCommandWithItsKey()
    {
        MapFixture map;
        const QMap<QString, QStringList> expected{
            {QStringLiteral("Правка"),
             {QStringLiteral("Отменить | Ctrl+Z"), QStringLiteral("Повторить | Ctrl+Shift+Z"),
              QStringLiteral("Выделить всё | Ctrl+A"), QStringLiteral("Снять выделение | Esc"),
              QStringLiteral("Копировать | Ctrl+C"), QStringLiteral("Вырезать | Ctrl+X"),
              QStringLiteral("Вставить | Ctrl+V"), QStringLiteral("Очистить | Del"),
              QStringLiteral("Отразить ↔ | X"), QStringLiteral("Отразить ↕ | Y"),
              QStringLiteral("Заменить код… | Ctrl+H")}},
            {QStringLiteral("Вид"),
             {QStringLiteral("Увеличить | Ctrl++"), QStringLiteral("Уменьшить | Ctrl+-"),
              QStringLiteral("Целиком | Ctrl+0"), QStringLiteral("Как в игре (17 px) | Ctrl+1"),
              QStringLiteral("Картинки игры | G"), QStringLiteral("Папка картинок… | "),
              QStringLiteral("Изменения | Ctrl+D"), QStringLiteral("Следующее изменение | F8"),
              QStringLiteral("Предыдущее изменение | "
                             "Shift+F8")}},
            {QStringLiteral("Уровень"),
             {QStringLiteral("Кисть | B"), QStringLiteral("Прямоугольник | R"),
              QStringLiteral("Заливка | F"), QStringLiteral("Линия | L"),
              QStringLiteral("Рамка | O"), QStringLiteral("Выделение | S"),
              QStringLiteral("Сохранить картинку… | Ctrl+Shift+E"),
              QStringLiteral("Размер поля… | Ctrl+Shift+R"),
              QStringLiteral("Тени стен | Ctrl+Shift+T"),
              QStringLiteral("Рассыпать… | Ctrl+Shift+K"), QStringLiteral("Играть | F5"),
              QStringLiteral("Обновлять игру при сохранении | "),
              QStringLiteral("Версии страницы… | "),
              QStringLiteral("Параметры уровня… | "
                             "Ctrl+Shift+P"),
              QStringLiteral("Уровни игры | Ctrl+L")}},
        };
        // Compared in sorted key order, "Вид", "Правка", "Уровень", which is QMap's order, not the
        // order on screen.
        const QMap<QString, QStringList> menus = shownMenus(map.window());
        QCOMPARE(menus.keys(), (QStringList{QStringLiteral("Вид"), QStringLiteral("Правка"),
                                            QStringLiteral("Уровень")}));
        for (const QString& title : expected.keys()) {
            QCOMPARE(menus.value(title), expected.value(title));
        }
        // And whatever a toolbar holds.
        QStringList captions;
        // The menus' captions are collected without their keys, to be matched against the
        // toolbars.
        for (const QStringList& entries : menus) {
            for (const QString& entry : entries) {
                captions.append(entry.section(QStringLiteral(" | "), 0, 0));
            }
        }
        for (const QToolBar* toolBar : map.window().findChildren<QToolBar*>()) {
            for (const QAction* action : toolBar->actions()) {
                const QString text = action->text();
                // A toolbar caption passes when it equals a menu caption, or when it does once the
                // " (" part is cut off, as "Кисть (B)" becomes "Кисть".
                QVERIFY2(action->isSeparator() || captions.contains(text) ||
                             captions.contains(text.section(QStringLiteral(" ("), 0, 0)),
                         qPrintable(text));
            }
        }
    }

    // A menu's entry does what its toolbar button does, and shows the tool chosen and the
    // commands that cannot run.
    void menuEntriesRunTheirCommands()
    {
        MapFixture map;
        map.setGrid(kRows, kBefore);
        map.view().setFocus();
        QMap<QString, QAction*> entries; // by caption
        for (QAction* menuAction : map.window().menuBar()->actions()) {
            for (QAction* action : menuAction->menu()->actions()) {
                // Each entry is keyed by its caption before any tab, so a later entry with the
                // same caption replaces an earlier one.
                entries.insert(action->text().section(QLatin1Char('\t'), 0, 0), action);
            }
        }
        for (const char* caption : {"Заливка", "Кисть", "Выделить всё", "Увеличить", "Отразить ↔",
                                    "Отменить", "Играть"}) {
            // Each caption is checked first, because value() gives a null pointer for a missing
            // one and the trigger calls below would then dereference it.
            QVERIFY2(entries.contains(QString::fromUtf8(caption)), caption);
        }
        const auto entry = [&entries](const QString& caption) { return entries.value(caption); };
        entry(QStringLiteral("Заливка"))->trigger();
        QCOMPARE(map.view().tool().name, QStringLiteral("FillTool"));
        QVERIFY(entry(QStringLiteral("Заливка"))->isChecked());
        // The B key must move the check mark in the menu from fill to brush, so the menu follows
        // tools chosen by key as well.
        map.key(Qt::Key_B);
        QVERIFY(entry(QStringLiteral("Кисть"))->isChecked());
        QVERIFY(!entry(QStringLiteral("Заливка"))->isChecked());
        // A checked tool chosen again from the menu stays chosen and checked.
        entry(QStringLiteral("Кисть"))->trigger();
        QVERIFY(entry(QStringLiteral("Кисть"))->isChecked());
        QCOMPARE(map.view().tool().name, QStringLiteral("BrushTool"));

        entry(QStringLiteral("Выделить всё"))->trigger();
        // "Выделить всё" selects exactly the area of the whole field of the editor's current grid.
        QCOMPARE(map.view().selection().area(),
                 level::wholeField(GridDocument::of(map.editor().memo().document()).grid()));
        const int cellSize = map.view().cellSize();
        entry(QStringLiteral("Увеличить"))->trigger();
        QVERIFY(map.view().cellSize() > cellSize);
        entry(QStringLiteral("Отразить ↔"))->trigger();
        // The mirror must change the text, and a single undo from the menu must give back exactly
        // the grid text from before.
        QVERIFY(map.editor().text() != gridText(kRows, kBefore));
        entry(QStringLiteral("Отменить"))->trigger();
        QCOMPARE(map.editor().text(), gridText(kRows, kBefore));

        // Play stays disabled until a page is opened, and its tooltip tells the user what to do
        // first.
        QVERIFY(!entry(QStringLiteral("Играть"))->isEnabled());
        QCOMPARE(entry(QStringLiteral("Играть"))->toolTip(),
                 QStringLiteral("Сначала откройте страницу игры (Ctrl+O)"));
        // As when a page is opened.
        map.editor().form().session().commands().action(SessionCommand::Play).setEnabled(true);
        QVERIFY(entry(QStringLiteral("Играть"))->isEnabled());
    }

    // However narrow the user makes it, the tools' row shows whole; the menus hold the rest.
    void noNarrowerThanTheToolsRow()
    {
        MapFixture map;
        const auto* tools = map.window().findChild<QToolBar*>(QStringLiteral("MapTools"));
        // All tool buttons must show before the window is made narrow, so the check after the
        // resize compares like with like.
        QTRY_COMPARE(hiddenButtons(*tools), QStringList());
        map.window().resize(300, 640);
        QApplication::processEvents();
        // A resize to 300 pixels is refused below the toolbar's size hint, so the window never
        // gets narrow enough to hide tools.
        QVERIFY(map.window().width() >= tools->sizeHint().width());
        QTRY_COMPARE(hiddenButtons(*tools), QStringList());
    }

    void textCursorAndCellCursorFollowEachOther()
    {
        MapFixture map;
        map.setGrid(kRows, kBefore);
        QPlainTextEdit& memo = map.editor().memo();
        // Moving the cell cursor moves the text cursor too, but must add no undo steps.
        const int undoSteps = memo.document()->availableUndoSteps();
        map.view().setFocus();
        map.key(Qt::Key_Down);
        map.key(Qt::Key_Down);
        map.key(Qt::Key_Right);
        const int cellStart =
            static_cast<int>(kBefore.size() + kRows[0].size() + kRows[1].size() + 2 + 3);
        QCOMPARE(memo.textCursor().position(), cellStart);
        QCOMPARE(memo.document()->availableUndoSteps(), undoSteps);
        QCOMPARE(map.view().textCell(), (level::CellPosition{2, 1}));

        QTextCursor cursor = memo.textCursor();
        // One character past column 1's start plus its three characters falls inside column 2's
        // digits, so the view's text cell becomes row 2, column 2.
        cursor.setPosition(cellStart + 3 + 1); // within the next cell's digits
        memo.setTextCursor(cursor);
        QCOMPARE(map.view().textCell(), (level::CellPosition{2, 2}));
        cursor.setPosition(2); // before the grid
        memo.setTextCursor(cursor);
        // A text cursor inside "var poleLen=8;" before the grid gives no cell at all.
        QCOMPARE(map.view().textCell(), std::nullopt);
    }

    void zoomKeysStayWithinLimitsAroundTheCursor()
    {
        MapFixture map;
        // A field of 230 × 150 is large enough that fitting the whole field needs a small cell.
        map.setGrid(testlevels::gridRows(testlevels::fieldCodes(230, 150), 230));
        map.view().setFocus();
        map.key(Qt::Key_0, Qt::ControlModifier);
        const int fit = map.view().cellSize();
        // Ctrl+0 fits the whole field, which at this size gives a cell of at most 5 pixels but
        // never below kSmallestCell.
        QVERIFY(fit >= MapView::kSmallestCell && fit <= 5);
        map.view().setCellCursor({75, 115});
        const QPoint before = map.centreOf(75, 115);
        map.key(Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(map.view().cellSize() > fit);
        // Zooming keeps the cursor's cell near where it was: its centre moves no more than one new
        // cell size, counted in Manhattan length.
        QVERIFY((map.centreOf(75, 115) - before).manhattanLength() <= map.view().cellSize());
        // Twenty steps in either direction are more than the range between the limits, so the size
        // must stop at kLargestCell and then at kSmallestCell.
        for (int i = 0; i < 20; ++i) {
            map.key(Qt::Key_Plus, Qt::ControlModifier);
        }
        QCOMPARE(map.view().cellSize(), MapView::kLargestCell);
        for (int i = 0; i < 20; ++i) {
            map.key(Qt::Key_Minus, Qt::ControlModifier);
        }
        QCOMPARE(map.view().cellSize(), MapView::kSmallestCell);
        map.key(Qt::Key_0, Qt::ControlModifier);
        // Ctrl+0 gives back the same fitting size as before, whatever zoom it starts from.
        QCOMPARE(map.view().cellSize(), fit);
    }

    // With the palette focused, undo, redo and the zoom still act on the map; the region
    // commands' Ctrl keys stay the palette's (its single keys act on the map: MapSingleKeysTest).
    void paletteFocusedKeepsTheRegionKeys()
    {
        MapFixture map;
        map.setGrid(kRows, kBefore);
        map.view().setFocus();
        map.choosePaletteEntry(QStringLiteral("11"));
        map.moveCursorTo(2, 1);
        // Space paints the palette's chosen code "11" at the cursor's cell, row 2, column 1,
        // giving the reference text for undo and redo.
        map.key(Qt::Key_Space);
        const QString painted = map.editor().text();
        QCOMPARE(painted, gridText(withCell(kRows, 2, 1, QStringLiteral("11")), kBefore));
        map.window().activateWindow();
        // The palette can take focus only once the map window is the active one.
        QTRY_COMPARE(QApplication::activeWindow(), &map.window());
        auto* palette = map.window().findChild<QListWidget*>(QStringLiteral("PaletteList"));
        palette->setFocus();
        QTRY_VERIFY(palette->hasFocus());

        QTest::keyClick(palette, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(map.editor().text(), gridText(kRows, kBefore));
        // Ctrl+Y redoes here, while the Edit menu shows Ctrl+Shift+Z for redo.
        QTest::keyClick(palette, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(map.editor().text(), painted);
        const int cellSize = map.view().cellSize();
        QTest::keyClick(palette, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(map.view().cellSize() > cellSize);

        QTest::keyClick(palette, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A in the palette must leave the map with no selection at all.
        QVERIFY(!map.view().selection().area().has_value());
        QTest::keyClick(palette, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(palette, Qt::Key_X, Qt::ControlModifier);
        // Ctrl+C and Ctrl+X in the palette must not cut from the map: the text stays as painted.
        QCOMPARE(map.editor().text(), painted);
    }

    // Whatever the label above it says, the palette's list stays where it is, so that the
    // next click lands on the entry the mouse is over.
    void paletteListStaysPutAsTheChoiceChanges()
    {
        MapFixture map;
        auto* list = map.window().findChild<QListWidget*>(QStringLiteral("PaletteList"));
        auto* label = map.window().findChild<QLabel*>(QStringLiteral("CurrentCode"));
        QApplication::processEvents();
        const QRect first = list->geometry();
        const QFontMetrics metrics(label->font());
        QStringList moved;
        QStringList cutUnsaid; // neither shown whole nor whole in the tooltip
        QSet<int> textHeights;
        // Only selectable entries are tried, since only those can become the current choice.
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            if (!(item->flags() & Qt::ItemIsSelectable)) {
                continue;
            }
            list->setCurrentItem(item);
            QApplication::processEvents();
            // Any change in the list's geometry after a choice moves entries away from where the
            // mouse was.
            if (list->geometry() != first) {
                moved.append(item->text());
            }
            const QRect room = label->contentsRect();
            const int height =
                metrics
                    .boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap, label->text())
                    .height();
            textHeights.insert(height);
            // An entry is faulted when its text needs more height than the label has, or when the
            // tooltip does not contain the entry's text.
            if (height > room.height() || !label->toolTip().contains(item->text())) {
                cutUnsaid.append(item->text());
            }
        }
        QCOMPARE(moved, QStringList());
        QCOMPARE(cutUnsaid, QStringList());
        // At least two different text heights must occur, or no choice needed more than one line
        // and the checks above were never put to the test.
        QVERIFY2(textHeights.size() > 1, "every choice's text is as tall: nothing is tried");
    }

    void controlWheelZoomsAroundTheMouse()
    {
        MapFixture map;
        // The check after the wheel expects the cell size to grow beyond 6.
        map.setGrid(testlevels::gridRows(testlevels::fieldCodes(230, 150), 230), {}, {}, 6);
        const QPoint mouse = map.centreOf(20, 40);
        // An angle delta of 120 upward with Control held is one wheel notch that zooms in.
        QWheelEvent wheel(mouse, map.viewport().mapToGlobal(mouse), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&map.viewport(), &wheel);
        QVERIFY(map.view().cellSize() > 6);
        // After the zoom, the cell under the mouse is still row 20, column 40, so the zoom keeps
        // that cell in place under the mouse.
        QCOMPARE(map.view().geometryNow().cellAt(mouse), (level::CellPosition{20, 40}));
    }

    void bigBugFootprintIsOutlined()
    {
        MapFixture map;
        map.setGrid(kRows, kBefore);
        // The footprint's edge runs through the cells right and below the bug's own.
        const QRect footprint = map.view().geometryNow().rectOf(QRect(4, 3, 3, 3));
        const QImage shot = map.viewport().grab().toImage();
        // One pixel inside the footprint's right edge, halfway down, lies on the outline, not on a
        // cell's own fill.
        const QPoint onEdge(footprint.right() - 1, footprint.center().y());
        QVERIFY(shot.pixel(onEdge) != cell_image::colourOf(level::classifyCellCode(1)));
        // Row 4, column 5 lies inside the footprint, yet it still shows code 1's own colour: only
        // the edge is drawn over.
        QCOMPARE(map.shownColour(4, 5), cell_image::colourOf(level::classifyCellCode(1)));
    }
};

// Builds the application and runs every private slot in turn; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(MapWindowTest)
#include "map_window_test.moc"
