#pragma once

#include "files/page_versions.h"
#include "level/changes/level_codes.h"
#include "page/field_sizes.h"
#include "window/versions/version_figures.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QString>
#include <vector>

class QPushButton;
class QTreeWidget;
class Session;

// «Версии страницы»: the open page as it was on disk before each save, the newest first, with
// the time each was kept, its size, how many cells of its level differ from the text now and a
// small picture of that level (filled in as they are worked out, off the window's thread);
// «Восстановить» hands the chosen one back, «Сравнить» its level to compare the text with,
// «Закрыть» closes.
class PageVersionsDialog : public QDialog {
    Q_OBJECT

public:
    // The pictures' size in the list.
    static constexpr QSize kPictureBox{120, 70};

    // text: the text area's text now, whose level (its grid, else its array split with sizes)
    // the versions are compared with.
    PageVersionsDialog(const QString& pageName, std::vector<PageVersions::Version> versions,
                       const QString& text, page::FieldSizes sizes, QWidget* parent);
    ~PageVersionsDialog() override;

    // The time a version was kept as the list shows it, in the user's time zone.
    [[nodiscard]] static QString timeText(const QDateTime& keptAt);
    // A version's size as the list shows it: "41 234 байта".
    [[nodiscard]] static QString sizeText(qint64 bytes);

signals:
    void restoreChosen(const PageVersions::Version& version);
    // «Сравнить»: «Изменения» are to compare the text with level, that of the version kept at
    // keptAt.
    void compareChosen(const level::LevelCodes& level, const QDateTime& keptAt);

private:
    void restoreCurrent();
    void compareCurrent();
    void showFigures(int row);
    void currentChanged();
    [[nodiscard]] int currentRow() const;

    std::vector<PageVersions::Version> m_versions;
    std::vector<std::optional<level::LevelCodes>> m_levels; // by row, as worked out
    QTreeWidget* m_list;
    QPushButton* m_compare;
    QFutureWatcher<VersionFigures> m_figures;
};

// Opens «Версии страницы» over parent for the page the session has open: «Восстановить» puts
// the chosen version into the text area, «Сравнить» has «Изменения» compare the text with it
// and shows them on the map. Nothing opens without a page.
void openPageVersions(Session& session, QWidget* parent);
