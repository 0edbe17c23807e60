#pragma once

#include "files/page_versions.h"

#include <QDialog>
#include <QString>
#include <vector>

class PageActions;
class QTreeWidget;

// «Версии страницы»: the open page as it was on disk before each save, the newest first, with
// the time each was kept and its size; «Восстановить» hands the chosen one back, «Закрыть»
// closes.
class PageVersionsDialog : public QDialog {
    Q_OBJECT

public:
    PageVersionsDialog(const QString& pageName, std::vector<PageVersions::Version> versions,
                       QWidget* parent);

    // The time a version was kept as the list shows it, in the user's time zone.
    [[nodiscard]] static QString timeText(const QDateTime& keptAt);
    // A version's size as the list shows it: "41 234 байта".
    [[nodiscard]] static QString sizeText(qint64 bytes);

signals:
    void restoreChosen(const PageVersions::Version& version);

private:
    void restoreCurrent();

    std::vector<PageVersions::Version> m_versions;
    QTreeWidget* m_list;
};

// Opens «Версии страницы» over parent for the page pages has open; «Восстановить» puts the
// chosen version into the text area. Nothing opens without a page.
void openPageVersions(PageActions& pages, QWidget* parent);
