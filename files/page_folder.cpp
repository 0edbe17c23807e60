/*
 * Lists a folder's pages and reads one page's summary. listPageFolder first checks that the folder
 * exists and is a folder. It then gathers names through pageNames: readdir on Unix, so that an
 * error part way through can be reported, and QDirIterator elsewhere, which reports none. It sorts
 * the names with naturalLess and fills each entry's size, date and problem from
 * regular_file::statusOf. nextFreePageName and readPageSummary work only from their arguments and
 * share no state with listing.
 */
#include "files/page_folder.h"

#include "files/regular_file.h"
#include "files/text_bridge.h"
#include "page/page_codec.h"
#include "page/page_messages.h"
#include "page/page_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <system_error>
#endif

namespace {

// problem holds the message when reading stopped on an error; names read before the error are kept
// beside it.
struct Names {
    std::vector<QString> names;
    QString problem;
};

bool isListed(const QString& name)
{
    // Hidden names (leading dot) are dropped first, and the rest are checked as UTF-8 by
    // page::isPageName.
    return !name.startsWith(QLatin1Char('.')) && page::isPageName(utf8(name));
}

#ifdef Q_OS_UNIX

// The folder's page names as its entries give them: read directly, so that an error is told
// and no entry is looked at twice.
Names pageNames(const QString& folder)
{
    Names found;
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (directory == nullptr) {
        found.problem = fromUtf8(page::messages::folderNotRead(
            shownPath(folder), std::generic_category().message(errno)));
        return found;
    }
    // readdir returns null both at the end and on an error, so errno is cleared before each call
    // and only a non-zero value afterwards means the listing failed.
    errno = 0;
    while (const dirent* entry = ::readdir(directory)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (isListed(name)) {
            found.names.push_back(name);
        }
        errno = 0;
    }
    // The names gathered before the error stay in found, so the list shows them together with the
    // problem.
    if (errno != 0) {
        found.problem = fromUtf8(page::messages::folderNotRead(
            shownPath(folder), std::generic_category().message(errno)));
    }
    ::closedir(directory);
    return found;
}

#else

Names pageNames(const QString& folder)
{
    Names found;
    // System also lists special files and broken links, so that statusOf can give them their
    // problem; without QDir::Hidden, hidden entries are skipped here as well as by isListed.
    QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        if (isListed(entries.fileName())) {
            found.names.push_back(entries.fileName());
        }
    }
    return found;
}

#endif

QString folderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    // A missing path is reported before a path that is not a folder; an empty result means listing
    // may go on.
    if (!info.exists()) {
        return fromUtf8(page::messages::folderNotFound(shownPath(folder)));
    }
    if (!info.isDir()) {
        return fromUtf8(page::messages::notAFolder(shownPath(folder)));
    }
    return {};
}

std::vector<QString> inNaturalOrder(std::vector<QString> names)
{
    // Each name is converted to UTF-8 once, not on every comparison; indices are sorted, and then
    // the names are moved into that order.
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const QString& name : names) {
        keys.push_back(utf8(name));
    }
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        return page::naturalLess(keys[a], keys[b]);
    });
    std::vector<QString> sorted;
    sorted.reserve(names.size());
    for (const std::size_t index : order) {
        sorted.push_back(std::move(names[index]));
    }
    return sorted;
}

} // namespace

PageFolder listPageFolder(const QString& folder)
{
    // A folder problem returns at once, with no pages.
    PageFolder listed{.folder = folder, .problem = folderProblem(folder), .pages = {}};
    if (!listed.problem.isEmpty()) {
        return listed;
    }
    Names found = pageNames(folder);
    // A readdir error does not stop listing: the names already found are still looked at.
    listed.problem = found.problem;
    const QDir directory(folder);
    for (QString& name : inNaturalOrder(std::move(found.names))) {
        FolderPage page{
            .fileName = std::move(name), .path = {}, .size = -1, .modified = {}, .problem = {}};
        page.path = directory.filePath(page.fileName);
        const regular_file::Status status = regular_file::statusOf(page.path, kLargestListedPage);
        page.size = status.size;
        page.modified = status.modified;
        // A refused page stays in the list, with its message in problem, so that it is still
        // shown.
        if (status.refused) {
            page.problem = fromUtf8(regular_file::messageFor(*status.refused, utf8(page.fileName),
                                                             kLargestListedPage, true));
        }
        listed.pages.push_back(std::move(page));
    }
    return listed;
}

QString nextFreePageName(const PageFolder& folder)
{
    std::vector<std::string> names;
    names.reserve(folder.pages.size());
    for (const FolderPage& page : folder.pages) {
        names.push_back(utf8(page.fileName));
    }
    return fromUtf8(page::nextFreePageName(names));
}

PageRead readPageSummary(const QString& path)
{
    PageRead read;
    const std::string name = utf8(QFileInfo(path).fileName());
    // Refusal covers anything regular_file::read will not give: not a regular file, too large, or
    // unreadable; only summary.reason is then set.
    auto bytes = regular_file::read(path, kLargestListedPage);
    if (const auto* refused = std::get_if<regular_file::Refused>(&bytes)) {
        read.summary.reason = regular_file::messageFor(*refused, name, kLargestListedPage, true);
        return read;
    }
    const QByteArray& file = std::get<QByteArray>(bytes);
    auto decoded =
        page::readPage(std::string_view(file.constData(), static_cast<std::size_t>(file.size())));
    // A decode failure is reported as the editor reports a page it cannot open, and level stays
    // empty.
    if (const auto* failed = std::get_if<page::Failure>(&decoded)) {
        read.summary.reason = page::messages::notOpened(name, failed->message);
        return read;
    }
    level::SummarizedPage summarized =
        level::summarizePage(std::get<page::OpenedPage>(decoded).text);
    return {std::move(summarized.summary), std::move(summarized.level)};
}
