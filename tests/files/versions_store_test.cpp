// The versions kept before each save: the page's bytes exactly, a folder per page named by its
// full path, the last 20, owner-only, and never a write through a link.
#include "files/page_versions.h"
#include "tests/files/file_kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

using file_kit::contents;
using file_kit::entries;
using file_kit::write;

// A page of the game as it is usually kept: Windows-1251 («Кримбы»), CR LF.
const QByteArray kPage("<html>\r\n<p>\xCA\xF0\xE8\xEC\xE1\xFB</p>\r\nurr=array (2,4,999);\r\n");

// The nine read, write and execute bits for owner, group and others; masking with it drops the
// ReadUser, WriteUser and ExeUser flags that QFileInfo also reports for the current user, which
// would otherwise make an owner-only mode compare unequal.
constexpr QFile::Permissions kEveryPermission =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
    QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Gives the path's mode cut to those nine bits, so it can be compared with an exact set such as
// ReadOwner | WriteOwner.
QFile::Permissions modeOf(const QString& path)
{
    return QFileInfo(path).permissions() & kEveryPermission;
}

// Reads a version back. If the read fails, the variant holds no bytes and "<failed>" is used in
// their place, so a QCOMPARE against expected bytes fails with a readable value instead of
// std::get throwing.
QByteArray versionBytes(const PageVersions::Version& version)
{
    const auto read = PageVersions::read(version);
    return std::holds_alternative<QByteArray>(read) ? std::get<QByteArray>(read)
                                                    : QByteArray("<failed>");
}

} // namespace

// Every slot starts from init's fresh temporary directory: the page pages/game1.htm holding kPage,
// and a versions folder path under data that does not exist yet.
class VersionsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so every case starts with the page
    // unchanged and with neither data nor the versions folder present; tests can then see whether
    // keep created them.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("pages")));
        m_page = m_dir->filePath(QStringLiteral("pages/game1.htm"));
        m_folder = m_dir->filePath(QStringLiteral("data/krimby-editor/versions"));
        write(m_page, kPage);
    }

    // Owner read, write and execute are given back to the versions folder, its parent and the
    // page's folder, which hostileStore may have made read-only; without this, removing the
    // temporary directory could not delete what lies inside them. On paths that do not exist the
    // call simply fails and is ignored.
    void cleanup()
    {
        for (const QString& folder :
             {m_folder, QFileInfo(m_folder).path(), PageVersions(m_folder).folderOf(m_page)}) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        m_dir.reset();
    }

    void keepsThePageByteForByte()
    {
        const PageVersions versions(m_folder);
        // The one-millisecond margins on both sides let the check pass even when keptAt has a
        // coarser resolution than these clock readings.
        const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
        // An empty optional means success. What is kept is the page as it is on disk, kPage, not
        // the bytes about to be written.
        QVERIFY(!versions.keep(m_page, "<html>new</html>"));
        const QDateTime after = QDateTime::currentDateTimeUtc().addMSecs(1);

        const std::vector<PageVersions::Version> kept = versions.versionsOf(m_page);
        QCOMPARE(kept.size(), 1U);
        QCOMPARE(versionBytes(kept.front()), kPage);
        // The version's size field is the byte count of the kept copy.
        QCOMPARE(kept.front().size, kPage.size());
        QVERIFY(kept.front().keptAt >= before && kept.front().keptAt <= after);

        // versions/<32 hex digits>/page names the page; the version is named by its time.
        const QString pageFolder = versions.folderOf(m_page);
        QCOMPARE(QFileInfo(pageFolder).path(), m_folder);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                    .match(QFileInfo(pageFolder).fileName())
                    .hasMatch());
        // The version's file name is keptAt in this pattern, to the millisecond, plus .htm, so the
        // name and keptAt agree.
        const QString versionName =
            kept.front().keptAt.toString(u"yyyyMMdd-HHmmss.zzz") + QStringLiteral(".htm");
        // The page's folder holds exactly two entries: this version and the name file "page".
        QCOMPARE(entries(pageFolder), (QStringList{versionName, QStringLiteral("page")}));
        // The name file holds the page's canonical path in UTF-8 and a newline; a link to the page
        // resolves to the same path and so shares the folder.
        QCOMPARE(contents(QDir(pageFolder).filePath(QStringLiteral("page"))),
                 QFileInfo(m_page).canonicalFilePath().toUtf8() + '\n');

        // Folders are owner-only 0700 and files owner-only 0600, checked for both the versions
        // folder and the page's folder.
        const QFile::Permissions folderMode =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions fileMode = QFile::ReadOwner | QFile::WriteOwner;
        QCOMPARE(modeOf(m_folder), folderMode);
        QCOMPARE(modeOf(pageFolder), folderMode);
        QCOMPARE(modeOf(kept.front().file), fileMode);
        QCOMPARE(modeOf(QDir(pageFolder).filePath(QStringLiteral("page"))), fileMode);
    }

    // Each row names a situation in which keep must succeed and still store nothing.
    void nothingToKeep_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::newRow("no folder given") << QStringLiteral("no folder");
        QTest::newRow("a new page") << QStringLiteral("new page");
        QTest::newRow("the page holds what is written") << QStringLiteral("same bytes");
    }

    void nothingToKeep()
    {
        QFETCH(QString, case_);
        // An empty folder path turns the store off.
        const PageVersions versions(case_ == QStringLiteral("no folder") ? QString() : m_folder);
        // The "new page" row uses a path where no file exists, so there is nothing earlier to
        // keep.
        const QString page = case_ == QStringLiteral("new page")
                                 ? m_dir->filePath(QStringLiteral("new.htm"))
                                 : m_page;
        // In the "same bytes" row the page already holds kPage, which is exactly what is being
        // written.
        QVERIFY(!versions.keep(page, kPage));
        QVERIFY(versions.versionsOf(page).empty());
        // In none of these cases is the versions folder created, so it exists only once there is
        // something to keep.
        QVERIFY(!QFileInfo::exists(m_folder));
    }

    // Saving a page twice unchanged keeps one copy of it, not two.
    void theNewestIsNotKeptTwice()
    {
        const PageVersions versions(m_folder);
        // The first keep stores kPage. keep does not write the page, so the page still holds kPage
        // afterwards.
        QVERIFY(!versions.keep(m_page, "one"));
        // The page still equals the newest version, so this second keep stores nothing.
        QVERIFY(!versions.keep(m_page, "two"));
        QCOMPARE(versions.versionsOf(m_page).size(), 1U);
        write(m_page, "one");
        // Now the page holds "one", which differs from the newest version (kPage), so a second
        // version is kept.
        QVERIFY(!versions.keep(m_page, "two"));
        QCOMPARE(versions.versionsOf(m_page).size(), 2U);
    }

    void keepsTheLastTwentyNewestFirst()
    {
        const PageVersions versions(m_folder);
        // Saves 0 to 24 each leave the page holding kPage followed by the save's number before
        // keep copies it.
        for (int save = 0; save < 25; ++save) {
            write(m_page, kPage + QByteArray::number(save));
            QVERIFY(!versions.keep(m_page, "next"));
        }
        const std::vector<PageVersions::Version> kept = versions.versionsOf(m_page);
        QCOMPARE(kept.size(), std::size_t{PageVersions::kLimit});
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // Newest first: kept[i] holds save 24 - i. With a limit of 20, kept[0] is save 24 and
            // kept[19] is save 5, and saves 0 to 4 are gone.
            QCOMPARE(versionBytes(kept[i]), kPage + QByteArray::number(24 - static_cast<int>(i)));
            if (i > 0) {
                // The times strictly decrease, so each version has its own keptAt and so its own
                // file name.
                QVERIFY(kept[i].keptAt < kept[i - 1].keptAt);
            }
        }
        // The versions plus the name file, so versions past the limit are deleted from disk and
        // not merely left out of the list.
        QCOMPARE(entries(versions.folderOf(m_page)).size(), PageVersions::kLimit + 1);
    }

    // Two pages of the same name in two folders have two histories; a link to a page shares
    // the page's.
    void aPageIsNamedByItsFullPath()
    {
        const PageVersions versions(m_folder);
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("other")));
        const QString other = m_dir->filePath(QStringLiteral("other/game1.htm"));
        write(other, "other page");
        const QString link = m_dir->filePath(QStringLiteral("link.htm"));
        // link.htm is a symbolic link to the first page.
        QVERIFY(QFile::link(m_page, link));

        QVERIFY(!versions.keep(m_page, "next"));
        QVERIFY(!versions.keep(other, "next"));
        // other/game1.htm has the same file name as the first page but its own folder, holding
        // only its own bytes.
        QCOMPARE(versions.versionsOf(other).size(), 1U);
        QCOMPARE(versionBytes(versions.versionsOf(other).front()), QByteArray("other page"));
        // folderOf resolves the link, so the link and its target map to one folder.
        QCOMPARE(versions.folderOf(link), versions.folderOf(m_page));
        write(m_page, "changed");
        // Keeping through the link adds to the page's history. The page now holds "changed",
        // unlike the kept kPage, so there are two versions.
        QVERIFY(!versions.keep(link, "next"));
        QCOMPARE(versions.versionsOf(m_page).size(), 2U);
    }

    void hostileStore_data()
    {
        // "how" picks what is put in the store's way; "reason" is a fragment the message must
        // contain.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the versions folder is a link")
            << QStringLiteral("folder link")
            << QStringLiteral("Это ссылка, а по ссылкам редактор версии не пишет.");
        QTest::newRow("the page's folder is a link")
            << QStringLiteral("page folder link")
            << QStringLiteral("Это ссылка, а по ссылкам редактор версии не пишет.");
        QTest::newRow("the page's name file is a link")
            << QStringLiteral("name link")
            << QStringLiteral("Это ссылка, а по ссылкам редактор версии не пишет.");
        QTest::newRow("a file in place of the versions folder")
            << QStringLiteral("folder file") << QStringLiteral("На месте папки лежит файл.");
        QTest::newRow("a file in place of the page's folder")
            << QStringLiteral("page folder file") << QStringLiteral("На месте папки лежит файл.");
        QTest::newRow("the page's folder names another page")
            << QStringLiteral("another page")
            << QStringLiteral("В папке лежат версии другой страницы.");
        QTest::newRow("the versions folder cannot be written")
            << QStringLiteral("read-only folder")
            << QStringLiteral("Папку не удалось создать или закрыть от других пользователей.");
        // For this row the reason expected is the system's own error text, not one of the store's
        // messages.
        QTest::newRow("the page's folder cannot be written")
            << QStringLiteral("read-only page folder") << QStringLiteral("Permission denied");
        QTest::newRow("the data folder cannot be written")
            << QStringLiteral("read-only data")
            << QStringLiteral("Папку не удалось создать или закрыть от других пользователей.");
    }

    // The store refuses, says why, and writes nowhere; the caller saves the page all the same.
    void hostileStore()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        // Permission bits do not stop root, so under effective uid 0 the read-only rows are
        // skipped; aFolderWhereNothingCanBeWritten covers that path for root.
        if (how.startsWith(QStringLiteral("read-only")) && ::geteuid() == 0) {
            QSKIP("Permissions do not stop root from writing");
        }
        const PageVersions versions(m_folder);
        // Taken before anything exists, since folderOf only computes a path.
        const QString pageFolder = versions.folderOf(m_page);
        // elsewhere is the target of every link, so anything written through a link would show up
        // in it.
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        // The data folder is created so the versions folder's parent exists to hold a link, a file
        // or changed permissions.
        QVERIFY(QDir().mkpath(QFileInfo(m_folder).path()));
        if (how == QStringLiteral("folder link")) {
            QVERIFY(QFile::link(elsewhere, m_folder));
        } else if (how == QStringLiteral("folder file")) {
            write(m_folder, "not a folder");
        } else if (how == QStringLiteral("read-only data")) {
            // With data read-only, the versions folder cannot be created inside it.
            QVERIFY(QFile::setPermissions(QFileInfo(m_folder).path(),
                                          QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // All remaining rows need the versions folder itself in place and only spoil something
            // below it.
            QVERIFY(QDir().mkpath(m_folder));
            if (how == QStringLiteral("page folder link")) {
                QVERIFY(QFile::link(elsewhere, pageFolder));
            } else if (how == QStringLiteral("page folder file")) {
                write(pageFolder, "not a folder");
            } else if (how == QStringLiteral("read-only folder")) {
                QVERIFY(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
            } else if (how == QStringLiteral("read-only page folder")) {
                QVERIFY(QDir().mkpath(pageFolder));
                QVERIFY(QFile::setPermissions(pageFolder, QFile::ReadOwner | QFile::ExeOwner));
            } else {
                QVERIFY(QDir().mkpath(pageFolder));
                const QString nameFile = QDir(pageFolder).filePath(QStringLiteral("page"));
                if (how == QStringLiteral("name link")) {
                    QVERIFY(
                        QFile::link(QDir(elsewhere).filePath(QStringLiteral("page")), nameFile));
                } else {
                    // The "another page" row: the name file is real but names a different path.
                    write(nameFile, "/some/other/page.htm\n");
                }
            }
        }

        const auto failed = versions.keep(m_page, "next");
        // The store refuses with a failure message.
        QVERIFY(failed.has_value());
        const QString message = QString::fromStdString(failed->message);
        // The message is checked for its fixed first line, the row's reason and its fixed closing
        // sentence.
        QVERIFY2(message.startsWith(
                     QStringLiteral("Прежняя версия страницы не сохранена в папке версий:\n")),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("Сама страница сохранена. Пока редактор открыт, "
                                                 "об этом больше не будет сказано.")),
                 qPrintable(message));
        // Nothing arrived in elsewhere, so no link was followed; the page keeps its bytes, since
        // keep never writes the page.
        QCOMPARE(entries(elsewhere), QStringList());
        QVERIFY(versions.versionsOf(m_page).empty());
        QCOMPARE(contents(m_page), kPage);
    }

    // Where even root cannot write, the rows above that need permissions run too.
    void aFolderWhereNothingCanBeWritten()
    {
        // No directory can be created under /proc/self even by root, so the creation failure
        // happens whoever runs the test.
        const PageVersions versions(QStringLiteral("/proc/self/krimby-editor/versions"));
        const auto failed = versions.keep(m_page, "next");
        QVERIFY(failed.has_value());
        QVERIFY2(QString::fromStdString(failed->message)
                     .contains(QStringLiteral("Папку не удалось создать или закрыть от других "
                                              "пользователей.")),
                 failed->message.c_str());
        QVERIFY(versions.versionsOf(m_page).empty());
    }

    // A version read back through a link is refused: the link could point anywhere.
    void aVersionThatIsALinkIsNotRead()
    {
        const PageVersions versions(m_folder);
        QVERIFY(!versions.keep(m_page, "next"));
        const PageVersions::Version kept = versions.versionsOf(m_page).front();
        // The kept file is replaced with a link to the page, so the link points at bytes that
        // exist and can be read.
        QVERIFY(QFile::remove(kept.file));
        QVERIFY(QFile::link(m_page, kept.file));
        // versionsOf leaves the link out, and reading the Version captured before the swap fails
        // as well.
        QVERIFY(versions.versionsOf(m_page).empty());
        QVERIFY(std::holds_alternative<page::Failure>(PageVersions::read(kept)));
    }

private:
    // Rebuilt by init and dropped by cleanup, so each test gets its own directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_page;
    // The versions folder's path. It stays uncreated until keep has something to store.
    QString m_folder;
};

QTEST_GUILESS_MAIN(VersionsStoreTest)
#include "versions_store_test.moc"
