/*
 * Keeps one row per page of the listed folder, in natural name order, plus an index from file name
 * to row. A row goes from Unread to Reading (takeNextToRead) and then to Read (setCard). A stamp
 * given to each new row rejects results that were read for a row since replaced. The bytes of the
 * rows' pictures are summed and held under kPictureBudget by dropping the pictures of rows off
 * screen that were shown least recently; a dropped picture is read again once its row is in view.
 * The open page's row carries a star when modified, and shown() can swap in the card set through
 * setOpenCard().
 */
#include "window/levels/level_list_model.h"

#include "files/text_bridge.h"
#include "page/page_names.h"
#include "window/levels/levels_texts.h"

#include <algorithm>

namespace {

qint64 bytesOf(const QImage& picture)
{
    // A null image counts as 0 bytes, so a row without a picture leaves the sum unchanged.
    return picture.isNull() ? 0 : picture.sizeInBytes();
}

bool sameLook(const FolderPage& a, const FolderPage& b)
{
    // The name is already equal when the merge calls this, so size, time and problem decide
    // whether the page changed.
    return a.size == b.size && a.modified == b.modified && a.problem == b.problem;
}

} // namespace

QString LevelListModel::Shown::reason() const
{
    // A problem the folder reported comes first, then the summary's reason, else an empty string.
    if (!row->page.problem.isEmpty()) {
        return row->page.problem;
    }
    return summary != nullptr ? fromUtf8(summary->reason) : QString();
}

LevelListModel::LevelListModel(QObject* parent) : QAbstractListModel(parent) {}

int LevelListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant LevelListModel::data(const QModelIndex& index, int role) const
{
    const LevelRow* row = index.isValid() ? rowAt(index.row()) : nullptr;
    if (row == nullptr) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // The open page with unsaved changes shows a star, e.g. «a.txt*».
        return isOpenRow(index.row()) && m_openModified ? row->page.fileName + QLatin1Char('*')
                                                        : row->page.fileName;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        const Shown shownRow = shown(index.row());
        // Goes through shown(), so the open page's own card counts. A row with a problem, or not
        // yet read, shows only its name and state.
        if (!row->page.problem.isEmpty() || shownRow.summary == nullptr) {
            const QString state =
                row->page.problem.isEmpty() ? levels_texts::reading() : row->page.problem;
            return row->page.fileName + QStringLiteral(" · ") + state;
        }
        return levels_texts::rowText(row->page.fileName, *shownRow.summary, row->page.modified);
    }
    default:
        return {};
    }
}

const LevelRow* LevelListModel::rowAt(int row) const
{
    return row >= 0 && row < rowCount() ? &m_rows[static_cast<std::size_t>(row)] : nullptr;
}

int LevelListModel::rowOf(const QString& fileName) const
{
    return m_rowOfName.value(fileName, -1);
}

LevelRow LevelListModel::rowFor(FolderPage page)
{
    LevelRow row;
    row.key = utf8(page.fileName);
    row.page = std::move(page);
    // A fresh stamp for each row made, including one that replaces a changed page.
    row.stamp = m_nextStamp++;
    // What the folder already says cannot be read is not read.
    row.card = row.page.problem.isEmpty() ? LevelRow::Card::Unread : LevelRow::Card::Read;
    return row;
}

// Must run after any change to the rows' order or count, since rowOf() and setCard() rely on it.
void LevelListModel::indexNames()
{
    m_rowOfName.clear();
    m_rowOfName.reserve(static_cast<qsizetype>(m_rows.size()));
    for (std::size_t at = 0; at < m_rows.size(); ++at) {
        m_rowOfName.insert(m_rows[at].page.fileName, static_cast<int>(at));
    }
}

void LevelListModel::setPages(std::vector<FolderPage> pages)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(pages.size());
    for (FolderPage& page : pages) {
        m_rows.push_back(rowFor(std::move(page)));
    }
    m_readFrom = 0;
    m_pictureBytes = 0;
    m_openCard.reset();
    indexNames();
    endResetModel();
}

// Emits removals and insertions one row at a time rather than a reset. Example: rows [a, c] and
// pages [a, b] keep a, insert b before c, then remove c, giving [a, b].
void LevelListModel::updatePages(std::vector<FolderPage> pages)
{
    // Both lists are in natural order: merged as two sorted lists.
    std::size_t at = 0;
    std::size_t next = 0;
    const auto before = [](const std::string& a, const std::string& b) {
        return page::naturalLess(a, b);
    };
    while (at < m_rows.size() || next < pages.size()) {
        // The empty key is used only once pages are used up, a case the next test catches before
        // comparing.
        const std::string nextKey =
            next < pages.size() ? utf8(pages[next].fileName) : std::string();
        const int row = static_cast<int>(at);
        // Found only in the old list: removed. The position stays, as the next row moves into it.
        if (next == pages.size() || (at < m_rows.size() && before(m_rows[at].key, nextKey))) {
            beginRemoveRows({}, row, row);
            m_pictureBytes -= bytesOf(m_rows[at].picture);
            m_rows.erase(m_rows.begin() + row);
            endRemoveRows();
            continue;
        }
        // Found only in the new list: inserted at the position, and both lists advance.
        if (at == m_rows.size() || before(nextKey, m_rows[at].key)) {
            beginInsertRows({}, row, row);
            m_rows.insert(m_rows.begin() + row, rowFor(std::move(pages[next])));
            endInsertRows();
            ++at;
            ++next;
            continue;
        }
        if (!sameLook(m_rows[at].page, pages[next])) {
            // What was read of it stays on screen until the page is read again.
            LevelRow& changed = m_rows[at];
            LevelRow again = rowFor(std::move(pages[next]));
            // The old picture is moved with its bytes still counted; a page that now has a problem
            // drops it and its bytes.
            if (again.card == LevelRow::Card::Unread) {
                again.summary = std::move(changed.summary);
                again.picture = std::move(changed.picture);
            } else {
                m_pictureBytes -= bytesOf(changed.picture);
            }
            changed = std::move(again);
            rowChanged(row);
        }
        ++at;
        ++next;
    }
    // Insertions may lie before the scan's position, so the background scan starts over.
    m_readFrom = 0;
    indexNames();
}

void LevelListModel::rowChanged(int row)
{
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

void LevelListModel::setShownRows(int first, int last)
{
    m_firstShown = first;
    m_lastShown = last;
    // The counter rises on every call, so a lower lastShown means a row was seen longer ago.
    ++m_shownCount;
    for (int row = std::max(first, 0); row <= last && row < rowCount(); ++row) {
        m_rows[static_cast<std::size_t>(row)].lastShown = m_shownCount;
    }
}

std::optional<int> LevelListModel::takeNextToRead()
{
    // Rows in view are taken first, and so are Read rows whose picture was dropped. Off screen,
    // only Unread rows are taken, scanning forward from m_readFrom.
    const auto wanted = [](const LevelRow& row, bool shown) {
        return row.card == LevelRow::Card::Unread ||
               (shown && row.card == LevelRow::Card::Read && row.pictureDropped);
    };
    std::optional<int> found;
    for (int row = std::max(m_firstShown, 0); row <= m_lastShown && row < rowCount(); ++row) {
        if (wanted(m_rows[static_cast<std::size_t>(row)], true)) {
            found = row;
            break;
        }
    }
    if (!found) {
        while (m_readFrom < rowCount() &&
               !wanted(m_rows[static_cast<std::size_t>(m_readFrom)], false)) {
            ++m_readFrom;
        }
        if (m_readFrom < rowCount()) {
            found = m_readFrom;
        }
    }
    if (found) {
        // Marking the row Reading keeps it from being handed out twice.
        m_rows[static_cast<std::size_t>(*found)].card = LevelRow::Card::Reading;
    }
    return found;
}

bool LevelListModel::setCard(const QString& fileName, quint64 stamp, PageCard card)
{
    const int at = rowOf(fileName);
    // The name is gone, or the row was replaced after the read began: the result is discarded.
    if (at < 0 || m_rows[static_cast<std::size_t>(at)].stamp != stamp) {
        return false;
    }
    LevelRow& row = m_rows[static_cast<std::size_t>(at)];
    // Adds the new picture's bytes and takes away the old one's.
    m_pictureBytes += bytesOf(card.picture) - bytesOf(row.picture);
    row.summary = std::move(card.summary);
    row.picture = std::move(card.picture);
    row.card = LevelRow::Card::Read;
    row.pictureDropped = false;
    // May drop the picture just set if its row is not in view.
    keepPicturesWithinBudget();
    rowChanged(at);
    return true;
}

int LevelListModel::unreadCount() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const LevelRow& row) {
        // Rows still being read count as unread.
        return row.card != LevelRow::Card::Read;
    }));
}

void LevelListModel::keepPicturesWithinBudget()
{
    // Each pass drops the picture of the row, not in view, that was shown least recently. It stops
    // when only pictures in view are left, even if still over budget.
    while (m_pictureBytes > kPictureBudget) {
        LevelRow* oldest = nullptr;
        for (std::size_t at = 0; at < m_rows.size(); ++at) {
            LevelRow& row = m_rows[at];
            const int index = static_cast<int>(at);
            const bool shown = index >= m_firstShown && index <= m_lastShown;
            if (!row.picture.isNull() && !shown &&
                (oldest == nullptr || row.lastShown < oldest->lastShown)) {
                oldest = &row;
            }
        }
        if (oldest == nullptr) {
            return;
        }
        dropPicture(*oldest);
    }
}

void LevelListModel::dropPicture(LevelRow& row)
{
    m_pictureBytes -= bytesOf(row.picture);
    row.picture = QImage();
    // Flags the row so takeNextToRead() reads it again once it is in view.
    row.pictureDropped = true;
}

bool LevelListModel::isOpenRow(int row) const
{
    return !m_openPage.isEmpty() && rowAt(row) != nullptr &&
           m_rows[static_cast<std::size_t>(row)].page.fileName == m_openPage;
}

void LevelListModel::setOpenPage(const QString& fileName)
{
    if (fileName == m_openPage) {
        return;
    }
    const int was = rowOf(m_openPage);
    m_openPage = fileName;
    m_openCard.reset();
    // Repaints both the previous and the new open row so the star and the card move. The open card
    // was reset because it belonged to the page before.
    for (const int row : {was, rowOf(m_openPage)}) {
        if (row >= 0) {
            rowChanged(row);
        }
    }
}

void LevelListModel::setOpenModified(bool modified)
{
    if (modified == m_openModified) {
        return;
    }
    m_openModified = modified;
    if (const int row = rowOf(m_openPage); row >= 0) {
        rowChanged(row);
    }
}

void LevelListModel::setOpenCard(PageCard card)
{
    // Changes only what shown() returns for the open row; the row's own summary and picture stay.
    m_openCard = std::move(card);
    if (const int row = rowOf(m_openPage); row >= 0) {
        rowChanged(row);
    }
}

LevelListModel::Shown LevelListModel::shown(int row) const
{
    const LevelRow& shownRow = m_rows[static_cast<std::size_t>(row)];
    Shown shown{.row = &shownRow,
                .summary = shownRow.summary ? &*shownRow.summary : nullptr,
                .picture = &shownRow.picture,
                .open = isOpenRow(row),
                .modified = false};
    // Only the open row can be modified, and its summary and picture come from the open card once
    // one is set.
    if (shown.open) {
        shown.modified = m_openModified;
        if (m_openCard) {
            shown.summary = &m_openCard->summary;
            shown.picture = &m_openCard->picture;
        }
    }
    return shown;
}
