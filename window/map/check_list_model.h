#pragma once

#include "level/check/incremental_check.h"
#include "level/check/level_check.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <vector>

// The level check's findings as rows: the kind's icon and the text (whole in its tooltip), the
// row, the column. The list is changed in place, stretch by stretch as the check changed it:
// the findings that stay (same rule, row and column) keep their rows, so the view neither
// flickers nor loses its place, and a key typed in a long list touches only its few rows.
class CheckListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { TextColumn, RowColumn, CellColumn, ColumnCount };

    explicit CheckListModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    [[nodiscard]] const std::vector<level::Finding>& findings() const noexcept
    {
        return m_findings;
    }
    // The finding of the model's row, none past the end.
    [[nodiscard]] const level::Finding* findingAt(int row) const noexcept;
    // The row of the finding about the same rule and cell as finding; -1 where none.
    [[nodiscard]] int rowOf(const level::Finding& finding) const noexcept;

    // The list as findings holds it now, after splices of the list the model holds.
    void update(const std::vector<level::Finding>& findings,
                const std::vector<level::FindingsSplice>& splices);

private:
    // Replaces the model's rows [first, first + removed) with added findings.
    void replace(std::size_t first, std::size_t removed, const level::Finding* added,
                 std::size_t count);

    std::vector<level::Finding> m_findings;
    std::array<QIcon, 3> m_icons; // by severity
};

// Whether two findings speak of the same thing: their rule, row and column.
[[nodiscard]] bool sameFinding(const level::Finding& a, const level::Finding& b) noexcept;
