/*
 * Reads a file's status and bytes while refusing anything that is not a regular file, and turns
 * each refusal into the user's message. On Unix it works on raw calls: stat before opening, so a
 * pipe is never opened; open without blocking; fstat of the open descriptor, since the file may
 * have been swapped in between; then a capped read, with errno mapped to a Refusal. Elsewhere
 * QFileInfo and QFile make the same checks. messageFor is the one place a Refused becomes text.
 */
#include "files/regular_file.h"

#include "files/text_bridge.h"
#include "page/page_messages.h"

#include <QFile>
#include <QFileInfo>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace regular_file {
namespace {

Refused refused(Refusal refusal, QString systemReason = {})
{
    return {refusal, std::move(systemReason)};
}

#ifdef Q_OS_UNIX

QString systemWords(int error)
{
    // The system's own wording for errno, kept in systemReason for Refusal::Failed.
    return QString::fromStdString(std::generic_category().message(error));
}

// Errors with a Refusal of their own get no system words; every other errno becomes Failed with
// its text.
Refused refusalOfError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return refused(Refusal::Missing);
    case ELOOP:
        return refused(Refusal::LinkLoop);
    case EACCES:
    case EPERM:
        return refused(Refusal::NoPermission);
    default:
        return refused(Refusal::Failed, systemWords(error));
    }
}

// Why a file of this status is not read; none where it may be.
std::optional<Refused> refusalOfStatus(const struct stat& status, qint64 mostBytes)
{
    // The folder test comes first: a folder also fails S_ISREG and would otherwise be reported as
    // NotAFile.
    if (S_ISDIR(status.st_mode)) {
        return refused(Refusal::Folder);
    }
    if (!S_ISREG(status.st_mode)) {
        return refused(Refusal::NotAFile);
    }
    // Only reached for a regular file, so st_size is its length in bytes.
    if (status.st_size > mostBytes) {
        return refused(Refusal::TooLarge);
    }
    return std::nullopt;
}

#endif

} // namespace

#ifdef Q_OS_UNIX

Status statusOf(const QString& path, qint64 mostBytes)
{
    struct stat status {};
    // stat follows links, so a link to nothing gives ENOENT (Missing) and a circle of links gives
    // ELOOP.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        // With no status, size is -1 and modified is null: neither is known.
        return {.refused = refusalOfError(errno), .size = -1, .modified = {}};
    }
    // Size and time are filled in even when refused is set, so a file refused as TooLarge still
    // shows both.
    return {.refused = refusalOfStatus(status, mostBytes),
            .size = static_cast<qint64>(status.st_size),
            // To the millisecond: a page written twice within a second, its size kept, is
            // another version of it to the list of a folder's levels.
            .modified = QDateTime::fromMSecsSinceEpoch(
                static_cast<qint64>(status.st_mtim.tv_sec) * 1000 +
                static_cast<qint64>(status.st_mtim.tv_nsec) / 1'000'000)};
}

std::variant<QByteArray, Refused> read(const QString& path, qint64 mostBytes)
{
    // Looked at first: a pipe is never opened, even without blocking (its writer would see a
    // reader come and go).
    if (auto refusal = statusOf(path, mostBytes).refused) {
        return *refusal;
    }
    // O_NONBLOCK keeps open from waiting if a pipe or device has taken the file's place since the
    // stat; O_NOCTTY keeps a terminal from becoming the controlling one.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return refusalOfError(errno);
    }
    // Closes the descriptor on every return below, each refusal included.
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return refusalOfError(errno);
    }
    if (auto refusal = refusalOfStatus(status, mostBytes)) {
        return *refusal;
    }
    // The file may grow while it is read: one byte more than the cap says so.
    QByteArray bytes;
    // Example with mostBytes 1000 and st_size 100: the buffer holds 101. If 101 bytes arrive, it
    // grows to min(101*2+4096, 1001) = 1001; if those fill too, the check above returns TooLarge.
    bytes.resize(static_cast<qsizetype>(status.st_size) + 1);
    qsizetype filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > mostBytes) {
                return refused(Refusal::TooLarge);
            }
            bytes.resize(std::min<qsizetype>(filled * 2 + 4096, mostBytes + 1));
        }
        const ssize_t got = ::read(descriptor, bytes.data() + filled,
                                   static_cast<std::size_t>(bytes.size() - filled));
        // A read interrupted by a signal is tried again, not reported.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return refusalOfError(errno);
        }
        // A read of zero bytes is the end of the file.
        if (got == 0) {
            break;
        }
        filled += got;
    }
    if (filled > mostBytes) {
        return refused(Refusal::TooLarge);
    }
    bytes.truncate(filled);
    return bytes;
}

#else

Status statusOf(const QString& path, qint64 mostBytes)
{
    const QFileInfo info(path);
    Status status{.refused = std::nullopt, .size = info.size(), .modified = info.lastModified()};
    if (!info.exists()) {
        status.refused = refused(Refusal::Missing);
    } else if (info.isDir()) {
        status.refused = refused(Refusal::Folder);
    } else if (!info.isFile()) {
        status.refused = refused(Refusal::NotAFile);
    } else if (info.size() > mostBytes) {
        status.refused = refused(Refusal::TooLarge);
    } else if (!info.isReadable()) {
        status.refused = refused(Refusal::NoPermission);
    }
    return status;
}

std::variant<QByteArray, Refused> read(const QString& path, qint64 mostBytes)
{
    if (auto refusal = statusOf(path, mostBytes).refused) {
        return *refusal;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(Refusal::Failed, file.errorString());
    }
    // Asking for one byte more than the cap is how a file past the cap is noticed.
    QByteArray bytes = file.read(mostBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return refused(Refusal::Failed, file.errorString());
    }
    if (bytes.size() > mostBytes) {
        return refused(Refusal::TooLarge);
    }
    return bytes;
}

#endif

std::string messageFor(const Refused& refused, const std::string& shownPath, qint64 mostBytes,
                       bool listing)
{
    namespace messages = page::messages;
    switch (refused.refusal) {
    case Refusal::Missing:
        return messages::fileNotFound(shownPath);
    case Refusal::LinkLoop:
        return messages::linkLoop(shownPath);
    case Refusal::Folder:
        return messages::isAFolder(shownPath);
    case Refusal::NotAFile:
        return messages::notARegularFile(shownPath);
    case Refusal::TooLarge:
        return listing ? messages::tooLargeToList(shownPath, mostBytes)
                       : messages::tooLarge(shownPath, mostBytes);
    case Refusal::NoPermission:
        return messages::noPermissionToRead(shownPath);
    case Refusal::Failed:
        // Failed, and any value outside the enum, falls through to readFailed with the system's
        // words.
        break;
    }
    return messages::readFailed(shownPath, utf8(refused.systemReason));
}

} // namespace regular_file
