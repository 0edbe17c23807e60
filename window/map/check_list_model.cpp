/*
 * Shows a check's findings as a table with three columns: the text with a severity icon, the row,
 * and the column. update applies each splice the checker reports, replacing a range of rows with a
 * run of the new findings. For each splice, replace keeps the unchanged head and tail rows and
 * overwrites the middle in place as far as it goes. Only the surplus rows are removed or inserted,
 * and rows whose content changed are reported in one dataChanged. Findings are matched by rule and
 * place through sameFinding, which rowOf also uses to find a finding again after the list changes.
 */
#include "window/map/check_list_model.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <optional>

namespace {

QString textOf(const level::Finding& finding)
{
    return QString::fromStdString(finding.text);
}

QVariant placeNumber(std::size_t number)
{
    // Zero means the finding has no row or column, shown as an empty cell rather than 0.
    return number == 0 ? QVariant() : QVariant(static_cast<qulonglong>(number));
}

} // namespace

bool sameFinding(const level::Finding& a, const level::Finding& b) noexcept
{
    // Text and severity are left out of the match, so a finding whose count in its text changes
    // stays the same row.
    return a.rule == b.rule && a.row == b.row && a.column == b.column;
}

CheckListModel::CheckListModel(QObject* parent) : QAbstractTableModel(parent)
{
    const QStyle* style = QApplication::style();
    // data() indexes these by the finding's severity, so their order must follow the severity's
    // values.
    m_icons = {style->standardIcon(QStyle::SP_MessageBoxCritical),
               style->standardIcon(QStyle::SP_MessageBoxWarning),
               style->standardIcon(QStyle::SP_MessageBoxInformation)};
}

int CheckListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has child rows.
    return parent.isValid() ? 0 : static_cast<int>(m_findings.size());
}

int CheckListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const level::Finding* CheckListModel::findingAt(int row) const noexcept
{
    // Rows out of range give null, including an invalid index's -1, and data() answers them with
    // an empty value.
    if (row < 0 || static_cast<std::size_t>(row) >= m_findings.size()) {
        return nullptr;
    }
    return &m_findings[static_cast<std::size_t>(row)];
}

int CheckListModel::rowOf(const level::Finding& finding) const noexcept
{
    const auto found =
        std::find_if(m_findings.begin(), m_findings.end(), [&finding](const level::Finding& other) {
            return sameFinding(finding, other);
        });
    // -1 when no finding with this rule and place is listed.
    return found == m_findings.end() ? -1 : static_cast<int>(found - m_findings.begin());
}

QVariant CheckListModel::data(const QModelIndex& index, int role) const
{
    const level::Finding* finding = findingAt(index.row());
    if (finding == nullptr) {
        return {};
    }
    switch (index.column()) {
    case TextColumn:
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return textOf(*finding);
        case Qt::ToolTipRole:
            // The column cuts the text to its width: the tooltip holds it whole, as a paragraph
            // that wraps instead of a line wider than the screen.
            return QStringLiteral("<p>") + textOf(*finding).toHtmlEscaped() +
                   QStringLiteral("</p>");
        case Qt::DecorationRole:
            return m_icons[static_cast<std::size_t>(finding->severity)];
        default:
            return {};
        }
    case RowColumn:
    case CellColumn:
        if (role == Qt::DisplayRole) {
            return placeNumber(index.column() == RowColumn ? finding->row : finding->column);
        }
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    default:
        return {};
    }
}

QVariant CheckListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case TextColumn:
        return QStringLiteral("Замечание");
    case RowColumn:
        return QStringLiteral("Строка");
    case CellColumn:
        return QStringLiteral("Столбец");
    default:
        return {};
    }
}

void CheckListModel::update(const std::vector<level::Finding>& findings,
                            const std::vector<level::FindingsSplice>& splices)
{
    for (const level::FindingsSplice& splice : splices) {
        // The same first indexes both the model's rows and the new findings, so the splices before
        // this one must already have been applied.
        replace(splice.first, splice.removed, findings.data() + splice.first, splice.added);
    }
}

void CheckListModel::replace(std::size_t first, std::size_t removed, const level::Finding* added,
                             std::size_t count)
{
    // Typing changes the findings of a few cells: the rows before and after them stay.
    const auto was = m_findings.begin() + static_cast<std::ptrdiff_t>(first);
    // head and tail are counted within the shorter run, and tail stops at shorter - head, so the
    // two never overlap.
    const std::size_t shorter = std::min(removed, count);
    std::size_t head = 0;
    while (head < shorter && sameFinding(was[static_cast<std::ptrdiff_t>(head)], added[head])) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < shorter - head &&
           sameFinding(was[static_cast<std::ptrdiff_t>(removed - 1 - tail)],
                       added[count - 1 - tail])) {
        ++tail;
    }
    // For example, removed 5 and count 4 with head 1 and tail 1 give gone 3 and come 2.
    // overwritten is then 2, middle is first + 3, and one row is removed there.
    const std::size_t gone = removed - head - tail;
    const std::size_t come = count - head - tail;
    // The middle's first rows take the new findings in place: a resized field moves every
    // finding, and thousands of rows removed and inserted again would lay the view out anew.
    const std::size_t overwritten = std::min(gone, come);
    const std::size_t middle = first + head + overwritten;
    const auto at = static_cast<std::ptrdiff_t>(middle);
    // Only the rows beyond those overwritten in place are removed, and only the rows beyond them
    // are inserted.
    if (gone > overwritten) {
        beginRemoveRows({}, static_cast<int>(middle),
                        static_cast<int>(middle + gone - overwritten - 1));
        m_findings.erase(m_findings.begin() + at,
                         m_findings.begin() + at + static_cast<std::ptrdiff_t>(gone - overwritten));
        endRemoveRows();
    }
    if (come > overwritten) {
        beginInsertRows({}, static_cast<int>(middle),
                        static_cast<int>(middle + come - overwritten - 1));
        // The inserted findings are the ones after the head and the overwritten part, up to come.
        m_findings.insert(m_findings.begin() + at, added + head + overwritten, added + head + come);
        endInsertRows();
    }
    // The findings that stayed may have a new text or kind ("1 норка" becomes "2 норки").
    std::optional<std::size_t> firstChanged;
    std::size_t lastChanged = 0;
    // Walks every position of the new run, copying each finding that differs, including the
    // overwritten rows and head or tail rows whose text changed. It skips the rows just inserted,
    // which the insert already announced. With head 1, overwritten 2 and come 4, i jumps from 3 to
    // 5.
    for (std::size_t i = 0; i < count; ++i) {
        if (i == head + overwritten && come > overwritten) {
            i += come - overwritten; // just inserted
            if (i >= count) {
                break;
            }
        }
        level::Finding& row = m_findings[first + i];
        if (row != added[i]) {
            row = added[i];
            firstChanged = firstChanged.value_or(first + i);
            lastChanged = first + i;
        }
    }
    if (firstChanged) {
        // One signal covers the first to the last changed row across all columns, even if rows
        // between them stayed the same.
        emit dataChanged(index(static_cast<int>(*firstChanged), 0),
                         index(static_cast<int>(lastChanged), ColumnCount - 1));
    }
}
