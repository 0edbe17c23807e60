#pragma once

#include "level/check/incremental_check.h"
#include "level/check/level_check.h"
#include "level/grid/grid_update.h"
#include "level/grid/located_grid.h"

#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

class CheckListModel;
class FieldSettings;
class GridDocument;
struct GridRows;
class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;

// «Проверка уровня»: what the level in the grid lacks to work in the game, as a list that
// follows every change of the text and of the size settings, with a one-line summary above
// it and the current finding's whole text below. Advisory only: it changes nothing. A click on a
// finding (or Enter on it) asks for its cell, or for its stretch of the text where it has no
// cell (the page's bug settings, its other arrays).
class CheckPanel : public QWidget {
    Q_OBJECT

public:
    // field holds the sizes the rows are compared with.
    CheckPanel(GridDocument& document, const FieldSettings& field, QWidget* parent = nullptr);

    [[nodiscard]] QTreeView& list() const { return *m_list; }
    [[nodiscard]] const std::vector<level::Finding>& findings() const;

    // Checks the level now, rather than once the events of a burst of changes are handled:
    // what the changes since the last check can have changed.
    void refresh();

signals:
    void findingsChanged();
    // A finding was chosen; cell is its cell (its row's first for a finding of a row).
    void cellChosen(level::CellPosition cell);
    // A finding about the page's text around the level was chosen: span is what it is about.
    void textChosen(level::TextSpan span);
    // «Записать размеры в страницу»: the page's poleLen and poleVs are to take the grid's size.
    void writeSizesRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose(const QModelIndex& index);
    void showDetail();
    void documentChanged(GridRows rows);
    void checkAllLater();

    GridDocument& m_document;
    const FieldSettings& m_field;
    QLabel* m_summary;
    QTreeView* m_list;
    CheckListModel* m_findings;
    QLabel* m_detail;
    // Shown while the grid's size is not the page's.
    QPushButton* m_writeSizes;
    // The finding the user chose last, kept selected while it is in the list.
    std::optional<level::Finding> m_chosen;
    bool m_refreshing = false;
    QTimer m_pending;
    level::IncrementalCheck m_check;
    // What changed since the last check: the rows of the cells changed, text outside the
    // grid's lines, or anything (the grid moved or was resized, the settings changed).
    level::RowRange m_changedRows;
    bool m_outsideChanged = false;
    bool m_anythingChanged = true;
};
