#pragma once

#include "page/page_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

// The pages as they were on disk before the editor wrote over them, like an IDE's local
// history. The versions folder holds a folder per page, named by a hash of the page's full
// path (its links resolved); in it the file "page" names that path, and each version is the
// page's bytes exactly as they were, named by the time it was kept (UTC, to the millisecond)
// and the page's own suffix:
//
//   versions/3f2a…(32 hex digits)/page
//   versions/3f2a…/20261215-060512.123.htm
//
// Only the last kLimit versions of a page stay. The folders are readable by their owner only,
// the files too, and nothing is written through a link: a link where a folder or a file of
// the store belongs is refused.
class PageVersions {
public:
    static constexpr int kLimit = 20;

    struct Version {
        QString file;
        QDateTime keptAt; // UTC
        qint64 size = 0;
    };

    // Versions in folder; with no folder, none are kept.
    explicit PageVersions(QString folder = {});

    // The folder in the user's data folder.
    [[nodiscard]] static QString defaultFolder();

    [[nodiscard]] const QString& folder() const noexcept { return m_folder; }

    // Keeps the file at pagePath as it stands on disk, before next is written over it.
    // Nothing is kept where there is no such file yet, where it holds next already, or where
    // the newest version holds it already. A failure is the message the user sees; the page
    // is to be saved all the same.
    [[nodiscard]] std::optional<page::Failure> keep(const QString& pagePath,
                                                    QByteArrayView next) const;

    // The versions of the page at pagePath, the newest first.
    [[nodiscard]] std::vector<Version> versionsOf(const QString& pagePath) const;

    // The bytes of version, as they were kept.
    [[nodiscard]] static std::variant<QByteArray, page::Failure> read(const Version& version);

    // The folder that holds the versions of the page at pagePath.
    [[nodiscard]] QString folderOf(const QString& pagePath) const;

private:
    [[nodiscard]] std::optional<QString> ownPageFolder(const QString& pagePath) const;

    QString m_folder;
};
