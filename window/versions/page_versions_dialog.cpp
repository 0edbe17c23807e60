#include "window/versions/page_versions_dialog.h"

#include "level/counted.h"
#include "window/open_save/page_actions.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QLocale kRussian(QLocale::Russian, QLocale::Russia);

} // namespace

PageVersionsDialog::PageVersionsDialog(const QString& pageName,
                                       std::vector<PageVersions::Version> versions, QWidget* parent)
    : QDialog(parent), m_versions(std::move(versions)), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("PageVersionsDialog"));
    setWindowTitle(QStringLiteral("Версии страницы"));

    QString about = QStringLiteral("Какой была страница «%1» на диске перед каждым сохранением, "
                                   "новые сверху. Выбранная версия встанет в текст одним шагом "
                                   "отмены; файл страницы изменится при следующем сохранении.")
                        .arg(pageName);
    if (m_versions.empty()) {
        about += QStringLiteral("\n\nВерсий пока нет: они появятся после сохранения.");
    }
    auto* label = new QLabel(about, this);
    label->setObjectName(QStringLiteral("VersionsLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);

    m_list->setObjectName(QStringLiteral("VersionsList"));
    m_list->setAccessibleName(QStringLiteral("Версии страницы"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Время"), QStringLiteral("Размер")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    for (const PageVersions::Version& version : m_versions) {
        auto* row = new QTreeWidgetItem(m_list, {timeText(version.keptAt), sizeText(version.size)});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (!m_versions.empty()) {
        m_list->setCurrentItem(m_list->topLevelItem(0));
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* restore =
        buttons->addButton(QStringLiteral("Восстановить"), QDialogButtonBox::AcceptRole);
    restore->setObjectName(QStringLiteral("VersionsRestore"));
    restore->setEnabled(!m_versions.empty());
    QPushButton* close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("VersionsClose"));
    restore->setDefault(!m_versions.empty());
    close->setDefault(m_versions.empty());
    connect(restore, &QPushButton::clicked, this, &PageVersionsDialog::restoreCurrent);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemActivated, this, &PageVersionsDialog::restoreCurrent);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(460, 420);
}

QString PageVersionsDialog::timeText(const QDateTime& keptAt)
{
    return kRussian.toString(keptAt.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString PageVersionsDialog::sizeText(qint64 bytes)
{
    // The number with its groups, as the locale writes it, and the word as counted() forms it.
    const QString counted = QString::fromStdString(
        level::counted(static_cast<std::size_t>(bytes), "байт", "байта", "байт"));
    return kRussian.toString(bytes) + counted.mid(counted.indexOf(QLatin1Char(' ')));
}

void PageVersionsDialog::restoreCurrent()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || static_cast<std::size_t>(row) >= m_versions.size()) {
        return;
    }
    emit restoreChosen(m_versions[static_cast<std::size_t>(row)]);
    accept();
}

void openPageVersions(PageActions& pages, QWidget* parent)
{
    if (pages.path().isEmpty()) {
        return;
    }
    auto* dialog =
        new PageVersionsDialog(QFileInfo(pages.path()).fileName(), pages.versions(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(
        dialog, &PageVersionsDialog::restoreChosen, &pages,
        [&pages](const PageVersions::Version& version) { pages.restoreVersion(version); });
    dialog->open();
}
