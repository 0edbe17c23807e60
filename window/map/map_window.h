#pragma once

#include "level/changes/level_codes.h"
#include "level/field/field_resize.h"
#include "level/grid/cell_edits.h"
#include "level/grid/located_grid.h"
#include "level/text_span.h"

#include <QMainWindow>
#include <array>
#include <optional>
#include <vector>

enum class CommandMenu;
class FieldSettings;
class GridDocument;
class MapChanges;
class MapStatusLine;
class MapPalette;
class MapView;
class PagePictures;
class PictureSaver;
class QAction;
class QMenu;
class QToolBar;
class RegionCommands;
class Session;

// «Карта уровня»: the field of the session's grid as a picture to paint on, its palette,
// its tools, the region commands and a status line. A window of its own beside the editor's, closed
// with it. The right-hand dock area holds the palette, with room below it for other panels. The
// toolbars and the keys come from the table of tools and the table of commands
// (map_window_commands.cpp).
class MapWindow : public QMainWindow {
    Q_OBJECT

public:
    // Shows the session's grid and compares it with its size settings. parent (the editor's
    // window) owns it, and it closes with parent.
    MapWindow(Session& session, QWidget* parent);

    [[nodiscard]] MapView& view() const { return *m_view; }
    [[nodiscard]] RegionCommands& regions() const { return *m_regions; }
    [[nodiscard]] MapPalette& palette() const { return *m_palette; }
    [[nodiscard]] PictureSaver& pictureSaver() const { return *m_pictureSaver; }
    [[nodiscard]] PagePictures& pictures() const;
    // The status line, which says what a command did for a few seconds (pass()).
    [[nodiscard]] MapStatusLine& statusLine() const { return *m_status; }

    // Rewrites the field as width x height cells, the old field placed at anchor, and gives
    // the settings and the page's poleLen, poleVs and ins1() the new size: one undo step.
    void resizeField(int width, int height, level::FieldAnchor anchor);
    // Gives the page's poleLen, poleVs and ins1() the grid's size, and the settings too.
    void writeSizesToPage();
    // Turns «Изменения» on.
    void showChanges();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createMenus();
    [[nodiscard]] QMenu& menu(CommandMenu which) const;
    void createTools();
    void createCommands();
    [[nodiscard]] QToolBar* addBar(const QString& title, const QString& name);
    void askReplace();
    void showSelectionSize();
    void followTextCursor();
    void moveTextCursorTo(level::CellPosition cell);
    void showStatus();
    // The pictures' lines of the status line, «Картинки игры» and the map as they are now.
    void showPictures();
    void placeBesideEditor();
    // Narrower than this, the map beside the editor would be of no use.
    static constexpr int kNarrowest = 480;
    void keepPlace();
    void askFieldSize();
    // Writes the edits, the page's size edits for width x height added, and gives the
    // settings that size, as one undo step.
    void rewriteWithPageSizes(std::vector<level::CellEdit> edits, int width, int height);
    // «Изменения», F8 and Shift+F8 (map_window_changes.cpp).
    void connectChangeCommands();
    // The level of the page as the editor last read or wrote it, which «Изменения» compares
    // the grid with; none while no page is open, which disables it.
    void takeChangesBase();
    void changesToggled();
    void showChangesCount();
    // F8 (forward) and Shift+F8: the cell cursor on the next or the previous changed cell.
    void moveToChange(bool forward);
    // Selects span of the text area's text and brings the editor's window up to show it.
    void selectInText(level::TextSpan span);

    Session& m_session;
    FieldSettings& m_field;
    GridDocument& m_document;
    RegionCommands* m_regions;
    MapView* m_view;
    MapPalette* m_palette;
    MapStatusLine* m_status;
    std::array<QMenu*, 3> m_menus{}; // by CommandMenu
    QToolBar* m_tools = nullptr;
    PictureSaver* m_pictureSaver = nullptr;
    QAction* m_picturesShown = nullptr; // «Картинки игры»
    bool m_placed = false;
    MapChanges* m_changes = nullptr;
    QAction* m_showChanges = nullptr;
    QAction* m_nextChange = nullptr;
    QAction* m_previousChange = nullptr;
};
