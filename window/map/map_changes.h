#pragma once

#include "level/changes/changed_cells.h"
#include "level/changes/level_codes.h"

#include <QObject>
#include <optional>

class GridDocument;
class QWidget;
struct GridRows;

// «Изменения»: the cells of the grid whose code differs from the level of the page as the
// editor last read or wrote it. Compared while they are shown and the map is on screen; a
// change that names its rows has only those compared again.
class MapChanges : public QObject {
    Q_OBJECT

public:
    // map: the view they are marked on; hidden, it has nothing compared.
    MapChanges(GridDocument& document, const QWidget& map, QObject* parent);

    // The level of the page on disk (a page without one: an empty level, against which every
    // cell is changed); none while no page is open, which hides the marks.
    void setBase(std::optional<level::LevelCodes> base);
    [[nodiscard]] bool hasBase() const noexcept { return m_hasBase; }

    // Whether they are to be marked («Изменения» checked).
    void setShown(bool shown);
    [[nodiscard]] bool isShown() const noexcept { return m_shown && m_hasBase; }

    // The cells as compared with the text now; none while they are not shown.
    [[nodiscard]] const level::ChangedCells* cells();

signals:
    // The changed cells were counted again.
    void counted();

private:
    void documentChanged(GridRows rows);
    [[nodiscard]] bool comparing() const;
    void compareAll();

    GridDocument& m_document;
    const QWidget& m_map;
    level::ChangedCells m_cells;
    bool m_hasBase = false;
    bool m_shown = false;
    // The text changed while nothing was compared.
    bool m_stale = true;
};
