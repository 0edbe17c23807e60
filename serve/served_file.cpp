#include "serve/served_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <utility>

namespace serve {

std::variant<ServedFile, FileRefusal> readServedFile(const QString& folder,
                                                     const QStringList& names)
{
    if (folder.isEmpty() || names.isEmpty()) {
        return FileRefusal::NotFound;
    }
    // The canonical path has every link resolved: it is what is checked and what is opened,
    // so that the name asked for cannot lead anywhere else.
    const QString path =
        QFileInfo(QDir(folder).filePath(names.join(QLatin1Char('/')))).canonicalFilePath();
    const QFileInfo file(path);
    if (path.isEmpty() || !path.startsWith(folder + QLatin1Char('/')) || !file.isFile()) {
        return FileRefusal::NotFound;
    }
    if (file.size() > kMaxServedFileBytes) {
        return FileRefusal::TooLarge;
    }
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        return FileRefusal::NotFound;
    }
    // One byte over the cap tells a file that grew since it was looked at.
    QByteArray bytes = input.read(kMaxServedFileBytes + 1);
    if (bytes.size() > kMaxServedFileBytes) {
        return FileRefusal::TooLarge;
    }
    return ServedFile{std::move(bytes), contentTypeOf(path)};
}

QByteArray contentTypeOf(const QString& fileName)
{
    static constexpr std::array<std::pair<const char*, const char*>, 14> kTypes{{
        {"htm", "text/html"},
        {"html", "text/html"},
        {"gif", "image/gif"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"js", "text/javascript"},
        {"css", "text/css"},
        {"ico", "image/x-icon"},
        {"svg", "image/svg+xml"},
        {"wav", "audio/wav"},
        {"mp3", "audio/mpeg"},
        {"mid", "audio/midi"},
        {"txt", "text/plain"},
    }};
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto& [ending, type] : kTypes) {
        if (suffix == QLatin1String(ending)) {
            return type;
        }
    }
    return "application/octet-stream";
}

} // namespace serve
