#pragma once

#include "files/page_folder.h"
#include "level/page_level/page_summary.h"

#include <QImage>
#include <QtGlobal>
#include <optional>
#include <string>

// A page of the listed folder as its row shows it: what the folder tells at once, then its
// summary and its level's picture once read off the window's thread.
struct LevelRow {
    enum class Card {
        Unread,  // to be read
        Reading, // handed to a thread
        Read,    // summary and picture in (or the folder's problem, which is not read)
    };

    FolderPage page;
    std::string key; // the file name in UTF-8: the rows' natural order compares these
    // Which look at the file the row shows: a card read for an earlier one is stale.
    quint64 stamp = 0;
    Card card = Card::Unread;
    std::optional<level::PageSummary> summary; // once read
    QImage picture;                            // once drawn; null for a page without a level
    // The picture was drawn, then let go to keep the pictures' memory within its budget: it
    // is drawn again when the row is shown.
    bool pictureDropped = false;
    // When the row was last on screen (the model's count of scrolls): pictures shown longest
    // ago go first.
    quint64 lastShown = 0;
};
