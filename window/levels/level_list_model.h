#pragma once

#include "picture/page_card.h"
#include "window/levels/level_row.h"

#include <QAbstractListModel>
#include <QHash>
#include <optional>
#include <vector>

// The pages of a folder as rows, in the folder's natural order. A new listing of the same
// folder is merged in: rows whose file kept its size and date keep what was read of them,
// the others are read again. The rows say which page to read next, those on screen first;
// the pictures' memory is kept within a budget by letting go of pictures long off screen.
// The page open in the editor is marked, with «*» while it has unsaved changes, and shows
// the text being edited (setOpenCard) rather than the file.
class LevelListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The most bytes of pictures kept: some 700 rows' pictures.
    static constexpr qint64 kPictureBudget = 64LL * 1024 * 1024;

    explicit LevelListModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the file name, with «*» where it is the open page with unsaved changes;
    // tooltip: the whole row in words.
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

    [[nodiscard]] const LevelRow* rowAt(int row) const;
    [[nodiscard]] int rowOf(const QString& fileName) const;
    [[nodiscard]] const std::vector<LevelRow>& rows() const noexcept { return m_rows; }

    // Another folder's pages, replacing every row.
    void setPages(std::vector<FolderPage> pages);
    // The same folder listed again: added and removed pages come and go, a page whose size,
    // date or problem changed is read again, the rest stay as they are.
    void updatePages(std::vector<FolderPage> pages);

    // The rows on screen now, first to last (-1: none); they are read first.
    void setShownRows(int first, int last);
    // The next row to read, marked as being read; none where every row is read or being read.
    [[nodiscard]] std::optional<int> takeNextToRead();
    // The card read for the page fileName at stamp; a stale one (the page changed since, or
    // is gone) is dropped. Gives whether it was taken.
    bool setCard(const QString& fileName, quint64 stamp, PageCard card);
    // Pages read or being read, and those still to read.
    [[nodiscard]] int unreadCount() const;

    // The page open in the editor (its file name in this folder; empty: none here), and
    // whether it has unsaved changes.
    void setOpenPage(const QString& fileName);
    void setOpenModified(bool modified);
    [[nodiscard]] const QString& openPage() const noexcept { return m_openPage; }
    [[nodiscard]] bool openModified() const noexcept { return m_openModified; }
    // The open page's card as the text being edited gives it; shown in its row in place of
    // the file's.
    void setOpenCard(PageCard card);
    // What a row shows of its page: for the open page, its text as edited once read.
    struct Shown {
        const LevelRow* row = nullptr;
        const level::PageSummary* summary = nullptr; // none until read
        const QImage* picture = nullptr;
        bool open = false;
        bool modified = false; // open, with unsaved changes
        // Greyed: the page holds no level to show, for reason.
        [[nodiscard]] bool greyed() const
        {
            return !row->page.problem.isEmpty() || (summary != nullptr && !summary->holdsLevel);
        }
        [[nodiscard]] QString reason() const;
    };
    // Of a row that exists.
    [[nodiscard]] Shown shown(int row) const;

    [[nodiscard]] qint64 pictureBytes() const noexcept { return m_pictureBytes; }

private:
    [[nodiscard]] LevelRow rowFor(FolderPage page);
    void rowChanged(int row);
    void indexNames();
    [[nodiscard]] bool isOpenRow(int row) const;
    void keepPicturesWithinBudget();
    void dropPicture(LevelRow& row);

    std::vector<LevelRow> m_rows;
    QHash<QString, int> m_rowOfName;
    quint64 m_nextStamp = 1;
    int m_readFrom = 0; // no row before it is left unread, those on screen aside
    int m_firstShown = -1;
    int m_lastShown = -1;
    quint64 m_shownCount = 0;
    qint64 m_pictureBytes = 0;
    QString m_openPage;
    bool m_openModified = false;
    std::optional<PageCard> m_openCard;
};
