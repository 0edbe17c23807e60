#pragma once

#include "level/region/cell_block.h"
#include "level/region/mirror_codes.h"
#include "window/map/map_selection.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class GridDocument;

// The map's commands on a region of the field, over the grid document: the selection and
// the clipboard, the paste at the cell cursor, mirroring, replacing a code and the walls'
// shadows. They work on the selection, else (mirror, replace, shadows) on the whole field, and
// each edit is one undo step. The view only shows the selection and hands these the keys.
class RegionCommands : public QObject {
    Q_OBJECT

public:
    // cellCursor gives the map's cell cursor, where a paste by keys lays its block.
    RegionCommands(GridDocument& document, std::function<level::CellPosition()> cellCursor,
                   QObject* parent);

    [[nodiscard]] MapSelection& selection() noexcept { return m_selection; }

    void selectAll();
    void clearSelection();
    void copySelection();
    void cutSelection();
    // Fills the selection with free space (01).
    void deleteSelection();
    // The block the clipboard holds as grid rows; none (said through message()) where it
    // holds none, or the text no grid.
    [[nodiscard]] std::optional<level::CellBlock> clipboardBlock();
    // Lays block with its top left on topLeft, and selects where it landed.
    void layBlock(const level::CellBlock& block, level::CellPosition topLeft);
    // Lays the clipboard's block with its top left at the cell cursor.
    void pasteAtCursor();
    // Mirrors the selection, or the whole field when nothing is selected.
    void mirror(level::MirrorAxis axis);
    void mirrorLeftRight() { mirror(level::MirrorAxis::LeftRight); }
    void mirrorTopBottom() { mirror(level::MirrorAxis::TopBottom); }
    // Gives code to to every cell of code from in the selection, else in the whole field.
    void replaceCode(int from, int to);
    // «Тени стен»: gives the walls of the selection, else of the whole field, the shadows of
    // the rule (level/field/wall_shadows.h).
    void setWallShadows();

signals:
    // What a command has to tell the user (a refusal, the cells replaced).
    void message(const QString& text);

private:
    [[nodiscard]] std::optional<level::CellArea> selectionOrField();

    GridDocument& m_document;
    std::function<level::CellPosition()> m_cellCursor;
    MapSelection m_selection;
};
