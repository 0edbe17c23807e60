#include "window/map/check_panel.h"

#include "window/document/grid_document.h"
#include "window/field_settings.h"
#include "window/map/check_list_model.h"
#include "window/map/map_status.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

CheckPanel::CheckPanel(GridDocument& document, const FieldSettings& field, QWidget* parent)
    : QWidget(parent), m_document(document), m_field(field), m_summary(new QLabel(this)),
      m_list(new QTreeView(this)), m_findings(new CheckListModel(this)), m_detail(new QLabel(this)),
      m_writeSizes(new QPushButton(QStringLiteral("Записать размеры в страницу"), this))
{
    m_writeSizes->setObjectName(QStringLiteral("WriteSizesButton"));
    m_writeSizes->setToolTip(QStringLiteral(
        "Запишет размеры поля в poleLen и poleVs страницы, а ins1() — для новой ширины"));
    m_writeSizes->hide();
    connect(m_writeSizes, &QPushButton::clicked, this, &CheckPanel::writeSizesRequested);
    setObjectName(QStringLiteral("CheckPanel"));
    m_summary->setObjectName(QStringLiteral("CheckSummary"));
    m_summary->setWordWrap(true);
    // The whole text of the current finding, which the list cuts to its width.
    m_detail->setObjectName(QStringLiteral("CheckDetail"));
    m_detail->setWordWrap(true);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_list->setObjectName(QStringLiteral("CheckList"));
    m_list->setAccessibleName(QStringLiteral("Проверка уровня"));
    m_list->setModel(m_findings);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true); // keeps a list of every cell of the field quick
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTextElideMode(Qt::ElideRight);
    QHeaderView* header = m_list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(CheckListModel::TextColumn, QHeaderView::Stretch);
    // Sized once for three-digit places: sizing to the contents would measure the rows
    // after every change.
    for (const int column : {CheckListModel::RowColumn, CheckListModel::CellColumn}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(
            column, std::max(header->sectionSizeHint(column),
                             m_list->fontMetrics().horizontalAdvance(QStringLiteral("0000"))));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_detail);
    layout->addWidget(m_writeSizes);

    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &CheckPanel::refresh);
    const auto later = [this] { m_pending.start(); };
    // The whole level again for a change of any rows: what the check finds about the level's
    // edges, its bug and its counts depends on every row.
    connect(&document, &GridDocument::changed, this, later);
    connect(&field, &FieldSettings::changed, this, later);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!m_refreshing) {
                    const level::Finding* finding = m_findings->findingAt(current.row());
                    m_chosen = finding != nullptr ? std::optional(*finding) : std::nullopt;
                    showDetail();
                }
            });
    connect(m_list, &QAbstractItemView::clicked, this, &CheckPanel::choose);
    connect(m_list, &QAbstractItemView::activated, this, &CheckPanel::choose);
}

const std::vector<level::Finding>& CheckPanel::findings() const
{
    return m_findings->findings();
}

void CheckPanel::refresh()
{
    m_pending.stop();
    if (!isVisible()) {
        return; // checked again when shown
    }
    const level::LocatedGrid& grid = m_document.grid();
    std::vector<level::Finding> findings;
    if (!grid.empty()) {
        const std::u16string_view text = m_document.text();
        findings = level::checkLevel(grid, text, {m_field.width(), m_field.height()},
                                     level::pageFieldSizes(text), 0, m_field.ranges());
    }
    m_refreshing = true;
    m_findings->setFindings(std::move(findings));
    if (m_chosen) {
        const level::Finding* now = m_findings->findingAt(m_list->currentIndex().row());
        // A finding in the part of the list that changed, or gone for a few keys while a
        // cell was retyped, is found again by its rule and cell.
        if (now == nullptr || !sameFinding(*now, *m_chosen)) {
            const int row = m_findings->rowOf(*m_chosen);
            if (row < 0) {
                m_list->selectionModel()->clear();
            } else {
                m_list->setCurrentIndex(m_findings->index(row, 0));
            }
        }
    }
    m_refreshing = false;
    showDetail();
    m_summary->setText(grid.empty()
                           ? map_status::noGrid()
                           : QString::fromStdString(level::checkSummary(m_findings->findings())));
    m_writeSizes->setVisible(std::any_of(m_findings->findings().begin(),
                                         m_findings->findings().end(),
                                         [](const level::Finding& finding) {
                                             return finding.rule == level::CheckRule::SizeChanged;
                                         }));
    emit findingsChanged();
}

void CheckPanel::showDetail()
{
    const level::Finding* finding = m_findings->findingAt(m_list->currentIndex().row());
    m_detail->setText(finding != nullptr ? QString::fromStdString(finding->text) : QString());
}

void CheckPanel::choose(const QModelIndex& index)
{
    const level::Finding* finding = m_findings->findingAt(index.row());
    if (finding == nullptr) {
        return;
    }
    if (finding->row == 0) {
        if (finding->span) {
            emit textChosen(*finding->span);
        }
        return;
    }
    emit cellChosen({finding->row - 1, finding->column == 0 ? 0 : finding->column - 1});
}

void CheckPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}
