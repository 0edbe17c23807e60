// The pages of a folder for the list of its levels: every *.htm and *.html in natural order,
// listed from what the folder tells, each read after with its summary or its reason; nothing
// a folder holds may block or hang the reading.
#include "files/page_folder.h"
#include "level/check/check_messages.h"
#include "page/page_messages.h"
#include "testkit/level_texts.h"
#include "tests/files/bad_entries.h"
#include "tests/files/file_kit.h"
#include "tests/files/permission_kit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <future>
#include <thread>

namespace {

using bad_entries::Entry;
using file_kit::write;

// The sizes gamePage() writes as poleLen and poleVs, so the default codes fit the page; the two
// must change together.
constexpr int kWidth = 60;
constexpr int kHeight = 34;

// A game page as the game keeps it: Windows-1251 title «Кримбы N», CR LF, the bug settings.
QByteArray gamePage(int number,
                    const std::vector<int>& codes = testkit::fieldCodes(kWidth, kHeight))
{
    // Only the title's number varies; maxbugs=20 and ReCreateAll(5) are the 20 and 5
    // readsThePagesSummary() expects.
    const std::string page =
        "<html><head><title>\xCA\xF0\xE8\xEC\xE1\xFB " + std::to_string(number) +
        "</title></head>\r\n<script>\r\nvar poleLen=60;\r\nvar poleVs=34;\r\n"
        "var maxbugs=20;\r\n" +
        testkit::arrayForm(codes) + ";\r\nBugs.ReCreateAll(5);\r\n</script></html>\r\n";
    return QByteArray::fromStdString(page);
}

// The listed file names, in the listing's own order.
QStringList namesOf(const PageFolder& folder)
{
    QStringList names;
    for (const FolderPage& page : folder.pages) {
        names << page.fileName;
    }
    return names;
}

// f() on a thread of its own, waited for no longer than a reader that blocks would take: a
// FIFO opened for reading waits for a writer forever.
template <typename F> std::optional<std::invoke_result_t<F>> within(F f, int seconds = 10)
{
    using Result = std::invoke_result_t<F>;
    // Held by a shared_ptr that the thread copies, so the promise outlives within() when it gives
    // up.
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> future = promise->get_future();
    // Detached rather than joined: a call that never returns is left running, and the test goes
    // on.
    std::thread([promise, f] { promise->set_value(f()); }).detach();
    // Past the limit the caller gets nullopt and fails its check instead of hanging.
    if (future.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        return std::nullopt;
    }
    return future.get();
}

} // namespace

// Each test function lists and reads a fresh temporary folder made by init() and removed by
// cleanup().
class PageFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        // Permissions a row took away, given back so that the folder can go.
        bad_entries::givePermissionsBack(QDir(m_dir->path()));
        m_dir.reset();
    }

    // The folder's pages in natural order with their sizes and dates; files that are no pages
    // are not listed, and the next free name is one above the highest.
    void listsPagesInNaturalOrder()
    {
        // Written out of order, so the listing's order cannot come from the order of creation;
        // natural order puts game2 before game10, where plain text order would not.
        for (const int number : {10, 2, 12, 1, 11, 3, 9, 4, 8, 5, 7, 6}) {
            write(path(QStringLiteral("game%1.htm").arg(number)), gamePage(number));
        }
        // A .html page is listed too, though it is no game page.
        write(path(QStringLiteral("index.html")), "<title>Меню</title>");
        // Names that end in another extension are no pages, though ".htm" is in them.
        for (const char* other : {"1.gif", "notes.txt", "game2.htm.bak", "game13.htm~"}) {
            write(path(QLatin1String(other)), "x");
        }
        // A page in a sub folder is not listed: only the folder's own entries count.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
        write(path(QStringLiteral("sub/game40.htm")), gamePage(40));

        const PageFolder folder = listPageFolder(m_dir->path());
        QCOMPARE(folder.problem, QString());
        QStringList expected;
        for (int number = 1; number <= 12; ++number) {
            expected << QStringLiteral("game%1.htm").arg(number);
        }
        // After game1 to game12 comes index.html, as "game" sorts before "index".
        expected << QStringLiteral("index.html");
        QCOMPARE(namesOf(folder), expected);
        for (const FolderPage& page : folder.pages) {
            QCOMPARE(page.path, path(page.fileName));
            QCOMPARE(page.size, QFileInfo(page.path).size());
            // Dates are compared in whole seconds.
            QCOMPARE(page.modified.toSecsSinceEpoch(),
                     QFileInfo(page.path).lastModified().toSecsSinceEpoch());
            QCOMPARE(page.problem, QString());
        }
        // Twelve is the highest number, so game13.htm is next; index.html and sub/game40.htm do
        // not count.
        QCOMPARE(nextFreePageName(folder), QStringLiteral("game13.htm"));
    }

    // A page's summary as the list shows it, its Windows-1251 title decoded.
    void readsThePagesSummary()
    {
        std::vector<int> codes = testkit::fieldCodes(kWidth, kHeight);
        write(path(QStringLiteral("game7.htm")), gamePage(7, codes));
        const PageRead read = readPageSummary(path(QStringLiteral("game7.htm")));
        QCOMPARE(QString::fromStdString(read.summary.title), QStringLiteral("Кримбы 7"));
        QCOMPARE(read.summary.reason, std::string());
        QVERIFY(read.summary.holdsLevel);
        // The sizes come from poleLen and poleVs, the 20 from maxbugs and the 5 from
        // ReCreateAll(5).
        QCOMPARE(read.summary.size, std::optional(page::FieldSizes{kWidth, kHeight}));
        QCOMPARE(read.summary.mostBugs, std::optional(20));
        QCOMPARE(read.summary.bugsAtStart, std::optional(5));
        QVERIFY(read.level.has_value());
        // The level read has poleVs rows.
        QCOMPARE(read.level->grid.height(), std::size_t{kHeight});
    }

    void folderThatCannotBeRead_data()
    {
        // Each folder is a name relative to the current folder, which the test sets to the
        // temporary one; the messages show it as given.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("takeAwayPermissions");
        const auto shown = [](const char* name) { return std::string(name); };
        QTest::newRow("missing") << QStringLiteral("missing")
                                 << QString::fromStdString(
                                        page::messages::folderNotFound(shown("missing")))
                                 << false;
        QTest::newRow("a file") << QStringLiteral("file.htm")
                                << QString::fromStdString(
                                       page::messages::notAFolder(shown("file.htm")))
                                << false;
        // Only this row needs permissions to hold.
        QTest::newRow("no permission to read")
            << QStringLiteral("closed")
            << QString::fromStdString(
                   page::messages::folderNotRead(shown("closed"), "Permission denied"))
            << true;
    }

    void folderThatCannotBeRead()
    {
        QFETCH(QString, folder);
        QFETCH(QString, problem);
        QFETCH(bool, takeAwayPermissions);
        // Every row builds the same entries: a file named file.htm and a folder closed with a
        // page, its permissions all taken away.
        write(path(QStringLiteral("file.htm")), gamePage(1));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("closed")));
        write(path(QStringLiteral("closed/game1.htm")), gamePage(1));
        // No permission bits at all; cleanup() gives them back so that the folder can be removed.
        QVERIFY(QFile::setPermissions(path(QStringLiteral("closed")), {}));
        // As root the permissions hold only when the capabilities could be dropped; the other rows
        // do not need them.
        const PermissionsChecked checked;
        if (takeAwayPermissions && !checked.holds()) {
            QSKIP("root reads every folder, and its capabilities could not be dropped");
        }
        // So that the relative names of the rows resolve inside the temporary folder.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        const PageFolder listed = listPageFolder(folder);
        QCOMPARE(listed.problem, problem);
        // A folder that cannot be listed yields no pages, only its problem.
        QCOMPARE(listed.pages.size(), std::size_t{0});
    }

    // Each bad entry beside a sound page: listed with its reason (from the folder, or once
    // read), or not listed; none blocks, and the sound page is read all the same.
    void badEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("listedProblem"); // what the listing says
        QTest::addColumn<QString>("reason");        // what reading says; "*": any reason

        const auto message = [](const std::string& text) { return QString::fromStdString(text); };
        namespace messages = page::messages;
        // A size the folder already tells: the listing and the reading give the same message, with
        // kLargestListedPage as the limit.
        const QString tooLarge = message(messages::tooLargeToList("game2.htm", kLargestListedPage));
        QTest::newRow("a page of 50 MB")
            << QStringLiteral("game2.htm") << int(Entry::FiftyMegabytes) << true << tooLarge
            << tooLarge;
        // To the folder a binary file is a sound entry; only reading finds a reason, whichever it
        // is.
        QTest::newRow("a binary file named .htm")
            << QStringLiteral("game3.htm") << int(Entry::Binary) << true << QString()
            << QStringLiteral("*");
        // A FIFO, a link loop, a dangling link and a folder are each known from the folder, so the
        // listing and the reading give the same reason.
        const QString fifo = message(messages::notARegularFile("game5.htm"));
        QTest::newRow("a FIFO named game5.htm")
            << QStringLiteral("game5.htm") << int(Entry::Fifo) << true << fifo << fifo;
        const QString loop = message(messages::linkLoop("loop.htm"));
        QTest::newRow("a link loop")
            << QStringLiteral("loop.htm") << int(Entry::LinkLoop) << true << loop << loop;
        const QString nothing = message(messages::fileNotFound("gone.htm"));
        QTest::newRow("a link to nothing")
            << QStringLiteral("gone.htm") << int(Entry::LinkToNothing) << true << nothing
            << nothing;
        const QString folder = message(messages::isAFolder("levels.htm"));
        QTest::newRow("a folder named .htm")
            << QStringLiteral("levels.htm") << int(Entry::Folder) << true << folder << folder;
        // The listing shows no problem here; only reading reports the missing permission.
        QTest::newRow("a page the user may not read")
            << QStringLiteral("game6.htm") << int(Entry::Unreadable) << true << QString()
            << message(messages::noPermissionToRead("game6.htm"));
        // Sound pages: no problem and no reason, so a level is read.
        QTest::newRow("Cyrillic letters and spaces")
            << QStringLiteral("Уровень 2 новый.htm") << int(Entry::CyrillicAndSpaces) << true
            << QString() << QString();
        // A name starting with a dot is not listed at all.
        QTest::newRow("a hidden page") << QStringLiteral(".game7.htm") << int(Entry::Hidden)
                                       << false << QString() << QString();
        // The extension is matched whatever its case.
        QTest::newRow("capital letters")
            << QStringLiteral("GAME8.HTML") << int(Entry::CapitalLetters) << true << QString()
            << QString();
    }

    void badEntries()
    {
        QFETCH(QString, name);
        QFETCH(int, entry);
        QFETCH(bool, listed);
        QFETCH(QString, listedProblem);
        QFETCH(QString, reason);
        // The sound page beside each bad entry, expected first in every listing.
        write(path(QStringLiteral("game1.htm")), gamePage(1));
        // The contents make() is given: page 6 for the unreadable entry, page 2 for every other.
        bad_entries::make(QDir(m_dir->path()), name, static_cast<Entry>(entry),
                          static_cast<Entry>(entry) == Entry::Unreadable ? gamePage(6)
                                                                         : gamePage(2));
        // Qt Test's checks return only from the function they are in, so a failure inside make()
        // is looked for here.
        if (QTest::currentTestFailed()) {
            return;
        }
        const PermissionsChecked checked;
        // Only the unreadable row depends on permissions.
        if (static_cast<Entry>(entry) == Entry::Unreadable && !checked.holds()) {
            QSKIP("root reads every file, and its capabilities could not be dropped");
        }

        const PageFolder folder = listPageFolder(m_dir->path());
        QCOMPARE(folder.problem, QString());
        // The bad entry is in the listing exactly when the row says it is listed.
        QCOMPARE(namesOf(folder).contains(name), listed);
        QCOMPARE(folder.pages.front().fileName, QStringLiteral("game1.htm"));
        for (const FolderPage& page : folder.pages) {
            if (page.fileName == name) {
                QCOMPARE(page.problem, listedProblem);
            }
            // The permissions hold on this thread only: the reading is timed here.
            const auto started = std::chrono::steady_clock::now();
            const PageRead read = readPageSummary(page.path);
            // A read that returns but takes ten seconds or more fails, naming the page.
            QVERIFY2(std::chrono::steady_clock::now() - started < std::chrono::seconds(10),
                     qPrintable(page.fileName));
            // Every other page, game1.htm among them, must read with no reason.
            if (page.fileName != name) {
                QCOMPARE(read.summary.reason, std::string());
                continue;
            }
            // "*" takes any reason as long as there is one.
            if (reason == QStringLiteral("*")) {
                QVERIFY(!read.summary.reason.empty());
            } else {
                QCOMPARE(QString::fromStdString(read.summary.reason), reason);
            }
            // A level comes back exactly when no reason is expected.
            QCOMPARE(read.level.has_value(), reason.isEmpty());
        }
    }

    // A FIFO read on another thread returns at once: nothing waits for a writer.
    void fifoNeverBlocks()
    {
        // mkfifo makes the pipe; an exit code of 0 means it is there.
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path(QStringLiteral("game5.htm"))}),
                 0);
        const QString fifo = path(QStringLiteral("game5.htm"));
        // fifo is captured by value, as the thread may outlive this test if the read blocks.
        const auto read = within([fifo] { return readPageSummary(fifo).summary.reason; });
        QVERIFY2(read.has_value(), "reading a FIFO blocked");
        QCOMPARE(QString::fromStdString(*read),
                 QString::fromStdString(page::messages::notARegularFile("game5.htm")));
    }

    // 10,000 files, half of them pages: every page listed, in natural order.
    void tenThousandFiles()
    {
        // Even i gives game(10000 - i).htm, odd i a .gif: pages numbered 10000 down to 2, written
        // highest first.
        constexpr int kFiles = 10000;
        for (int i = 0; i < kFiles; ++i) {
            QFile file(path(i % 2 == 0 ? QStringLiteral("game%1.htm").arg(kFiles - i)
                                       : QStringLiteral("%1.gif").arg(i)));
            // Opened for writing only to make an empty file; nothing is written.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Up to 60 s for the whole listing.
        const auto listed = within([this] { return listPageFolder(m_dir->path()); }, 60);
        QVERIFY(listed.has_value());
        QCOMPARE(listed->pages.size(), std::size_t{kFiles / 2});
        // Natural order: game2, game4, … game10000; text order would have put game10000.htm before
        // game2.htm.
        QCOMPARE(listed->pages.front().fileName, QStringLiteral("game2.htm"));
        QCOMPARE(listed->pages[1].fileName, QStringLiteral("game4.htm"));
        QCOMPARE(listed->pages.back().fileName, QStringLiteral("game10000.htm"));
        // One above the highest number, 10000.
        QCOMPARE(nextFreePageName(*listed), QStringLiteral("game10001.htm"));
    }

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(PageFolderTest)
#include "page_folder_test.moc"
