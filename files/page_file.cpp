#include "files/page_file.h"

#include "files/atomic_write.h"
#include "files/regular_file.h"
#include "files/text_bridge.h"
#include "files/write_access.h"
#include "page/page_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <cstdio>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// The system's reason for a failed write of bytes to path, after the common cause in words.
std::string withCause(const QString& path, qint64 bytes, const QString& systemText)
{
    return page::messages::writeReason(failedWriteCause(path, bytes), utf8(systemText));
}

// The bytes of the regular file at path, at most PageFile::kLargestFile of them. Only a
// regular file is opened: a pipe or a device could block the window or never end.
std::variant<QByteArray, page::Failure> readRegularFile(const QString& path)
{
    auto read = regular_file::read(path, PageFile::kLargestFile);
    if (const auto* refused = std::get_if<regular_file::Refused>(&read)) {
        return page::Failure{
            regular_file::messageFor(*refused, shownPath(path), PageFile::kLargestFile)};
    }
    return std::get<QByteArray>(std::move(read));
}

// Keeps the regular file at path as backupPath without writing its bytes again: a second name
// for them (a hard link), put in place by a rename, so that whatever stood there is replaced,
// never written through. The page is then written to a new file renamed over its own name,
// and the copy keeps the old one. Gives whether it could; elsewhere the bytes are written.
bool keepAsSecondName(const QString& path, const QString& backupPath)
{
#if defined(Q_OS_UNIX)
    if (!QFileInfo(path).isFile() || QFileInfo(path).isSymLink()) {
        return false;
    }
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(backupPath);
    const QByteArray temporary = QFile::encodeName(
        backupPath + QStringLiteral(".%1.new").arg(QCoreApplication::applicationPid()));
    if (::link(from.constData(), temporary.constData()) != 0) {
        return false;
    }
    if (std::rename(temporary.constData(), to.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
#else
    Q_UNUSED(path);
    Q_UNUSED(backupPath);
    return false;
#endif
}

} // namespace

std::variant<PageFile::Opened, page::Failure> PageFile::open(const QString& path)
{
    auto read = readRegularFile(path);
    if (auto* failed = std::get_if<page::Failure>(&read)) {
        return std::move(*failed);
    }
    QByteArray& bytes = std::get<QByteArray>(read);
    auto decoded =
        page::readPage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (auto* failed = std::get_if<page::Failure>(&decoded)) {
        return page::Failure{page::messages::notOpened(shownPath(path), failed->message)};
    }
    page::OpenedPage& opened = std::get<page::OpenedPage>(decoded);
    PageFile file(path, opened.format);
    file.m_onDisk = stateOf(bytes);
    file.m_asOpened = std::move(bytes);
    return Opened{std::move(file), std::move(opened)};
}

PageFile::PageFile(QString path, page::PageFormat format)
    : m_path(std::move(path)), m_format(format)
{
}

PageFile::DiskState PageFile::stateOf(const QByteArray& bytes)
{
    return {.size = bytes.size(), .hash = qHash(QByteArrayView(bytes))};
}

std::optional<PageFile::DiskState> PageFile::stateOnDisk() const
{
    const auto read = readRegularFile(m_path);
    if (const auto* bytes = std::get_if<QByteArray>(&read)) {
        return stateOf(*bytes);
    }
    return std::nullopt;
}

bool PageFile::changedOnDisk() const
{
    if (!m_onDisk) {
        return QFileInfo::exists(m_path);
    }
    const QFileInfo info(m_path);
    if (!info.isFile() || info.size() != m_onDisk->size) {
        return true;
    }
    const auto now = stateOnDisk();
    return !now || !isAsLastKnown(*now);
}

std::optional<page::Failure> PageFile::save(const QString& rawText, const Overwriting& overwriting)
{
    return write(m_path, rawText, m_asOpened.has_value(), overwriting);
}

std::optional<page::Failure> PageFile::saveAs(const QString& path, const QString& rawText,
                                              const Overwriting& overwriting)
{
    const bool samePath = QFileInfo(path) == QFileInfo(m_path);
    auto failed = write(path, rawText, samePath && m_asOpened.has_value(), overwriting);
    if (!failed && !samePath) {
        m_path = path;
        // NAME.bak keeps the file as it was opened; the new file was never opened.
        m_asOpened.reset();
    }
    return failed;
}

std::optional<page::Failure> PageFile::write(const QString& path, const QString& rawText,
                                             bool keepBackup, const Overwriting& overwriting)
{
    auto encoded = page::writeParagraphs(textView(rawText), m_format);
    if (auto* failed = std::get_if<page::Failure>(&encoded)) {
        return std::move(*failed);
    }
    const std::string& bytes = std::get<std::string>(encoded);
    // Written and hashed while bytes holds them: no copy of a long page.
    const QByteArray data =
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (keepBackup) {
        const QString backupPath = path + QStringLiteral(".bak");
        // The atomic write would write through a link to wherever it points: the link goes
        // first. Where it cannot, the page is still saved, without the copy.
        if (QFileInfo(backupPath).isSymLink() && !QFile::remove(backupPath)) {
            m_saveNote = page::messages::noBackupKept(shownPath(backupPath));
        } else if (stateOnDisk() == stateOf(*m_asOpened) && keepAsSecondName(path, backupPath)) {
            // The page on disk is still the page as opened: 5 MB not written and synced again.
        } else if (const auto reason = writeAtomically(backupPath, *m_asOpened)) {
            return page::Failure{page::messages::backupFailed(
                shownPath(backupPath), withCause(backupPath, m_asOpened->size(), *reason))};
        }
    }
    if (overwriting) {
        overwriting(path, data);
    }
    if (const auto reason = writeAtomically(path, data)) {
        return page::Failure{
            page::messages::writeFailed(shownPath(path), withCause(path, data.size(), *reason))};
    }
    m_asOpened.reset();
    m_onDisk = stateOf(data);
    return std::nullopt;
}
