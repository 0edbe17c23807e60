#pragma once

#include "level/page_level/page_summary.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// The game's pages in a folder, for the list of its levels and for --levels and --check DIR.
// Listing tells only what the folder itself tells (names, sizes, dates) and opens no file, so
// that a list shows at once; each page's summary is read after, a page a call, by plain
// functions that any thread may call (the window runs them off its own thread).

// A page larger than this is listed with its reason and not read: a game page is some
// hundred kilobytes.
inline constexpr qint64 kLargestListedPage = 8LL * 1024 * 1024;

struct FolderPage {
    QString fileName; // as the folder holds it
    QString path;     // the folder's path and the name
    qint64 size = -1; // bytes; -1 where not known
    QDateTime modified;
    // Why the page cannot be read, as far as the folder tells (a folder, a pipe, a link to
    // nothing or in a circle, larger than kLargestListedPage); empty where it may be read.
    QString problem;
};

struct PageFolder {
    QString folder;
    QString problem; // why the folder cannot be read; empty where it can
    // Every *.htm and *.html (any case, hidden files left out), in natural order
    // (page::naturalLess).
    std::vector<FolderPage> pages;
};

[[nodiscard]] PageFolder listPageFolder(const QString& folder);

// The name «Новый уровень…» proposes: gameN.htm, N one above the highest in the folder.
[[nodiscard]] QString nextFreePageName(const PageFolder& folder);

struct PageRead {
    // reason: also why the file cannot be read or decoded.
    level::PageSummary summary;
    std::optional<level::LevelInText> level; // to be drawn, where the page holds one
};

// The page at path read (a regular file of at most kLargestListedPage bytes, never blocking),
// decoded as the editor opens a page, and summarised.
[[nodiscard]] PageRead readPageSummary(const QString& path);
