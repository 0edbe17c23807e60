/*
 * Builds the browser's copy of a page. encoded joins the level with level::joinForSave, asks
 * mayWrite, optionally adds a <base> pointing at the page's folder, and encodes the result in the
 * page's format. write stores those bytes in a new uniquely named file in folder(). servedBytes
 * returns the same bytes without the <base>. folder() gives a per-user folder under the system
 * temporary path and only when isOwnFolder accepts it. Copies are kept after writing, and
 * removeOld deletes those last modified more than a day ago.
 */
#include "files/page_preview.h"

#include "files/text_bridge.h"
#include "level/page_level/save_join.h"
#include "page/page_codec.h"
#include "page/preview_base.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace page_preview {

namespace {

// QTemporaryFile replaces XXXXXX with unique characters; removeOld matches the result as
// preview-*.htm.
const QString kFileTemplate = QStringLiteral("preview-XXXXXX.htm");
// 24 × 60 × 60 = 86400 seconds, one day.
constexpr qint64 kKeptSeconds = 24 * 60 * 60;

level::Message error(const QString& text)
{
    return {level::MessageKind::Error, text.toStdString()};
}

// The shared temporary folder is writable by everyone: a folder there of that name that
// someone else made, or a link put there in its place, must not receive the copy.
bool isOwnFolder(const QString& path)
{
    const QFileInfo info(path);
    // isSymLink is checked first, because isDir follows a link.
    if (info.isSymLink() || !info.isDir()) {
        return false;
    }
#ifdef Q_OS_UNIX
    if (info.ownerId() != ::getuid()) {
        return false;
    }
#endif
    // Any group or other permission bit refuses the folder; the one mkdir makes has the owner's
    // bits alone.
    return (info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                  QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)) == 0;
}

// The page's bytes with the level joined, with a <base> naming the page's folder where
// withBase; std::nullopt where mayWrite said no.
std::variant<std::optional<std::string>, level::Message> encoded(const Source& source,
                                                                 bool withBase)
{
    const level::SaveJoin joined =
        level::joinForSave(textView(source.rawText), source.width, source.height);
    // A refused grid returns the join's own message, and nothing is encoded.
    if (joined.result == level::SaveJoin::Result::Refused) {
        return joined.message;
    }
    const std::u16string_view level = joined.result == level::SaveJoin::Result::Joined
                                          ? std::u16string_view(joined.text)
                                          : textView(source.rawText);
    // An empty mayWrite lets every text through.
    if (source.mayWrite && !source.mayWrite(level)) {
        return std::nullopt;
    }
    std::u16string based;
    if (withBase) {
        based = page::withPreviewBase(level, textView(QFileInfo(source.pagePath).absolutePath()));
    }
    auto bytes =
        page::writeParagraphs(withBase ? std::u16string_view(based) : level, source.format);
    if (auto* failed = std::get_if<page::Failure>(&bytes)) {
        return level::Message{level::MessageKind::Error, std::move(failed->message)};
    }
    return std::move(std::get<std::string>(bytes));
}

} // namespace

QString folder()
{
    QString name = QStringLiteral("krimby-editor-preview");
#ifdef Q_OS_UNIX
    // The user id in the name keeps each user's copies in a folder of their own.
    name += QLatin1Char('-') + QString::number(::getuid());
#endif
    const QString path = QDir(QDir::tempPath()).filePath(name);
    // mkdir runs only when nothing is there; a folder already there, or one just made, must still
    // pass isOwnFolder.
    if (!QFileInfo::exists(path) &&
        !QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return {};
    }
    return isOwnFolder(path) ? path : QString();
}

void removeOld()
{
    const QString path = folder();
    if (path.isEmpty()) {
        return;
    }
    // Times are compared in UTC, so the cutoff is exactly 86400 seconds before now whatever the
    // local zone.
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-kKeptSeconds);
    QDirIterator copies(path, {QStringLiteral("preview-*.htm")}, QDir::Files | QDir::NoSymLinks);
    while (copies.hasNext()) {
        const QFileInfo copy(copies.next());
        if (copy.lastModified().toUTC() < oldest) {
            QFile::remove(copy.filePath());
        }
    }
}

std::variant<std::optional<QByteArray>, level::Message> servedBytes(const Source& source)
{
    auto page = encoded(source, false);
    if (auto* message = std::get_if<level::Message>(&page)) {
        return std::move(*message);
    }
    const std::optional<std::string>& bytes = std::get<std::optional<std::string>>(page);
    if (!bytes) {
        return std::nullopt;
    }
    return QByteArray::fromStdString(*bytes);
}

std::variant<QString, level::Message> write(const Source& source)
{
    auto page = encoded(source, true);
    if (auto* message = std::get_if<level::Message>(&page)) {
        return std::move(*message);
    }
    const std::optional<std::string>& written = std::get<std::optional<std::string>>(page);
    if (!written) {
        return QString();
    }
    const QString into = folder();
    if (into.isEmpty()) {
        return error(QStringLiteral("Не удалось создать папку для просмотра в ") +
                     QDir::toNativeSeparators(QDir::tempPath()));
    }
    QTemporaryFile copy(QDir(into).filePath(kFileTemplate));
    // The file must outlive this QTemporaryFile so the browser can open it; removeOld is what
    // deletes it later.
    copy.setAutoRemove(false);
    const std::string& bytes = *written;
    if (!copy.open() ||
        copy.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !copy.flush()) {
        // The reason is read before remove(), which could replace the error string.
        const QString reason = copy.errorString();
        copy.remove();
        return error(QStringLiteral("Не удалось записать страницу для просмотра: ") + reason);
    }
    return copy.fileName();
}

} // namespace page_preview
