#pragma once

#include "level/check/level_check.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <vector>

// The level check's findings as rows: the kind's icon and the text (whole in its tooltip), the
// row, the column.
// A new list of findings replaces the old one in place: the findings that stay (same rule,
// row and column) keep their rows, so the view neither flickers nor loses its place.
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

    void setFindings(std::vector<level::Finding> findings);

private:
    std::vector<level::Finding> m_findings;
    std::array<QIcon, 3> m_icons; // by severity
};

// Whether two findings speak of the same thing: their rule, row and column.
[[nodiscard]] bool sameFinding(const level::Finding& a, const level::Finding& b) noexcept;
