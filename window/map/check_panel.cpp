/*
 * Shows the level check's findings in a tree view and keeps them current with the document.
 * documentChanged and the field settings' changed signal only record what changed, in
 * m_changedRows, m_outsideChanged and m_anythingChanged, and restart a zero-interval single-shot
 * timer, so a burst of changes costs one refresh. refresh runs either a full check or a recheck of
 * the changed rows, splices the model with the result, puts the current row back on the chosen
 * finding, and updates the summary, the detail line and the size button. FindingDelegate paints
 * the list's text from a cache of laid-out static texts, and choosing a finding emits the cell or
 * text span it is about.
 */
#include "window/map/check_panel.h"

#include "window/document/grid_document.h"
#include "window/field_settings.h"
#include "window/map/check_list_model.h"
#include "window/map/map_status.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Draws a finding's cells as the style draws an item, its text elided and laid out once for
// its width: shaping the long texts of a full list anew at every repaint took most of the
// time of a key typed with thousands of findings.
class FindingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The style paints everything but the text, and the text is then drawn from the cache in
        // the colour the style would use.
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // Emptying the option's text keeps drawControl below from shaping and drawing it; the text
        // is drawn afterwards as a prepared static text.
        const QString text = std::exchange(item.text, QString());
        const QWidget* widget = item.widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        // The background, the selection, the icon and the focus, without the text.
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        if (text.isEmpty()) {
            return;
        }
        // Where the style puts the text: after the icon and its margins, within margins.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // Example: with a focus-frame margin of 2, margin is 3; a 200-pixel cell loses 6 to the
        // margins, and an icon 16 wide takes 16 + 6 more, leaving 172 pixels for the text.
        QRect area = item.rect.adjusted(margin, 0, -margin, 0);
        if (item.features.testFlag(QStyleOptionViewItem::HasDecoration)) {
            area.setLeft(area.left() + item.decorationSize.width() + 2 * margin);
        }
        // A column too narrow for the margins and the icon leaves no room, and nothing is elided
        // to a width of zero or less.
        if (area.width() <= 0) {
            return;
        }
        const QStaticText& shown = laidOut(text, area.width(), item);
        const QSizeF size = shown.size();
        // QRect::right() is left + width - 1, so the + 1 makes right-aligned text end at the
        // area's last pixel.
        const qreal x = item.displayAlignment.testFlag(Qt::AlignRight)
                            ? area.right() + 1 - size.width()
                            : area.left();
        const qreal y = area.top() + (area.height() - size.height()) / 2;
        // Disabled wins over inactive, and inactive over normal, as the item's state gives them.
        const QPalette::ColorGroup group =
            !item.state.testFlag(QStyle::State_Enabled)  ? QPalette::Disabled
            : !item.state.testFlag(QStyle::State_Active) ? QPalette::Inactive
                                                         : QPalette::Normal;
        // Saving and restoring keeps the font and pen set here from reaching the next item's
        // painting.
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(group, item.state.testFlag(QStyle::State_Selected)
                                                      ? QPalette::HighlightedText
                                                      : QPalette::Text));
        painter->drawStaticText(QPointF(x, y), shown);
        painter->restore();
    }

private:
    // Elides and prepares a text once for each pair of text and width. The returned reference
    // points into the hash, so paint uses it before the next call can clear the hash or insert
    // into it.
    const QStaticText& laidOut(const QString& text, int width,
                               const QStyleOptionViewItem& item) const
    {
        // A list scrolled through meets many texts: the cache starts again now and then.
        constexpr qsizetype kMostKept = 2000;
        // Elision and preparation depend on the font, so a new font drops every entry; past 2000
        // entries the whole cache is dropped rather than evicting entries one by one.
        if (item.font != m_font || m_laidOut.size() > kMostKept) {
            m_laidOut.clear();
            m_font = item.font;
        }
        // The width is part of the key because elision depends on it: resizing the text column
        // makes new entries.
        const auto key = std::pair(text, width);
        auto found = m_laidOut.find(key);
        if (found == m_laidOut.end()) {
            // Elided with the option's elide mode (the list sets ElideRight) and prepared for the
            // identity transform, so drawing it needs no shaping again.
            QStaticText laid(item.fontMetrics.elidedText(text, item.textElideMode, width));
            laid.setTextFormat(Qt::PlainText);
            laid.prepare(QTransform(), item.font);
            found = m_laidOut.insert(key, laid);
        }
        return *found;
    }

    // Mutable because paint and laidOut are const.
    mutable QFont m_font;
    mutable QHash<std::pair<QString, int>, QStaticText> m_laidOut;
};

} // namespace

// Every widget and the model are children of the panel, and the delegate is a child of the list,
// so Qt frees them with their parents.
CheckPanel::CheckPanel(GridDocument& document, const FieldSettings& field, QWidget* parent)
    : QWidget(parent), m_document(document), m_field(field), m_summary(new QLabel(this)),
      m_list(new QTreeView(this)), m_findings(new CheckListModel(this)), m_detail(new QLabel(this)),
      m_writeSizes(new QPushButton(QStringLiteral("Записать размеры в страницу"), this))
{
    m_writeSizes->setObjectName(QStringLiteral("WriteSizesButton"));
    m_writeSizes->setToolTip(QStringLiteral(
        "Запишет размеры поля в poleLen и poleVs страницы, а ins1() — для новой ширины"));
    // Hidden until refresh finds a SizeChanged finding.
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
    m_list->setItemDelegate(new FindingDelegate(m_list));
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
        // Each place column takes the wider of its header's hint and the advance of four zeros,
        // fixed once rather than measured again after every change.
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

    // Restarting a zero-interval single-shot timer from every change in one pass of the event loop
    // makes refresh run once, after the burst.
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &CheckPanel::refresh);
    connect(&document, &GridDocument::changed, this, &CheckPanel::documentChanged);
    connect(&field, &FieldSettings::changed, this, &CheckPanel::checkAllLater);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // While refresh moves the current index itself, m_refreshing keeps this handler
                // from overwriting m_chosen, so the user's choice outlives rows removed and added
                // under it.
                if (!m_refreshing) {
                    const level::Finding* finding = m_findings->findingAt(current.row());
                    // An invalid index (row -1) or a row past the list clears the choice.
                    m_chosen = finding != nullptr ? std::optional(*finding) : std::nullopt;
                    showDetail();
                }
            });
    // A click and an activation both choose the finding.
    connect(m_list, &QAbstractItemView::clicked, this, &CheckPanel::choose);
    connect(m_list, &QAbstractItemView::activated, this, &CheckPanel::choose);
}

const std::vector<level::Finding>& CheckPanel::findings() const
{
    return m_findings->findings();
}

// Merges a change into what the next refresh must check. A range covering everything asks for a
// full check; an empty range (first >= end) means text outside the grid's lines; otherwise ranges
// are joined. Example: pending [3, 5) and new [10, 12) become [3, 12), so rows 5 to 9 are
// rechecked as well.
void CheckPanel::documentChanged(GridRows rows)
{
    if (rows.all()) {
        m_anythingChanged = true;
    } else if (rows.first >= rows.end) {
        m_outsideChanged = true;
    } else if (m_changedRows.none()) {
        m_changedRows = {rows.first, rows.end};
    } else {
        m_changedRows = {std::min(m_changedRows.first, rows.first),
                         std::max(m_changedRows.end, rows.end)};
    }
    m_pending.start();
}

void CheckPanel::checkAllLater()
{
    m_anythingChanged = true;
    m_pending.start();
}

void CheckPanel::refresh()
{
    // Stopping the timer keeps a direct call, as from showEvent, from being followed by another
    // run of the same changes.
    m_pending.stop();
    if (!isVisible()) {
        // The recorded changes stay set, and showEvent calls refresh again.
        return; // checked again when shown
    }
    // A change outside the grid together with changed rows takes a full check; a change outside
    // the grid alone goes to recheck with an empty row range.
    const bool anything = m_anythingChanged || (m_outsideChanged && !m_changedRows.none());
    if (!anything && !m_outsideChanged && m_changedRows.none()) {
        return; // nothing changed since the last check
    }
    const level::LocatedGrid& grid = m_document.grid();
    const std::u16string_view text = m_document.text();
    // Both paths return the splices that turn the list the model holds into the check's new list;
    // the full check also takes the field's size and ranges.
    const std::vector<level::FindingsSplice> splices =
        anything
            ? m_check.checkAll(grid, text, {{m_field.width(), m_field.height()}, m_field.ranges()})
            : m_check.recheck(grid, text, m_changedRows);
    // Reset before the model is touched, so changes recorded from here on start a fresh set.
    m_anythingChanged = false;
    m_outsideChanged = false;
    m_changedRows = {};
    // Set across the splice and the reselection below, which move the current index as the model
    // changes.
    m_refreshing = true;
    m_findings->update(m_check.findings(), splices);
    if (m_chosen) {
        const level::Finding* now = m_findings->findingAt(m_list->currentIndex().row());
        // A finding in the part of the list that changed, or gone for a few keys while a
        // cell was retyped, is found again by its rule and cell.
        if (now == nullptr || !sameFinding(*now, *m_chosen)) {
            const int row = m_findings->rowOf(*m_chosen);
            if (row < 0) {
                // m_chosen is kept even when it is not found, so the finding is selected again
                // once it reappears, as after a cell is retyped over a few keys.
                m_list->selectionModel()->clear();
            } else {
                m_list->setCurrentIndex(m_findings->index(row, 0));
            }
        }
    }
    m_refreshing = false;
    // The detail follows the current row as the reselection left it.
    showDetail();
    m_summary->setText(grid.empty()
                           ? map_status::noGrid()
                           : QString::fromStdString(level::checkSummary(m_findings->findings())));
    // The button shows only while some finding is of the SizeChanged rule.
    m_writeSizes->setVisible(std::any_of(m_findings->findings().begin(),
                                         m_findings->findings().end(),
                                         [](const level::Finding& finding) {
                                             return finding.rule == level::CheckRule::SizeChanged;
                                         }));
    // findingsChanged is emitted only when the check reported splices.
    if (!splices.empty()) {
        emit findingsChanged();
    }
}

void CheckPanel::showDetail()
{
    const level::Finding* finding = m_findings->findingAt(m_list->currentIndex().row());
    // No current row leaves the detail empty.
    m_detail->setText(finding != nullptr ? QString::fromStdString(finding->text) : QString());
}

// A finding's row and column count from 1; row 0 means it has no cell and emits its text span, or
// nothing when it has none. Column 0 means the whole row and maps to its first cell. Example: row
// 3, column 0 gives cell {2, 0}; row 3, column 5 gives {2, 4}.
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
    // Catches up on the changes that refresh skipped while the panel was hidden.
    QWidget::showEvent(event);
    refresh();
}
