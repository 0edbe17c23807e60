#pragma once

#include "level/commands/outcome.h"
#include "page/page_format.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>

// The game's page as the browser is to show it: a copy written to a folder of the editor's
// own, with the level in array form and a <base> that sends the page's pictures and scripts
// back to the page's own folder. The page on disk and the text area are never touched.
namespace page_preview {

// The folder the copies go to, under the system's temporary folder, readable by its owner
// alone; made where it is missing. Empty where it cannot be made or is not ours.
[[nodiscard]] QString folder();

// Removes copies older than a day from folder().
void removeOld();

struct Source {
    QString rawText;  // the text area's (QTextDocument::toRawText())
    QString pagePath; // the page file it belongs to
    page::PageFormat format;
    int width; // the size settings, for the join
    int height;
    // Asked with the text the copy is to hold (the level joined) before it is written; where
    // it says no, nothing is written.
    std::function<bool(std::u16string_view text)> mayWrite = {};
};

// Writes the copy: gives its path (empty where mayWrite said no), or the message to show (the
// join's own when it refuses the grid, or why the file could not be written).
[[nodiscard]] std::variant<QString, level::Message> write(const Source& source);

// The page as the editor's own server gives it, its folder served beside it: the bytes the
// copy would hold, without the <base> (std::nullopt where mayWrite said no), or the message
// to show.
[[nodiscard]] std::variant<std::optional<QByteArray>, level::Message>
servedBytes(const Source& source);

} // namespace page_preview
