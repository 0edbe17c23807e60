// A folder of the game's levels as the list of its levels and --levels read it: 100 pages of
// the largest level (230 x 150, Windows-1251, CR LF) beside 40 of the game's pictures, written
// into a folder of the benchmark's own. Measured: the names and sizes listed, one page read
// and drawn, every page read and drawn off the window's thread on 2 threads (as the window's
// pool would on these 2 cores), the pictures read, --levels of the folder as a whole process,
// and a folder of 10,000 small pages listed. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/levels_bench
#include "app/long_text_memory.h"
#include "files/page_folder.h"
#include "picture/page_card.h"
#include "picture/picture_folder.h"
#include "testkit/level_texts.h"
#include "tests/picture/picture_kit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>
#include <mutex>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;
constexpr int kPages = 100;
constexpr int kPictures = 40;
constexpr int kThreads = 2;
const QSize kBox(230, 150); // one pixel a cell

QByteArray gamePage(int number)
{
    const std::string page =
        "<html><head><title>\xCA\xF0\xE8\xEC\xE1\xFB " + std::to_string(number) +
        "</title></head>\r\n<body><div id=rr></div>\r\n<script>\r\nvar poleLen=230;\r\n"
        "var poleVs=150;\r\nvar maxbugs=20;\r\n" +
        testkit::ins1Drawing(kWidth) + "\r\n" +
        testkit::arrayForm(testkit::fieldCodes(kWidth, kHeight)) +
        ";\r\nBugs.ReCreateAll(5);\r\n</script></body></html>\r\n";
    return QByteArray::fromStdString(page);
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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
        for (int number = 1; number <= kPages; ++number) {
            QVERIFY(write(m_folder.filePath(QStringLiteral("game%1.htm").arg(number)),
                          gamePage(number)));
        }
        for (int code = 0; code < kPictures; ++code) {
            QVERIFY(picture_kit::writeBytes(
                m_folder.filePath(QStringLiteral("%1.gif").arg(code)),
                picture_kit::solidGif(QColor::fromHsv(code * 9, 200, 200))));
        }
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
