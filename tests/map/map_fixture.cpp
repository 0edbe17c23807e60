/*
 * Drives the editor and its map window for the map's tests. The constructor opens the map through
 * the editor's button and keeps the window; every later helper reaches the view and viewport
 * through that pointer. Cells become pixel points through the view's current geometry, so clicks,
 * drags and colour reads depend on the zoom and scroll that setGrid or a test has set. The free
 * functions build and edit grid text as comma-separated rows, one a line, which setGrid puts
 * between its before and after.
 */
#include "tests/map/map_fixture.h"

#include <QAction>
#include <QListWidget>
#include <QScrollBar>

MapFixture::MapFixture()
{
    m_editor.click(QStringLiteral("Button8"));
    // The window is found by object name after the click, so a missing or renamed window stops
    // every map test here at qFatal, not later on a null pointer.
    m_window = m_editor.form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
    // Clicks and grabs need a shown window, so the wait comes before any test drives the map.
    if (m_window == nullptr || !QTest::qWaitForWindowExposed(m_window)) {
        qFatal("The map window did not open");
    }
}

std::unique_ptr<MapFixture> MapFixture::focusedOn(const QStringList& rows, const QString& before,
                                                  const QString& after)
{
    auto map = std::make_unique<MapFixture>();
    map->setGrid(rows, before, after);
    // Focus goes to the view so that keys the test types reach the map and not the text area.
    map->view().setFocus();
    return map;
}

std::unique_ptr<MapFixture> MapFixture::onBlankLevel(int width, int height)
{
    auto map = std::make_unique<MapFixture>();
    // The sizes are set before Button1 so the blank level is made at width x height; Button2 then
    // splits it into the grid the map shows.
    map->editor().setSizes(width, height);
    map->editor().click(QStringLiteral("Button1"));
    map->editor().click(QStringLiteral("Button2"));
    map->view().setFocus();
    return map;
}

MapWindow& MapFixture::window()
{
    return *m_window;
}

void MapFixture::setGrid(const QStringList& rows, const QString& before, const QString& after,
                         int cellSize)
{
    m_editor.setText(gridText(rows, before, after));
    // Zooming at (0, 0) and then scrolling both bars back to 0 puts cell (0, 0) at the viewport's
    // top left, so centreOf's points fall inside the visible viewport.
    view().zoomTo(cellSize, QPoint(0, 0));
    view().horizontalScrollBar()->setValue(0);
    view().verticalScrollBar()->setValue(0);
}

QPoint MapFixture::centreOf(int row, int column)
{
    // Row and column go to std::size_t, so they must be non-negative cells of the field.
    return view()
        .geometryNow()
        .rectOf({static_cast<std::size_t>(row), static_cast<std::size_t>(column)})
        .center();
}

void MapFixture::click(int row, int column, Qt::MouseButton button)
{
    QTest::mouseClick(&viewport(), button, Qt::NoModifier, centreOf(row, column));
}

void MapFixture::drag(int fromRow, int fromColumn, int toRow, int toColumn)
{
    QTest::mousePress(&viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(fromRow, fromColumn));
    // One step per cell along the longer axis; integer division rounds down. From (0, 0) to (5,
    // 7): steps = 7, step 4 gives row 20 / 7 = 2, column 4, and step 7 ends on (5, 7). When from
    // equals to, steps is 0, the loop does not run, and press and release fall on the same cell.
    const int steps = std::max(std::abs(toRow - fromRow), std::abs(toColumn - fromColumn));
    for (int step = 1; step <= steps; ++step) {
        const int row = fromRow + (toRow - fromRow) * step / steps;
        const int column = fromColumn + (toColumn - fromColumn) * step / steps;
        moveMouse(row, column, Qt::LeftButton);
    }
    QTest::mouseRelease(&viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(toRow, toColumn));
}

void MapFixture::moveMouse(int row, int column, Qt::MouseButtons buttons)
{
    const QPoint point = centreOf(row, column);
    // The event is built by hand so that the held buttons travel with the move, as a tool reading
    // a drag needs; the event's own button stays NoButton, as for any move.
    QMouseEvent move(QEvent::MouseMove, point, viewport().mapToGlobal(point), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(&viewport(), &move);
}

void MapFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&view(), key, modifiers);
}

void MapFixture::moveCursorTo(int row, int column)
{
    // Ctrl+Home first puts the cell cursor on (0, 0); then there is one Down per row and one Right
    // per column.
    key(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < row; ++i) {
        key(Qt::Key_Down);
    }
    for (int i = 0; i < column; ++i) {
        key(Qt::Key_Right);
    }
}

void MapFixture::chooseTool(const QString& actionName)
{
    window().findChild<QAction*>(actionName)->trigger();
}

void MapFixture::choosePaletteEntry(const QString& text)
{
    auto* list = window().findChild<QListWidget*>(QStringLiteral("PaletteList"));
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    // Anything but exactly one match stops the test, so a duplicate or missing entry cannot pick
    // the wrong code.
    if (items.size() != 1) {
        qFatal("The palette has no one entry %s", qPrintable(text));
    }
    list->setCurrentItem(items.first());
}

QRgb MapFixture::shownColour(int row, int column)
{
    // Pending repaints run first, so the grab shows what the last click or key changed.
    QApplication::processEvents();
    return viewport().grab().toImage().pixel(centreOf(row, column));
}

QStringList withCell(QStringList rows, int row, int column, const QString& digits)
{
    // Rows end in a comma, so the split leaves an empty last item (or "999" on the last row) and
    // the join brings the trailing comma back: "02,01," splits into "02", "01", "".
    QStringList cells = rows[row].split(QLatin1Char(','));
    cells[column] = digits;
    rows[row] = cells.join(QLatin1Char(','));
    return rows;
}

QStringList withCells(QStringList rows,
                      std::initializer_list<std::tuple<int, int, const char*>> cells)
{
    // The cells are applied in order, so a later entry for the same cell wins.
    for (const auto& [row, column, digits] : cells) {
        rows = withCell(rows, row, column, QString::fromLatin1(digits));
    }
    return rows;
}

QString oddTextBefore()
{
    // A tab, a no-break space, guillemets and a character outside the Basic Multilingual Plane,
    // which QString keeps as a surrogate pair.
    return QStringLiteral("var poleLen=8;\t\u00A0«Кримбы» \U0001F41E\nurr=array (\n");
}

QString oddTextAfter()
{
    return QStringLiteral(");\n  function start() { ins1(); }\n");
}

QString gridText(const QStringList& rows, const QString& before, const QString& after)
{
    // No separator is added, so before must end with its own line break for the first row to start
    // a line.
    return before + rows.join(QLatin1Char('\n')) + after;
}

QStringList smallField()
{
    // Six rows of eight cells; every row ends in a comma, and only the last carries 999 after it.
    return {
        QStringLiteral("02,02,02,02,02,02,02,02,"), QStringLiteral("02,01,01,01,11,01,01,04,"),
        QStringLiteral("02,01,24,24,01,01,01,04,"), QStringLiteral("02,01,24,01,49,01,01,04,"),
        QStringLiteral("02,01,01,01,01,01,01,04,"), QStringLiteral("02,02,02,02,02,02,02,04,999"),
    };
}
