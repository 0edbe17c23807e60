#include "window/map/check_list_model.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>

namespace {

QString textOf(const level::Finding& finding)
{
    return QString::fromStdString(finding.text);
}

QVariant placeNumber(std::size_t number)
{
    return number == 0 ? QVariant() : QVariant(static_cast<qulonglong>(number));
}

} // namespace

bool sameFinding(const level::Finding& a, const level::Finding& b) noexcept
{
    return a.rule == b.rule && a.row == b.row && a.column == b.column;
}

CheckListModel::CheckListModel(QObject* parent) : QAbstractTableModel(parent)
{
    const QStyle* style = QApplication::style();
    m_icons = {style->standardIcon(QStyle::SP_MessageBoxCritical),
               style->standardIcon(QStyle::SP_MessageBoxWarning),
               style->standardIcon(QStyle::SP_MessageBoxInformation)};
}

int CheckListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_findings.size());
}

int CheckListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const level::Finding* CheckListModel::findingAt(int row) const noexcept
{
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

void CheckListModel::setFindings(std::vector<level::Finding> findings)
{
    // Typing changes the findings of a few cells: the rows before and after them stay.
    const std::size_t shorter = std::min(m_findings.size(), findings.size());
    std::size_t head = 0;
    while (head < shorter && sameFinding(m_findings[head], findings[head])) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < shorter - head && sameFinding(m_findings[m_findings.size() - 1 - tail],
                                                findings[findings.size() - 1 - tail])) {
        ++tail;
    }
    const std::size_t gone = m_findings.size() - head - tail;
    const std::size_t come = findings.size() - head - tail;
    const auto first = static_cast<std::ptrdiff_t>(head);
    if (gone > 0) {
        beginRemoveRows({}, static_cast<int>(head), static_cast<int>(head + gone - 1));
        m_findings.erase(m_findings.begin() + first,
                         m_findings.begin() + first + static_cast<std::ptrdiff_t>(gone));
        endRemoveRows();
    }
    if (come > 0) {
        beginInsertRows({}, static_cast<int>(head), static_cast<int>(head + come - 1));
        m_findings.insert(m_findings.begin() + first, findings.begin() + first,
                          findings.begin() + first + static_cast<std::ptrdiff_t>(come));
        endInsertRows();
    }
    // The findings that stayed may have a new text or kind ("1 норка" becomes "2 норки").
    std::ptrdiff_t firstChanged = -1;
    std::ptrdiff_t lastChanged = -1;
    for (std::size_t row = 0; row < findings.size(); ++row) {
        if (row == head) {
            row += come; // just copied
            if (row >= findings.size()) {
                break;
            }
        }
        if (m_findings[row] != findings[row]) {
            firstChanged = firstChanged < 0 ? static_cast<std::ptrdiff_t>(row) : firstChanged;
            lastChanged = static_cast<std::ptrdiff_t>(row);
        }
    }
    m_findings = std::move(findings);
    if (firstChanged >= 0) {
        emit dataChanged(index(static_cast<int>(firstChanged), 0),
                         index(static_cast<int>(lastChanged), ColumnCount - 1));
    }
}
