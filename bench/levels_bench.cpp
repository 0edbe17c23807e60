// A folder of the game's levels as the list of its levels and --levels read it: 100 pages of
// the largest level (230 x 150, Windows-1251, CR LF) beside 40 of the game's pictures, written
// into a folder of the benchmark's own. Measured: the names and sizes listed, one page read
// and drawn, every page read and drawn off the window's thread on 2 threads (as the window's
// pool would on these 2 cores), the pictures read, --levels of the folder as a whole process,
// and a folder of 10,000 small pages listed. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/levels_bench
#include "app/long_text_memory.h"
#include "bench/levels_folder.h"
#include "files/page_folder.h"
#include "picture/page_card.h"
#include "picture/picture_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>
#include <mutex>

namespace {

using levels_folder::kPages;
using levels_folder::kPictures;
using levels_folder::write;
constexpr int kThreads = 2;
const QSize kBox(230, 150); // one pixel a cell

} // namespace

class LevelsBench : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::shared_ptr<const GamePictures> m_pictures;

private slots:
    void initTestCase()
    {
        keepMemoryForLongTexts(); // as the editor does
        QVERIFY(m_folder.isValid());
        QVERIFY(levels_folder::fill(QDir(m_folder.path())));
        LoadedPictures loaded = loadGamePictures(m_folder.path());
        QCOMPARE(loaded.pictures.count(), kPictures);
        m_pictures = std::make_shared<const GamePictures>(std::move(loaded.pictures));
    }

    // Budget: 200 ms from the command to the list of names and sizes.
    void listNamesAndSizes()
    {
        QBENCHMARK
        {
            const PageFolder folder = listPageFolder(m_folder.path());
            QCOMPARE(folder.pages.size(), std::size_t{kPages});
        }
    }

    void readFortyPictures()
    {
        QBENCHMARK
        {
            const LoadedPictures loaded = loadGamePictures(m_folder.path());
            QCOMPARE(loaded.pictures.count(), kPictures);
        }
    }

    void onePageSummaryOnly()
    {
        const QString path = m_folder.filePath(QStringLiteral("game1.htm"));
        QBENCHMARK
        {
            const PageRead read = readPageSummary(path);
            QVERIFY(read.level.has_value());
        }
    }

    void onePageSummaryAndPicture()
    {
        const QString path = m_folder.filePath(QStringLiteral("game1.htm"));
        QBENCHMARK
        {
            const PageCard card = pageCard(path, kBox, m_pictures);
            QCOMPARE(card.picture.size(), kBox);
        }
    }

    // Budget: 2 s for every picture on 2 cores, off the window's thread.
    void everyPageOnTwoThreads()
    {
        const PageFolder folder = listPageFolder(m_folder.path());
        QThreadPool pool;
        pool.setMaxThreadCount(kThreads);
        QBENCHMARK
        {
            std::mutex lock;
            int drawn = 0;
            for (const FolderPage& page : folder.pages) {
                pool.start([&, path = page.path] {
                    const PageCard card = pageCard(path, kBox, m_pictures);
                    const std::lock_guard<std::mutex> counting(lock);
                    drawn += card.picture.isNull() ? 0 : 1;
                });
            }
            pool.waitForDone();
            QCOMPARE(drawn, kPages);
        }
    }

    // Budget: 1 s for the whole process, from its start to its end.
    void levelsProcess()
    {
        QBENCHMARK
        {
            QProcess process;
            process.start(QStringLiteral(KRIMBY_EDITOR_PATH),
                          {QStringLiteral("--levels"), m_folder.path()});
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 0);
            QCOMPARE(process.readAllStandardOutput().count('\n'), kPages + 1);
        }
    }

    void listTenThousandPages()
    {
        QTemporaryDir large;
        for (int number = 1; number <= 10000; ++number) {
            QVERIFY(write(large.filePath(QStringLiteral("game%1.htm").arg(number)), "x"));
        }
        QBENCHMARK
        {
            const PageFolder folder = listPageFolder(large.path());
            QCOMPARE(folder.pages.size(), std::size_t{10000});
        }
    }
};

QTEST_GUILESS_MAIN(LevelsBench)
#include "levels_bench.moc"
