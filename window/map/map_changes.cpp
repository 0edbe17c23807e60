/*
 * Keeps the set of changed cells in step with the document, comparing it against the base level
 * only when needed. While the marks are hidden or the map widget is not visible, a document change
 * just sets m_stale. The whole grid is then compared again once comparing resumes or cells() is
 * asked. While comparing, a change that names a row range has only those rows compared. Each
 * comparison emits counted().
 */
#include "window/map/map_changes.h"

#include "window/document/grid_document.h"

#include <QWidget>

MapChanges::MapChanges(GridDocument& document, const QWidget& map, QObject* parent)
    : QObject(parent), m_document(document), m_map(map)
{
    connect(&document, &GridDocument::changed, this, &MapChanges::documentChanged);
}

void MapChanges::setBase(std::optional<level::LevelCodes> base)
{
    m_hasBase = base.has_value();
    // Without a base, ChangedCells gets an empty level, and hasBase() stays false, so isShown()
    // hides the marks.
    m_cells.setBase(base ? std::move(*base) : level::LevelCodes{});
    m_stale = true;
    if (comparing()) {
        compareAll();
    }
}

void MapChanges::setShown(bool shown)
{
    m_shown = shown;
    if (comparing() && m_stale) {
        compareAll();
    }
}

const level::ChangedCells* MapChanges::cells()
{
    if (!isShown()) {
        return nullptr;
    }
    // The map may be hidden here: cells() compares on request even when documentChanged could not.
    if (m_stale) {
        compareAll();
    }
    return &m_cells;
}

bool MapChanges::comparing() const
{
    return isShown() && m_map.isVisible();
}

void MapChanges::documentChanged(GridRows rows)
{
    if (!comparing()) {
        m_stale = true;
        return;
    }
    // A stale set has missed earlier changes, so comparing only the named rows would leave those
    // out.
    if (m_stale || rows.all()) {
        compareAll();
        return;
    }
    m_cells.compareRows(m_document.grid(), m_document.text(), rows.first, rows.end);
    emit counted();
}

void MapChanges::compareAll()
{
    m_cells.compare(m_document.grid(), m_document.text());
    m_stale = false;
    emit counted();
}
