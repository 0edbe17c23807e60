// The recovery store as a class: its file format, atomic owner-only writes, the locks that
// keep running editors apart, an unwritable folder, and which files are offered or removed.
#include "tests/recovery/left_files.h"
#include "window/recovery/recovery_file.h"
#include "window/recovery/recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

// A fixed UTC time that includes milliseconds, so the round trip checks that the format keeps the
// time exactly, down to the 250 ms.
const QDateTime kKeptAt = QDateTime(QDate(2026, 12, 1), QTime(10, 30, 15, 250), Qt::UTC);

RecoveryText sampleRecovery()
{
    // CR LF lines and a non-ASCII page path. This is the valid encoding that the damage rows below
    // are cut from.
    return {.text = "1,1,1\r\n1,0,1\r\n1,1,1",
            .pagePath = QStringLiteral("/home/я/level.html"),
            .keptAt = kKeptAt};
}

QString leaveRecovery(const QString& folder, const QString& name, const std::string& text,
                      const QDateTime& keptAt = kKeptAt)
{
    return left_files::leaveText(folder, name, text, keptAt);
}

// Moves the modification time back by whole days, so removeStale sees the file as that old. The
// 29, 31, 40 and 45 day ages used below depend on it.
void setAge(const QString& path, int days)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-days),
                             QFileDevice::FileModificationTime));
}

// Returns the permission bits together with setuid, setgid and sticky (mask 07777), or -1 when
// stat fails, so a missing path never matches an expected mode such as 0600.
int unixMode(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return -1;
    }
    return static_cast<int>(status.st_mode & 07777);
}

// Keeps only the file names, in offer order, so the order can be compared without the temporary
// folder's random path.
QStringList offeredFiles(const std::vector<RecoveryOffer>& offers)
{
    QStringList files;
    for (const RecoveryOffer& offer : offers) {
        files.append(QFileInfo(offer.file).fileName());
    }
    return files;
}

} // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT

private slots:
    // Each test function and data row gets a fresh temporary folder. The recovery folder lies
    // three levels inside it and does not exist yet, so the store must create it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->filePath(QStringLiteral("data/krimby-editor/recovery"));
    }
    // Dropping the QTemporaryDir deletes everything the test wrote.
    void cleanup() { m_dir.reset(); }

    // Each row holds bytes that a line-based or text-based header could easily mangle.
    void formatKeepsEverything_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("pagePath");
        QTest::newRow("grid with CR LF") << QByteArray("02,02\r\n02,00\r\n") << QString();
        QTest::newRow("bare CR and LF") << QByteArray("a\rb\nc\r\n") << QString();
        // Giving the length explicitly keeps the bytes after the embedded NUL, where the char*
        // constructor alone would stop.
        QTest::newRow("Cyrillic and a NUL") << QByteArray("уровень\0 1", 16) << QString();
        // The text repeats the header lines. A decoder that searched the text for those lines
        // would be misled, yet the round trip must return the text unchanged.
        QTest::newRow("lines that look like the header")
            << QByteArray("krimby-recovery 1\nlength 3\nsha256 00\n\n") << QString();
        // The page path contains a line break, spaces and a percent sign, and must still come back
        // exactly as written.
        QTest::newRow("page path with line breaks, spaces and %")
            << QByteArray("x") << QStringLiteral("/tmp/a b\n%20c/страница.html");
    }

    // Encodes and decodes in memory with no file involved, and compares all three fields with what
    // was written.
    void formatKeepsEverything()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, pagePath);
        const RecoveryText written{
            .text = text.toStdString(), .pagePath = pagePath, .keptAt = kKeptAt};
        const auto read = decodeRecoveryFile(encodeRecoveryFile(written));
        QVERIFY(read.has_value());
        QCOMPARE(QByteArray::fromStdString(read->text), text);
        QCOMPARE(read->pagePath, pagePath);
        QCOMPARE(read->keptAt, kKeptAt);
    }

    void damagedFileIsNotRead_data()
    {
        // textStart is the byte after the first blank line, which this test takes as the end of
        // the header. The rows below damage positions relative to it.
        const QByteArray good = encodeRecoveryFile(sampleRecovery());
        const qsizetype textStart = good.indexOf("\n\n") + 2;
        // Copies the valid encoding and overwrites a single byte, so each such row differs from a
        // good file in exactly one place.
        const auto withByte = [&](qsizetype at, char byte) {
            QByteArray bytes = good;
            bytes[at] = byte;
            return bytes;
        };
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut inside the header") << good.left(textStart / 2);
        QTest::newRow("cut before the text") << good.left(textStart);
        // Rows that are one byte short or one byte long check that the stated length must match
        // exactly in both directions.
        QTest::newRow("last byte of the text cut") << good.chopped(1);
        QTest::newRow("a byte added") << good + '\n';
        // textStart + 2 falls on the third character of "1,1,1", a '1' that becomes '7'. The
        // length is unchanged, so only the checksum can reveal the change.
        QTest::newRow("a text byte changed") << withByte(textStart + 2, '7');
        // The time and page rows change the header while the text stays intact, yet both must
        // still be rejected.
        QTest::newRow("the time changed") << withByte(good.indexOf("kept ") + 5, '9');
        QTest::newRow("the page changed") << withByte(good.indexOf("page ") + 6, 'X');
        QTest::newRow("the checksum changed") << withByte(good.indexOf("sha256 ") + 7, 'z');
        QTest::newRow("another format")
            << QByteArray(good).replace("krimby-recovery 1", "krimby-recovery 2");
        // Replacing "length " with "length x" puts a letter in front of the digits, so the length
        // no longer parses as a number.
        QTest::newRow("length not a number") << QByteArray(good).replace("length ", "length x");
    }

    void damagedFileIsNotRead()
    {
        QFETCH(QByteArray, bytes);
        // Every row, from empty to one changed byte, must decode to nothing at all rather than to
        // a partial RecoveryText.
        QVERIFY(!decodeRecoveryFile(bytes).has_value());
    }

    // CR LF counts as one break, a lone CR or LF counts as one each, and a trailing break adds an
    // empty last line. For example, "1\r2\n3\r" has three breaks, which makes 4 lines.
    void lineCounts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qsizetype>("lines");
        QTest::newRow("one") << QByteArray("1,2") << qsizetype{1};
        QTest::newRow("CR LF is one break") << QByteArray("1\r\n2\r\n3") << qsizetype{3};
        QTest::newRow("CR and LF alone") << QByteArray("1\r2\n3\r") << qsizetype{4};
        QTest::newRow("ends with a break") << QByteArray("1\r\n") << qsizetype{2};
    }

    void lineCounts()
    {
        QFETCH(QByteArray, text);
        QFETCH(qsizetype, lines);
        QCOMPARE(lineCount(text.toStdString()), lines);
    }

    // The own file does not exist until the first keep, and a second keep replaces the first, so
    // only "01" is read back.
    void keepsTheTextOwnerOnly()
    {
        RecoveryStore store(m_folder);
        QVERIFY(store.isOn());
        QVERIFY(!QFile::exists(store.ownFile()));
        QVERIFY(store.keep("02,02\r\n02,02", QStringLiteral("/p.html")));
        QVERIFY(store.keep("01", {}));

        const auto read = left_files::read(store.ownFile());
        QVERIFY(read.has_value());
        QCOMPARE(read->text, std::string("01"));
        QCOMPARE(read->pagePath, QString());
        // keptAt is stamped at the moment of writing, and this only checks that it falls within a
        // minute of now.
        QVERIFY(qAbs(read->keptAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QCOMPARE(unixMode(store.ownFile()), 0600);
        QCOMPARE(unixMode(m_folder), 0700);
        // Only the own file and its lock: nothing half-written is left beside them.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // Keeping an empty text succeeds and deletes the own file, so an empty text is never left
        // to be offered.
        QVERIFY(store.keep({}, {}));
        QVERIFY(!QFile::exists(store.ownFile()));
    }

    // A reader never sees a file that is cut short, however the writes and reads interleave.
    void writesAreAtomic()
    {
        RecoveryStore store(m_folder);
        // A 2 MB text makes each write long enough for the reader thread to land in the middle of
        // one.
        const std::string big(2'000'000, '7');
        const std::string small = "1";
        // The file already holds a valid text before the reader starts, so a missing file during
        // the loop also counts as damage.
        QVERIFY(store.keep(small, {}));

        std::atomic<bool> writing = true;
        std::atomic<int> reads = 0;
        std::atomic<int> damaged = 0;
        std::thread reader([&] {
            while (writing) {
                const auto read = left_files::read(store.ownFile());
                // A read counts as damaged if it fails or returns anything other than the two
                // texts being written.
                if (!read || (read->text != big && read->text != small)) {
                    ++damaged;
                }
                ++reads;
            }
        });
        // Sixty keeps alternate between the two texts, starting with big at i == 0 and ending with
        // small at i == 59.
        for (int i = 0; i < 60; ++i) {
            QVERIFY(store.keep(i % 2 == 0 ? big : small, {}));
        }
        writing = false;
        reader.join();
        // Checks that the reader ran at least once, so a damage count of zero actually means
        // something.
        QVERIFY(reads > 0);
        QCOMPARE(damaged.load(), 0);
    }

    // Two stores opened on the same folder must get different own files and must not overwrite
    // each other's text.
    void eachEditorKeepsItsOwnFile()
    {
        RecoveryStore first(m_folder);
        RecoveryStore second(m_folder);
        QVERIFY(first.isOn() && second.isOn());
        QVERIFY(first.ownFile() != second.ownFile());
        QVERIFY(first.keep("first", {}));
        QVERIFY(second.keep("second", {}));
        QCOMPARE(left_files::read(first.ownFile())->text, std::string("first"));
        QCOMPARE(left_files::read(second.ownFile())->text, std::string("second"));

        // A file a running editor holds is neither offered nor removed by another.
        RecoveryStore third(m_folder);
        // Forty days is older than the 31 days at which removeStale deletes files elsewhere in
        // this suite. The file survives only because first still holds its lock.
        setAge(first.ownFile(), 40);
        setAge(first.ownFile() + QStringLiteral(".lock"), 40);
        third.removeStale();
        QVERIFY(QFile::exists(first.ownFile()));
        QVERIFY(third.takeOffers().empty());
    }

    // Leaving the inner scope destroys earlier, which releases its lock and leaves its file
    // behaving like one from an editor that has exited.
    void aClosedEditorsFileIsOfferedOnce()
    {
        QString left;
        {
            RecoveryStore earlier(m_folder);
            QVERIFY(earlier.keep("left behind", {}));
            left = earlier.ownFile();
        }
        RecoveryStore first(m_folder);
        RecoveryStore second(m_folder);
        // first takes the offer and holds it, so second, opened on the same folder at the same
        // time, gets nothing.
        std::vector<RecoveryOffer> offers = first.takeOffers();
        QCOMPARE(offers.size(), std::size_t{1});
        QCOMPARE(offers.front().file, left);
        QCOMPARE(offers.front().recovery.text, std::string("left behind"));
        // Held while it is offered: a second editor does not offer it too.
        QVERIFY(second.takeOffers().empty());

        // Dismissing deletes both the file and its lock, so nothing is left for second to offer
        // later either.
        RecoveryStore::dismiss(std::move(offers.front()));
        QVERIFY(!QFile::exists(left));
        QVERIFY(!QFile::exists(left + QStringLiteral(".lock")));
        QVERIFY(second.takeOffers().empty());
    }

    void offersNewestFirstAndSkipsWhatCannotBeRead()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Alphabetical order (middle, newest, older) differs from the order by time, so the
        // expected list shows the offers are sorted by keptAt, newest first.
        leaveRecovery(m_folder, QStringLiteral("older"), "older", now.addSecs(-7200));
        leaveRecovery(m_folder, QStringLiteral("newest"), "newest", now.addSecs(-60));
        leaveRecovery(m_folder, QStringLiteral("middle"), "middle", now.addSecs(-3600));
        const QString empty = leaveRecovery(m_folder, QStringLiteral("empty"), "");
        // Three bytes cut from a valid encoding produce a file that cannot be decoded.
        const QString damaged = left_files::leaveBytes(
            m_folder, QStringLiteral("damaged"), encodeRecoveryFile(sampleRecovery()).chopped(3));

        RecoveryStore store(m_folder);
        const std::vector<RecoveryOffer> offers = store.takeOffers();
        QCOMPARE(offeredFiles(offers), QStringList({QStringLiteral("newest.krimby-recovery"),
                                                    QStringLiteral("middle.krimby-recovery"),
                                                    QStringLiteral("older.krimby-recovery")}));
        // A damaged file is kept for whoever wants to look at it, until it is old.
        QVERIFY(QFile::exists(damaged));
        // A file holding an empty text is not offered, but it is not deleted by takeOffers either.
        QVERIFY(QFile::exists(empty));
    }

    void removesOldFilesAndLeftoverLocks()
    {
        const QString old = leaveRecovery(m_folder, QStringLiteral("old"), "old");
        const QString recent = leaveRecovery(m_folder, QStringLiteral("recent"), "recent");
        const QString oldDamaged =
            left_files::leaveBytes(m_folder, QStringLiteral("old-damaged"), "krim");
        const QString blank = left_files::leaveBytes(m_folder, QStringLiteral("blank"), {});
        // Ages of 31 and 29 days fall on either side of the expected cutoff. old-damaged at 45
        // days must go even though it cannot be read.
        setAge(old, 31);
        setAge(oldDamaged, 45);
        setAge(recent, 29);
        const QString orphanLock =
            QDir(m_folder).filePath(QStringLiteral("gone.krimby-recovery.lock"));
        {
            // A lock an editor left long ago, without a file beside it.
            QLockFile lock(orphanLock);
            // The lock is copied while it is held, because releasing a QLockFile deletes its file.
            // Renaming the copy back leaves a lock file with owner information but no holder and
            // no recovery file beside it.
            QVERIFY(lock.tryLock(0));
            QVERIFY(QFile::copy(orphanLock, orphanLock + QStringLiteral(".copy")));
        }
        QVERIFY(QFile::rename(orphanLock + QStringLiteral(".copy"), orphanLock));
        setAge(orphanLock, 1);
        // The copy a write killed half-way left, beside a file no editor holds, and beside
        // the file of an editor that is still writing.
        const QString halfWritten = recent + QStringLiteral(".aBc123");
        QVERIFY(QFile::copy(recent, halfWritten));
        RecoveryStore running(m_folder);
        QVERIFY(running.keep("running", {}));
        const QString beingWritten = running.ownFile() + QStringLiteral(".XyZ789");
        QVERIFY(QFile::copy(running.ownFile(), beingWritten));

        RecoveryStore store(m_folder);
        store.removeStale();
        QVERIFY(!QFile::exists(old));
        QVERIFY(!QFile::exists(oldDamaged));
        // blank is a zero-byte file, and it is removed even though its modification time is
        // recent.
        QVERIFY(!QFile::exists(blank));
        QVERIFY(!QFile::exists(orphanLock));
        QVERIFY(QFile::exists(recent));
        QVERIFY(!QFile::exists(halfWritten));
        QVERIFY(QFile::exists(beingWritten));
        // running's file is held, so recent is the only offer left.
        QCOMPARE(offeredFiles(store.takeOffers()),
                 QStringList{QStringLiteral("recent.krimby-recovery")});
    }

    // Creating a folder below a plain file fails whatever the permissions, so the store cannot
    // start.
    void unwritableFolderTurnsTheStoreOff()
    {
        // A file where a folder should be: nobody, not even root, can write below it.
        const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        RecoveryStore store(blocker + QStringLiteral("/recovery"));
        // A store that is off refuses every keep and offers nothing, without raising an error.
        QVERIFY(!store.isOn());
        QVERIFY(!store.keep("text", {}));
        QVERIFY(store.takeOffers().empty());
    }

    // The folder is replaced by a plain file after a successful keep. The next keep fails and
    // turns the store off, and it stays off after that.
    void aFolderLostWhileRunningTurnsTheStoreOff()
    {
        RecoveryStore store(m_folder);
        QVERIFY(store.keep("first", {}));
        QVERIFY(QDir(m_folder).removeRecursively());
        QFile blocker(m_folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QVERIFY(!store.keep("second", {}));
        QVERIFY(!store.isOn());
        QVERIFY(!store.keep("third", {}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

// The store needs no widgets, so the guiless test main is enough.
QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "recovery_store_test.moc"
