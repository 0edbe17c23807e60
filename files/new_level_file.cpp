/*
 * Makes a new level page beside a source page. writeNewLevelFile checks the name, reads the source
 * as a regular file no larger than PageFile::kLargestFile, and lets level::newLevelPage build the
 * new bytes. writeNew then creates the file in the source's folder. Every failure comes back as a
 * page::Failure with the user's message, and only the last step touches the disk.
 */
#include "files/new_level_file.h"

#include "files/page_file.h"
#include "files/regular_file.h"
#include "files/text_bridge.h"
#include "level/page_level/new_level_page.h"
#include "page/page_messages.h"
#include "page/page_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isPlainPageName(const QString& name)
{
    // Either slash would reach another folder, and a NUL would end the name early in a system
    // call. page::isPageName decides the rest.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0)) && page::isPageName(utf8(name));
}

// Creates path and writes bytes into it, or leaves nothing; gives the failure.
std::optional<page::Failure> writeNew(const QString& path, const std::string& bytes)
{
    QFile file(path);
    // O_CREAT | O_EXCL: fails where anything stands under the name, a link to nowhere too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // After a failed exclusive open, anything at the name is reported as an existing file,
        // including a dangling link that exists() misses. Other failures keep the system's reason.
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
            return page::Failure{page::messages::fileExists(shownPath(path))};
        }
        return page::Failure{
            page::messages::newPageNotWritten(shownPath(path), utf8(file.errorString()))};
    }
    const auto size = static_cast<qint64>(bytes.size());
    // flush pushes QFile's buffer out, so a failed write is caught here while the half-written
    // file can still be removed.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        // The file is this call's own: it was made above.
        QFile::remove(path);
        return page::Failure{page::messages::newPageNotWritten(shownPath(path), utf8(reason))};
    }
    file.close();
    return std::nullopt;
}

} // namespace

std::variant<NewLevelFile, page::Failure> writeNewLevelFile(const QString& sourcePath,
                                                            const QString& fileName,
                                                            std::optional<page::FieldSizes> blank)
{
    if (!isPlainPageName(fileName)) {
        return page::Failure{page::messages::notAFileName(utf8(fileName))};
    }
    auto source = regular_file::read(sourcePath, PageFile::kLargestFile);
    if (const auto* refused = std::get_if<regular_file::Refused>(&source)) {
        return page::Failure{
            regular_file::messageFor(*refused, shownPath(sourcePath), PageFile::kLargestFile)};
    }
    const QByteArray& bytes = std::get<QByteArray>(source);
    auto made = level::newLevelPage(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), blank);
    if (const auto* message = std::get_if<level::Message>(&made)) {
        return page::Failure{message->text};
    }
    const auto& page = std::get<level::NewLevelPage>(made);
    // The new file goes into the source page's folder, not the working directory.
    const QString path = QFileInfo(sourcePath).dir().filePath(fileName);
    if (auto failed = writeNew(path, page.bytes)) {
        return std::move(*failed);
    }
    // page.ins1 tells the caller whether the page's ins1() has to be replaced by hand.
    return NewLevelFile{path, page.size, page.ins1};
}
