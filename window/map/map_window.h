#pragma once

#include "grid/located_grid.h"

#include <QMainWindow>

class FieldSettings;
class GridDocument;
class MapPalette;
class MapView;
class PictureSaver;
class QLabel;
class QPlainTextEdit;

// «Карта уровня»: the field of the text area's grid as a picture to paint on, its palette,
// its tools, the region commands and a status line. A window of its own beside the editor's, closed
// with it. The right-hand dock area holds the palette, with room below it for other panels.
class MapWindow : public QMainWindow {
    Q_OBJECT

public:
    // Shows memo's grid and compares it with the field's settings. parent (the editor's
    // window) owns it.
    MapWindow(QPlainTextEdit* memo, const FieldSettings& field, QWidget* parent);

    [[nodiscard]] MapView& view() const { return *m_view; }
    [[nodiscard]] MapPalette& palette() const { return *m_palette; }
    [[nodiscard]] PictureSaver& pictureSaver() const { return *m_pictureSaver; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createTools();
    void createCommands();
    void askReplace();
    void showSelectionSize();
    void createShortcuts();
    void followTextCursor();
    void moveTextCursorTo(level::CellPosition cell);
    void showStatus();
    void placeBesideEditor();

    QPlainTextEdit* m_memo;
    const FieldSettings& m_field;
    GridDocument& m_model;
    MapView* m_view;
    MapPalette* m_palette;
    QLabel* m_cellStatus;
    QLabel* m_sizesStatus;
    PictureSaver* m_pictureSaver = nullptr;
    // The selection's size, or what a region command said last.
    QLabel* m_regionStatus;
    bool m_placed = false;
};
