#pragma once

#include "grid_document.h"
#include "map_geometry.h"
#include "map_painter.h"
#include "paint_choice.h"

#include <QAbstractScrollArea>
#include <optional>

// The field as a picture that the mouse and the keys paint on. Every change goes through
// the grid document as one step of the text area's undo stack: a click or a whole drag
// stroke, a rectangle, a fill, a stamp, a typed code.
class MapView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Tool { Brush, Rectangle, Fill };

    static constexpr int kSmallestCell = 2;
    static constexpr int kLargestCell = 32;

    explicit MapView(GridDocument& model, QWidget* parent = nullptr);

    [[nodiscard]] Tool tool() const noexcept { return m_tool; }
    void setTool(Tool tool);
    [[nodiscard]] const PaintChoice& choice() const noexcept { return m_choice; }
    void setChoice(const PaintChoice& choice);

    [[nodiscard]] int cellSize() const noexcept { return m_cellSize; }
    // Zooms keeping the point anchor of the view (in the viewport's coordinates) on the
    // same spot of the field.
    void zoomTo(int cellSize, QPoint anchor);
    // One step in or out around the mouse when it is over the map, else the cell cursor.
    void zoomIn();
    void zoomOut();
    // The largest cells with which the whole field fits; kept while the window is resized
    // until the user zooms.
    void fitToWindow();

    [[nodiscard]] level::CellPosition cellCursor() const noexcept { return m_cursor; }
    void setCellCursor(level::CellPosition cell);
    // Outlines the cell under the text area's cursor.
    void setTextCell(std::optional<level::CellPosition> cell);
    [[nodiscard]] std::optional<level::CellPosition> textCell() const noexcept
    {
        return m_textCell;
    }

    // Marks the cells the level check has findings about.
    void setFindingMarks(std::vector<FindingMark> marks);

    [[nodiscard]] MapGeometry geometryNow();
    // The cell under the mouse, else the cell cursor; none without a grid.
    [[nodiscard]] std::optional<level::CellPosition> shownCell();

    void undo();
    void redo();

signals:
    void cellCursorMoved(level::CellPosition cell);
    // The cell under the mouse, else the cell cursor, or what it shows, changed.
    void shownCellChanged();
    void codePicked(int code);
    void toolChanged(MapView::Tool tool);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void gridChanged();
    [[nodiscard]] int fittingCellSize();
    [[nodiscard]] QPoint centring();
    void updateScrollBars();
    [[nodiscard]] bool handleCommandKey(const QKeyEvent& event);
    void moveCursorByKey(int key, Qt::KeyboardModifiers modifiers);
    void typeDigit(int digit);
    void writeCode(int code);
    void paintAtCursor();
    void paint(const std::vector<level::CellEdit>& edits, GridDocument::Step step);
    void strokeTo(level::CellPosition cell);
    void setHovered(std::optional<level::CellPosition> cell);
    void ensureVisible(level::CellPosition cell);
    [[nodiscard]] QPoint zoomAnchor();
    void zoomStep(bool in, QPoint anchor);
    void updateCell(level::CellPosition cell);
    void updateAccessibleDescription();

    GridDocument& m_model;
    Tool m_tool = Tool::Brush;
    PaintChoice m_choice;
    int m_cellSize = 8;
    bool m_fitting = true;

    level::CellPosition m_cursor;
    std::optional<level::CellPosition> m_textCell;
    std::optional<level::CellPosition> m_hovered;
    std::vector<FindingMark> m_findingMarks;
    std::optional<int> m_firstDigit;

    struct Stroke {
        level::CellPosition origin;
        level::CellPosition last;
        bool wrote = false;
    };
    std::optional<Stroke> m_stroke;
    struct RectangleDrag {
        level::CellPosition start;
        level::CellPosition end;
    };
    std::optional<RectangleDrag> m_rectangle; // while the rectangle tool drags
};
