/*
 * Manages a folder of recovery files, one per running editor, each guarded by a QLockFile beside
 * it. The constructor makes the folder, names an own file from the time and a random number, and
 * locks it. Holding that lock is what isOn reports, and a failed keep drops it for good. Other
 * editors' files are found by suffix, and removeStale and takeOffers act on one only once they
 * hold its lock.
 */
#include "window/recovery/recovery_store.h"

#include "files/atomic_write.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString kSuffix = QStringLiteral(".krimby-recovery");
constexpr QFile::Permissions kOwnerOnlyFolder =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QString lockFileOf(const QString& file)
{
    return file + QStringLiteral(".lock");
}

// The folder, made where it is missing and left readable by its owner only.
bool makeOwnFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists()) {
        // The parent path is made first, so mkdir can create the last folder with owner-only
        // permissions from the start.
        QDir().mkpath(info.absolutePath());
        if (!QDir().mkdir(folder, kOwnerOnlyFolder)) {
            return false;
        }
    }
    // Permissions are set again on a folder that existed already; a path that exists but is no
    // folder fails and leaves the store off.
    return QFileInfo(folder).isDir() && QFile::setPermissions(folder, kOwnerOnlyFolder);
}

// The lock of file when no running editor holds it.
std::unique_ptr<QLockFile> lockIfFree(const QString& file)
{
    auto lock = std::make_unique<QLockFile>(lockFileOf(file));
    // A zero timeout refuses a lock held elsewhere at once instead of waiting for it.
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

} // namespace

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder))
{
    if (!makeOwnFolder(m_folder)) {
        return;
    }
    const QString name =
        QStringLiteral("%1-%2%3")
            .arg(QDateTime::currentMSecsSinceEpoch())
            .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'))
            .arg(kSuffix);
    m_ownFile = QDir(m_folder).filePath(name);
    // A lock that cannot be taken leaves m_lock empty, so the store is off, as when the folder
    // failed.
    m_lock = lockIfFree(m_ownFile);
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery"));
}

bool RecoveryStore::keep(std::string_view text, const QString& pagePath)
{
    if (!isOn()) {
        return false;
    }
    if (text.empty()) {
        // Nothing to remove counts as success; a file that stays in place turns the store off.
        if (!QFile::exists(m_ownFile) || QFile::remove(m_ownFile)) {
            return true;
        }
        m_lock.reset();
        return false;
    }
    const QByteArray bytes = encodeRecoveryFile({.text = std::string(text),
                                                 .pagePath = pagePath,
                                                 .keptAt = QDateTime::currentDateTimeUtc()});
    const bool kept = !writeAtomicallyOwnerOnly(m_ownFile, bytes);
    if (!kept) {
        m_lock.reset();
    }
    return kept;
}

QStringList RecoveryStore::othersFiles() const
{
    QStringList files;
    const QDir folder(m_folder);
    for (const QString& name :
         folder.entryList({QLatin1Char('*') + kSuffix}, QDir::Files | QDir::Hidden)) {
        const QString file = folder.filePath(name);
        if (file != m_ownFile) {
            files.append(file);
        }
    }
    return files;
}

void RecoveryStore::removeStale(int maxAgeDays)
{
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addDays(-maxAgeDays);
    for (const QString& file : othersFiles()) {
        const QFileInfo info(file);
        // A file stays only when it has bytes and changed within maxAgeDays: with 30 days, a file
        // last written 31 days ago goes.
        if (info.size() > 0 && info.lastModified().toUTC() >= oldest) {
            continue;
        }
        if (const auto lock = lockIfFree(file)) {
            QFile::remove(file);
        }
    }
    // What an editor killed at the wrong moment left beside its file: the lock of a file it
    // never wrote, or the half-written copy that was to replace it. Either goes once no
    // running editor holds the file.
    const QDir folder(m_folder);
    const QString lockSuffix = kSuffix + QStringLiteral(".lock");
    for (const QString& name :
         folder.entryList({QLatin1Char('*') + kSuffix + QStringLiteral(".*")}, QDir::Files)) {
        // Cutting the name just after the suffix gives the file a leftover belongs to:
        // "a.krimby-recovery.lock" names "a.krimby-recovery".
        const QString file = folder.filePath(name.left(name.indexOf(kSuffix) + kSuffix.size()));
        if (file == m_ownFile) {
            continue;
        }
        if (name.endsWith(lockSuffix)) {
            if (!QFile::exists(file)) {
                // When no running editor holds it, taking the lock and dropping it at once removes
                // the stray lock file.
                lockIfFree(file);
            }
        } else if (const auto lock = lockIfFree(file)) {
            QFile::remove(folder.filePath(name));
        }
    }
}

std::vector<RecoveryOffer> RecoveryStore::takeOffers()
{
    std::vector<RecoveryOffer> offers;
    for (const QString& file : othersFiles()) {
        // A file whose lock is taken but that is then skipped loses the lock again at the end of
        // this pass; a file kept as an offer carries its lock along.
        auto lock = lockIfFree(file);
        if (!lock) {
            continue;
        }
        QFile reader(file);
        if (!reader.open(QIODevice::ReadOnly)) {
            continue;
        }
        auto recovery = decodeRecoveryFile(reader.readAll());
        if (!recovery || recovery->text.empty()) {
            continue;
        }
        offers.push_back({.file = file, .recovery = std::move(*recovery), .lock = std::move(lock)});
    }
    // The sort is stable, so files kept in the same millisecond keep the directory's order.
    std::ranges::stable_sort(offers, [](const RecoveryOffer& a, const RecoveryOffer& b) {
        return a.recovery.keptAt > b.recovery.keptAt;
    });
    return offers;
}

void RecoveryStore::dismiss(RecoveryOffer offer)
{
    // The offer's lock is released only when offer goes out of scope, after the file is gone.
    QFile::remove(offer.file);
}
