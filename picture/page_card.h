#pragma once

#include "level/page_level/page_summary.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <string>

class GamePictures;

// A page of a folder as the list of its levels shows it: its summary and its level's picture,
// read and drawn together. A plain function that any thread may call, on several pages at
// once (QtConcurrent::run(pageCard, path, box, pictures)): it opens no window and keeps
// nothing.
struct PageCard {
    level::PageSummary summary;
    QImage picture; // within the box; null where the page holds no level to draw
};

// The page at path read as readPageSummary reads it (files/page_folder.h), and its level
// drawn as level_picture::thumbnail draws it, with pictures where given (none: the colours).
[[nodiscard]] PageCard pageCard(const QString& path, QSize box,
                                const std::shared_ptr<const GamePictures>& pictures = {});

// The same of a page's text as the editor holds it (UTF-8, LF line breaks), read as
// level::summarizePage reads it: the card of the page being edited.
[[nodiscard]] PageCard pageCardOfText(const std::string& text, QSize box,
                                      const std::shared_ptr<const GamePictures>& pictures = {});
