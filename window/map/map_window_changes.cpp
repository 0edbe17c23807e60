// The map window's commands about the page around the level: «Изменения» with F8 and
// Shift+F8, and the check's findings about the page's text.
#include "window/document/grid_document.h"
#include "window/map/map_changes.h"
#include "window/map/map_status_line.h"
#include "window/map/map_view.h"
#include "window/map/map_window.h"
#include "window/session/session.h"

#include <QAction>

void MapWindow::connectChangeCommands()
{
    // Called last in createCommands, because takeChangesBase uses m_showChanges, m_nextChange and
    // m_previousChange, which the commands' table fills in.
    m_changes = new MapChanges(m_document, *m_view, this);
    connect(m_changes, &MapChanges::counted, this, &MapWindow::showChangesCount);
    connect(&m_session, &Session::changesBaseChanged, this, &MapWindow::takeChangesBase);
    takeChangesBase();
}

void MapWindow::takeChangesBase()
{
    const std::optional<level::LevelCodes>& base = m_session.changesBase();
    const bool pageOpen = base.has_value();
    // A base is present only while a page is open. Without one, the three change commands are
    // disabled and marking is switched off.
    m_changes->setBase(base);
    for (QAction* command : {m_showChanges, m_nextChange, m_previousChange}) {
        command->setEnabled(pageOpen);
    }
    if (!pageOpen) {
        m_showChanges->setChecked(false);
    }
    // Runs even when the check state did not change, so the view's marks and the count follow the
    // new base.
    changesToggled();
}

void MapWindow::changesToggled()
{
    m_changes->setShown(m_showChanges->isChecked());
    // The view gets whatever m_changes->cells() returns. showChangesCount treats a null result as
    // nothing to count.
    m_view->setChangedCells(m_changes->cells());
    showChangesCount();
}

void MapWindow::showChangesCount()
{
    // The count shows only while the window is visible and cells exist. Otherwise the item text is
    // empty and only its tooltip remains.
    const level::ChangedCells* cells = isVisible() ? m_changes->cells() : nullptr;
    const QString& against = m_session.changesAgainst();
    m_status->show(
        MapStatusLine::Item::Changes,
        cells != nullptr ? QStringLiteral("Изменено клеток: %1").arg(cells->count()) : QString(),
        QStringLiteral("Клетки, которые не такие, как ") +
            (against.isEmpty() ? QStringLiteral("в странице, когда её открыли или сохранили")
                               : against));
}

void MapWindow::showChanges()
{
    if (m_showChanges->isEnabled() && !m_showChanges->isChecked()) {
        // trigger, not setChecked, so the action toggles and its triggered run updates the marks
        // and the count.
        m_showChanges->trigger();
    }
}

void MapWindow::moveToChange(bool forward)
{
    if (!m_showChanges->isChecked()) {
        m_showChanges->trigger(); // the cells it moves between are marked
    }
    const level::ChangedCells* cells = m_changes->cells();
    // No cells means there is no base to compare against, and the command quietly does nothing.
    if (cells == nullptr) {
        return;
    }
    const level::CellPosition from = m_view->cellCursor();
    const std::optional<level::CellPosition> cell =
        forward ? cells->next(from) : cells->previous(from);
    if (!cell) {
        // Shown when there is no changed cell in the asked direction from the cursor.
        m_status->pass(QStringLiteral("Изменённых клеток нет"));
        return;
    }
    m_view->setCellCursor(*cell);
    moveTextCursorTo(*cell);
}

void MapWindow::selectInText(level::TextSpan span)
{
    // The text is what shows it: the editor's window comes up with the number selected.
    m_session.showInText(span.offset, span.length, true);
}
