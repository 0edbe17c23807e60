/*
 * Shows the versions list at once, with blank pictures and «…» in the last column, then starts
 * figureVersions on the thread pool. The watcher hands each result to showFigures by row, which
 * fills in that row's text and picture and keeps the version's level in m_levels. currentChanged
 * enables «Сравнить» only once the current row's level has come. restoreCurrent and compareCurrent
 * emit their signal and then accept. openPageVersions builds the dialog, which deletes itself on
 * close, and routes both signals to the session.
 */
#include "window/versions/page_versions_dialog.h"

#include "level/counted.h"
#include "window/field_settings.h"
#include "window/open_save/page_actions.h"
#include "window/session/session.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// One locale for every time and size the dialog writes, whatever the system's own, so that digit
// groups and dates follow the Russian style.
const QLocale kRussian(QLocale::Russian, QLocale::Russia);

} // namespace

// m_levels is sized from m_versions after the move, which holds because m_versions is declared
// before it; each row has an empty slot until its figures come.
PageVersionsDialog::PageVersionsDialog(const QString& pageName,
                                       std::vector<PageVersions::Version> versions,
                                       const QString& text, page::FieldSizes sizes, QWidget* parent)
    : QDialog(parent), m_versions(std::move(versions)), m_levels(m_versions.size()),
      m_list(new QTreeWidget(this)), m_compare(nullptr)
{
    setObjectName(QStringLiteral("PageVersionsDialog"));
    setWindowTitle(QStringLiteral("Версии страницы"));

    QString about = QStringLiteral("Какой была страница «%1» на диске перед каждым сохранением, "
                                   "новые сверху, и сколько клеток её уровня отличается от "
                                   "текста сейчас. Выбранная версия встанет в текст одним шагом "
                                   "отмены; файл страницы изменится при следующем сохранении. "
                                   "«Сравнить» отметит на карте клетки, изменённые после неё.")
                        .arg(pageName);
    if (m_versions.empty()) {
        about += QStringLiteral("\n\nВерсий пока нет: они появятся после сохранения.");
    }
    auto* label = new QLabel(about, this);
    label->setObjectName(QStringLiteral("VersionsLabel"));
    // Plain text, so that a page name is shown as it is and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);

    m_list->setObjectName(QStringLiteral("VersionsList"));
    m_list->setAccessibleName(QStringLiteral("Версии страницы"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setIconSize(kPictureBox);
    m_list->setHeaderLabels({QStringLiteral("Время"), QStringLiteral("Размер"),
                             QStringLiteral("Отличается от текста")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    // Each row as tall as its picture from the start, so that the list does not jump as the
    // pictures come.
    QPixmap blank(kPictureBox);
    blank.fill(Qt::transparent);
    // Rows are added in the order of m_versions, so row i stands for versions[i], m_levels[i] and
    // the task's result at index i; showFigures and currentRow rely on this.
    for (const PageVersions::Version& version : m_versions) {
        auto* row = new QTreeWidgetItem(
            m_list, {timeText(version.keptAt), sizeText(version.size), QStringLiteral("…")});
        row->setIcon(0, QIcon(blank));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The newest version starts selected, so that «Восстановить» or Enter acts without a click.
    if (!m_versions.empty()) {
        m_list->setCurrentItem(m_list->topLevelItem(0));
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* restore =
        buttons->addButton(QStringLiteral("Восстановить"), QDialogButtonBox::AcceptRole);
    restore->setObjectName(QStringLiteral("VersionsRestore"));
    restore->setEnabled(!m_versions.empty());
    m_compare = buttons->addButton(QStringLiteral("Сравнить"), QDialogButtonBox::ActionRole);
    m_compare->setObjectName(QStringLiteral("VersionsCompare"));
    m_compare->setToolTip(QStringLiteral("Отметить на карте клетки, которые в тексте не такие, как "
                                         "в этой версии (F8 — к следующей)"));
    m_compare->setEnabled(false); // until the version's level is read
    QPushButton* close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("VersionsClose"));
    // With no versions «Восстановить» is disabled, so «Закрыть» takes the default instead.
    restore->setDefault(!m_versions.empty());
    close->setDefault(m_versions.empty());
    connect(restore, &QPushButton::clicked, this, &PageVersionsDialog::restoreCurrent);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_compare, &QPushButton::clicked, this, &PageVersionsDialog::compareCurrent);
    // Activating a row (double click or Enter) restores it, as the button does.
    connect(m_list, &QTreeWidget::itemActivated, this, &PageVersionsDialog::restoreCurrent);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &PageVersionsDialog::currentChanged);
    // Connected before setFuture, so that no result reported in between is lost.
    connect(&m_figures, &QFutureWatcherBase::resultReadyAt, this, &PageVersionsDialog::showFigures);
    m_figures.setFuture(figureVersions(m_versions, text, sizes, kPictureBox));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(620, 480);
}

PageVersionsDialog::~PageVersionsDialog()
{
    // What is left of the work stops after the version at hand, and goes nowhere.
    m_figures.cancel();
}

void PageVersionsDialog::showFigures(int row)
{
    // row is the index the task gave the result, which is also the list row.
    const VersionFigures figures = m_figures.resultAt(row);
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    if (item == nullptr) {
        return;
    }
    item->setText(2, figures.text);
    item->setToolTip(2, figures.text);
    if (!figures.picture.isNull()) {
        // Centred in the row's room for it.
        QPixmap picture(kPictureBox);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // A thumbnail of 100 × 50 in the 120 × 70 box is drawn at (10, 10).
        painter.drawImage((kPictureBox.width() - figures.picture.width()) / 2,
                          (kPictureBox.height() - figures.picture.height()) / 2, figures.picture);
        painter.end();
        // Its colours as they are on the row the user chose too, not tinted by the selection.
        QIcon icon(picture);
        icon.addPixmap(picture, QIcon::Selected);
        item->setIcon(0, icon);
    }
    // Stored even when empty, then the «Сравнить» button is checked again in case this row is the
    // current one.
    m_levels[static_cast<std::size_t>(row)] = figures.level;
    currentChanged();
}

int PageVersionsDialog::currentRow() const
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // indexOfTopLevelItem gives -1 when there is no current item; any row outside the versions
    // also counts as none.
    return row >= 0 && static_cast<std::size_t>(row) < m_versions.size() ? row : -1;
}

void PageVersionsDialog::currentChanged()
{
    const int row = currentRow();
    m_compare->setEnabled(row >= 0 && m_levels[static_cast<std::size_t>(row)].has_value());
}

void PageVersionsDialog::compareCurrent()
{
    const int row = currentRow();
    // The button may be clicked before the row's level has come, so both are checked again here.
    if (row < 0 || !m_levels[static_cast<std::size_t>(row)]) {
        return;
    }
    const auto at = static_cast<std::size_t>(row);
    emit compareChosen(*m_levels[at], m_versions[at].keptAt);
    accept();
}

QString PageVersionsDialog::timeText(const QDateTime& keptAt)
{
    // Converted to local time first; written as day.month.year with a 24-hour time.
    return kRussian.toString(keptAt.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString PageVersionsDialog::sizeText(qint64 bytes)
{
    // The number with its groups, as the locale writes it, and the word as counted() forms it.
    const QString counted = QString::fromStdString(
        level::counted(static_cast<std::size_t>(bytes), "байт", "байта", "байт"));
    // counted() writes the number, a space and the word; everything from that first space on is
    // kept, and the locale's grouped number replaces the plain one, e.g. 41234 becomes "41 234"
    // followed by " байта".
    return kRussian.toString(bytes) + counted.mid(counted.indexOf(QLatin1Char(' ')));
}

void PageVersionsDialog::restoreCurrent()
{
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    // Emitted before accept(): the signal carries a reference into m_versions, and the handler
    // runs before the dialog closes and is deleted.
    emit restoreChosen(m_versions[static_cast<std::size_t>(row)]);
    accept();
}

void openPageVersions(Session& session, QWidget* parent)
{
    PageActions& pages = session.page();
    // Versions belong to a page's file, so without a path there is nothing to list.
    if (pages.path().isEmpty()) {
        return;
    }
    const FieldSettings& field = session.field();
    // The text is taken as it stands when the dialog opens; later edits do not change the figures.
    auto* dialog = new PageVersionsDialog(QFileInfo(pages.path()).fileName(), pages.versions(),
                                          session.textDocument().toPlainText(),
                                          {field.width(), field.height()}, parent);
    // Deleted on close; its destructor cancels what is left of the figures.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(
        dialog, &PageVersionsDialog::restoreChosen, &pages,
        [&pages](const PageVersions::Version& version) { pages.restoreVersion(version); });
    QObject::connect(dialog, &PageVersionsDialog::compareChosen, &session,
                     [&session](const level::LevelCodes& level, const QDateTime& keptAt) {
                         // The comparison is labelled with the version's time, as the list writes
                         // it.
                         session.compareWith(level, QStringLiteral("с версией от ") +
                                                        PageVersionsDialog::timeText(keptAt));
                     });
    // open() is window-modal and returns at once; the dialog acts through its signals.
    dialog->open();
}
