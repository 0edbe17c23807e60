#pragma once

#include "files/page_versions.h"
#include "level/changes/level_codes.h"
#include "level/check/level_in_text.h"
#include "page/field_sizes.h"

#include <QFuture>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

// What each version of the page holds against the text now, for «Версии страницы»: how many
// cells of the text's level differ from the version's (as «Изменения» counts them) and a small
// picture of its level. Worked out off the window's thread, the newest first, so that the list
// shows at once and fills in: a version of a 5 MB page takes a read, a decoding and a split.
struct VersionFigures {
    // The version's level; none where it holds none the split takes.
    std::optional<level::LevelCodes> level;
    // As «Изменения» would count them against that level; none without both levels.
    std::optional<std::size_t> changedCells;
    QString text;   // «12 клеток», «нет уровня», why the version cannot be read
    QImage picture; // null without a level
};

// The level of text (the text area's, UTF-16) as «Изменения» reads it: its grid, else its
// array split with sizes. Any thread.
[[nodiscard]] std::optional<level::LevelInText> textLevel(const QString& text,
                                                          page::FieldSizes sizes);

// The figures of version against now, the text's level (none where the text holds none).
// sizes splits an array where the version's page names no poleLen and poleVs; box holds the
// picture. Any thread.
[[nodiscard]] VersionFigures versionFigures(const PageVersions::Version& version,
                                            const std::optional<level::LevelInText>& now,
                                            page::FieldSizes sizes, QSize box);

// The figures of each of versions against text (the text area's, with its size settings
// sizes), one result a version at its index, on the application's thread pool. Cancelling the
// future stops it after the version at hand.
[[nodiscard]] QFuture<VersionFigures> figureVersions(std::vector<PageVersions::Version> versions,
                                                     QString text, page::FieldSizes sizes,
                                                     QSize box);
