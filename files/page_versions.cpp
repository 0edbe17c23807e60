#include "files/page_versions.h"

#include "files/atomic_write.h"
#include "files/page_file.h"
#include "files/text_bridge.h"
#include "page/page_messages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace {

constexpr QFile::Permissions kOwnerOnlyFolder =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kGroupAndOthers = QFile::ReadGroup | QFile::WriteGroup |
                                               QFile::ExeGroup | QFile::ReadOther |
                                               QFile::WriteOther | QFile::ExeOther;

const QString kPageFileName = QStringLiteral("page");
// A version's name: the UTC date and time it was kept, then the page's suffix.
const QString kDateFormat = QStringLiteral("yyyyMMdd");
const QString kTimeFormat = QStringLiteral("HHmmss.zzz");
const QRegularExpression
    kVersionName(QStringLiteral("^(\\d{8})-(\\d{6}\\.\\d{3})\\.[A-Za-z0-9]{1,10}$"));
// The longest a page folder's "page" file may be: one path.
constexpr qint64 kLongestPath = 64 * 1024;

// The page's full path, its links resolved where it exists: one page, one history, whatever
// link it was opened through.
QString pageKey(const QString& pagePath)
{
    const QFileInfo info(pagePath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// A version keeps the page's suffix, so that it opens as a page does; an odd one is "page".
QString versionSuffix(const QString& pagePath)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    const QString suffix = QFileInfo(pagePath).suffix();
    return plain.match(suffix).hasMatch() ? suffix : QStringLiteral("page");
}

std::optional<QDateTime> keptAtOf(const QString& fileName)
{
    const QRegularExpressionMatch match = kVersionName.match(fileName);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Read as UTC from the start: a local time could fall into a gap the clocks skip.
    const QDateTime time(QDate::fromString(match.captured(1), kDateFormat),
                         QTime::fromString(match.captured(2), kTimeFormat), Qt::UTC);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

bool isThere(const QFileInfo& info)
{
    // A dangling link does not exist as far as exists() goes, but its name is taken.
    return info.exists() || info.isSymLink();
}

// The folder, made where it is missing, and left to its owner alone; why not, where it
// cannot be. The owner's own bits stay as they are: a folder they made read-only stays so.
std::optional<std::string> makeOwnFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        return page::messages::versionsFolderIsALink();
    }
    if (info.exists() && !info.isDir()) {
        return page::messages::versionsFolderIsAFile();
    }
    if (!info.exists()) {
        QDir().mkpath(info.absolutePath());
        if (!QDir().mkdir(folder, kOwnerOnlyFolder)) {
            return page::messages::versionsFolderNotMade();
        }
        return std::nullopt;
    }
    if ((info.permissions() & kGroupAndOthers) != 0 &&
        !QFile::setPermissions(folder, info.permissions() & ~kGroupAndOthers)) {
        return page::messages::versionsFolderNotMade();
    }
    return std::nullopt;
}

// A readable folder of the store: there, a folder, and no link.
bool isStoreFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return !info.isSymLink() && info.isDir();
}

// The bytes of the regular file at path, no link, at most limit of them.
std::variant<QByteArray, std::string> readPlainFile(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return utf8(file.errorString());
    }
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        return utf8(file.errorString());
    }
    if (bytes.size() > limit) {
        return page::messages::tooLargeForAVersion(limit);
    }
    return bytes;
}

// The "page" file of folder names key; with none there, it is written.
std::optional<std::string> claimFolder(const QString& folder, const QString& key)
{
    const QString pageFile = QDir(folder).filePath(kPageFileName);
    const QFileInfo info(pageFile);
    const QByteArray named = key.toUtf8() + '\n';
    if (info.isSymLink()) {
        return page::messages::versionsFolderIsALink();
    }
    if (!info.exists()) {
        if (const auto reason = writeAtomicallyOwnerOnly(pageFile, named)) {
            return utf8(*reason);
        }
        return std::nullopt;
    }
    const auto read = readPlainFile(pageFile, kLongestPath);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        return *reason;
    }
    if (std::get<QByteArray>(read) != named) {
        return page::messages::versionsOfAnotherPage();
    }
    return std::nullopt;
}

// The versions in folder, the oldest first: the names sort by time.
QStringList versionNames(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        if (keptAtOf(name)) {
            names.append(name);
        }
    }
    return names;
}

// The name of a version kept now: later than every version there, and taken by nothing.
QString freeVersionName(const QString& folder, const QStringList& names, const QString& suffix)
{
    QDateTime time = QDateTime::currentDateTimeUtc();
    if (!names.isEmpty()) {
        time = std::max(time, keptAtOf(names.back())->addMSecs(1));
    }
    for (;; time = time.addMSecs(1)) {
        const QString name = time.toString(kDateFormat) + QLatin1Char('-') +
                             time.toString(kTimeFormat) + QLatin1Char('.') + suffix;
        if (!isThere(QFileInfo(QDir(folder).filePath(name)))) {
            return name;
        }
    }
}

bool sameBytes(const QString& file, QByteArrayView bytes)
{
    if (QFileInfo(file).size() != bytes.size()) {
        return false;
    }
    const auto read = readPlainFile(file, bytes.size());
    const auto* kept = std::get_if<QByteArray>(&read);
    return kept != nullptr && QByteArrayView(*kept) == bytes;
}

} // namespace

PageVersions::PageVersions(QString folder) : m_folder(std::move(folder)) {}

QString PageVersions::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("versions"));
}

QString PageVersions::folderOf(const QString& pagePath) const
{
    const QByteArray hash =
        QCryptographicHash::hash(pageKey(pagePath).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(hash.left(32)));
}

std::optional<QString> PageVersions::ownPageFolder(const QString& pagePath) const
{
    const QString folder = folderOf(pagePath);
    if (isStoreFolder(m_folder) && isStoreFolder(folder)) {
        const auto read = readPlainFile(QDir(folder).filePath(kPageFileName), kLongestPath);
        const auto* named = std::get_if<QByteArray>(&read);
        if (named != nullptr && *named == pageKey(pagePath).toUtf8() + '\n') {
            return folder;
        }
    }
    return std::nullopt;
}

std::optional<page::Failure> PageVersions::keep(const QString& pagePath, QByteArrayView next) const
{
    const QFileInfo page(pagePath);
    if (m_folder.isEmpty() || !page.isFile()) {
        return std::nullopt;
    }
    const QString folder = folderOf(pagePath);
    const auto notKept = [&folder](const std::string& reason) {
        return page::Failure{page::messages::versionNotKept(shownPath(folder), reason)};
    };
    const auto read = readPlainFile(pagePath, PageFile::kLargestFile);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        return notKept(*reason);
    }
    const QByteArray& bytes = std::get<QByteArray>(read);
    if (QByteArrayView(bytes) == next) {
        return std::nullopt;
    }
    for (const QString& made : {m_folder, folder}) {
        if (const auto reason = makeOwnFolder(made)) {
            return page::Failure{page::messages::versionNotKept(shownPath(made), *reason)};
        }
    }
    if (const auto reason = claimFolder(folder, pageKey(pagePath))) {
        return notKept(*reason);
    }

    QStringList names = versionNames(folder);
    if (!names.isEmpty() && sameBytes(QDir(folder).filePath(names.back()), bytes)) {
        return std::nullopt;
    }
    const QString name = freeVersionName(folder, names, versionSuffix(pagePath));
    if (const auto reason = writeAtomicallyOwnerOnly(QDir(folder).filePath(name), bytes)) {
        return notKept(utf8(*reason));
    }
    names.append(name);
    for (qsizetype old = 0; old + kLimit < names.size(); ++old) {
        QFile::remove(QDir(folder).filePath(names.at(old)));
    }
    return std::nullopt;
}

std::vector<PageVersions::Version> PageVersions::versionsOf(const QString& pagePath) const
{
    std::vector<Version> versions;
    if (m_folder.isEmpty()) {
        return versions;
    }
    const std::optional<QString> folder = ownPageFolder(pagePath);
    if (!folder) {
        return versions;
    }
    const QStringList names = versionNames(*folder);
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        const QFileInfo file(QDir(*folder).filePath(*name));
        versions.push_back(
            {.file = file.filePath(), .keptAt = *keptAtOf(*name), .size = file.size()});
    }
    return versions;
}

std::variant<QByteArray, page::Failure> PageVersions::read(const Version& version)
{
    if (QFileInfo(version.file).isSymLink()) {
        return page::Failure{page::messages::readFailed(shownPath(version.file),
                                                        page::messages::versionsFolderIsALink())};
    }
    auto read = readPlainFile(version.file, PageFile::kLargestFile);
    if (auto* reason = std::get_if<std::string>(&read)) {
        return page::Failure{page::messages::readFailed(shownPath(version.file), *reason)};
    }
    return std::get<QByteArray>(std::move(read));
}
