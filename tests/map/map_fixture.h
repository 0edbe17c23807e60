#pragma once

#include "tests/window/window_fixture.h"
#include "window/map/map_palette.h"
#include "window/map/map_view.h"
#include "window/map/map_window.h"

#include <QImage>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <tuple>

// The editor's window with its map window open, as the map's tests drive them: cells
// clicked and dragged with the mouse on the map, keys typed into it.
class MapFixture {
public:
    MapFixture();
    // A map holding rows between before and after (see setGrid), its view focused: where the
    // painting, region and page tests start.
    [[nodiscard]] static std::unique_ptr<MapFixture>
    focusedOn(const QStringList& rows, const QString& before, const QString& after);
    // A blank level of width x height made and split as a user would («Сгенерировать пустой»,
    // «Разбить»), the map's view focused.
    [[nodiscard]] static std::unique_ptr<MapFixture> onBlankLevel(int width, int height);

    [[nodiscard]] WindowFixture& editor() { return m_editor; }
    [[nodiscard]] MapWindow& window();
    [[nodiscard]] MapView& view() { return window().view(); }
    [[nodiscard]] QWidget& viewport() { return *view().viewport(); }

    // Puts rows into the text area, one a line, between before and after, with a fresh
    // undo history, and shows the whole field with cells of cellSize pixels.
    void setGrid(const QStringList& rows, const QString& before = {}, const QString& after = {},
                 int cellSize = 12);

    [[nodiscard]] QPoint centreOf(int row, int column);
    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton);
    // A press on from, the mouse moved across every cell between, a release on to.
    void drag(int fromRow, int fromColumn, int toRow, int toColumn);
    void moveMouse(int row, int column, Qt::MouseButtons buttons = Qt::NoButton);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The cell cursor moved there by keys from the first cell.
    void moveCursorTo(int row, int column);
    void chooseTool(const QString& actionName);
    // Chooses the palette's entry whose text is text.
    void choosePaletteEntry(const QString& text);

    // The colour the map shows at the centre of the cell.
    [[nodiscard]] QRgb shownColour(int row, int column);

private:
    WindowFixture m_editor;
    MapWindow* m_window = nullptr;
};

// The text setGrid puts into the text area: rows, one a line, between before and after.
[[nodiscard]] QString gridText(const QStringList& rows, const QString& before = {},
                               const QString& after = {});

// Eight by six cells, one a line: walls around, free space, a small stone at (1, 4),
// bushes at (2, 2), (2, 3) and (3, 2), the big bug at (3, 4).
[[nodiscard]] QStringList smallField();

// rows with the cell at row, column given digits.
[[nodiscard]] QStringList withCell(QStringList rows, int row, int column, const QString& digits);
// rows with each listed cell (row, column, digits) given its digits.
[[nodiscard]] QStringList withCells(QStringList rows,
                                    std::initializer_list<std::tuple<int, int, const char*>> cells);

// Odd characters before and after a grid: they must come back exactly as they were.
[[nodiscard]] QString oddTextBefore();
[[nodiscard]] QString oddTextAfter();
