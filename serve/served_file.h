#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>

// The files of the page's folder as the preview server gives them: read-only, and only what
// lies inside the folder.
namespace serve {

// The largest file read for an answer: far above any picture or script of a game, and read
// from the disk in a few milliseconds, so that no answer holds the window up.
inline constexpr qint64 kMaxServedFileBytes = 8 * 1024 * 1024;

enum class FileRefusal { NotFound, TooLarge };

struct ServedFile {
    QByteArray bytes;
    QByteArray contentType;
};

// The file names leads to under folder (a canonical path): a regular file whose own canonical
// path lies under folder. A link out of the folder, a folder (no listings), a pipe or a
// device is not found.
[[nodiscard]] std::variant<ServedFile, FileRefusal> readServedFile(const QString& folder,
                                                                   const QStringList& names);

// The Content-Type of a file of the game's by the ending of its name (any letter case); one
// no browser should take for something else where the ending is unknown.
[[nodiscard]] QByteArray contentTypeOf(const QString& fileName);

} // namespace serve
