// A level's picture for the list of a folder's levels: within its box, proportions kept,
// the game's pictures or the colours, the same on several threads at once; and a page of a
// folder read and drawn together.
#include "level/check/check_messages.h"
#include "level/grid/located_grid.h"
#include "picture/cell_image.h"
#include "picture/game_pictures.h"
#include "picture/level_picture.h"
#include "picture/page_card.h"
#include "testkit/level_texts.h"
#include "tests/picture/picture_kit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

using picture_kit::solid;

namespace {

std::u16string gridText(int width, int height)
{
    // Builds a width-by-height grid from testkit's field codes with newline between rows, then
    // widens it byte by byte to UTF-16.
    const std::string grid = testkit::gridForm(testkit::fieldCodes(width, height), width, "\n");
    return {grid.begin(), grid.end()};
}

} // namespace

class TestThumbnail : public QObject {
    Q_OBJECT

private slots:
    // For 230 by 150 in a 400 by 100 box, the height limits the scale to 100/150, so the width is
    // 153 of 153.3. In a 100 by 400 box the width limits it, and the height is 65 of 65.2. 60 by
    // 34 in 240 by 160 gets 4 whole pixels a cell, 240 by 136. A 2000-pixel box stops at 15 pixels
    // a cell, 900 by 510.
    void keepsProportionsWithinTheBox_data()
    {
        QTest::addColumn<QSize>("field");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("one pixel a cell") << QSize(230, 150) << QSize(230, 150) << QSize(230, 150);
        QTest::newRow("scaled down") << QSize(230, 150) << QSize(115, 75) << QSize(115, 75);
        QTest::newRow("a wide box") << QSize(230, 150) << QSize(400, 100) << QSize(153, 100);
        QTest::newRow("a high box") << QSize(230, 150) << QSize(100, 400) << QSize(100, 65);
        QTest::newRow("whole pixels a cell") << QSize(60, 34) << QSize(240, 160) << QSize(240, 136);
        QTest::newRow("never as large as the digits")
            << QSize(60, 34) << QSize(2000, 2000) << QSize(60 * 15, 34 * 15);
        // A box with zero width gives a 0 by 0 picture.
        QTest::newRow("an empty box") << QSize(60, 34) << QSize(0, 100) << QSize(0, 0);
    }

    void keepsProportionsWithinTheBox()
    {
        QFETCH(QSize, field);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        const std::u16string text = gridText(field.width(), field.height());
        const level::LocatedGrid grid = level::locateGrid(text);
        const QImage picture = level_picture::thumbnail(grid, text, box);
        QCOMPARE(picture.size(), expected);
        // The picture is null exactly when the expected size is empty.
        QCOMPARE(picture.isNull(), expected.isEmpty());
    }

    // Each cell whole pixels of its code's picture, or of its colour where it has none.
    void drawsPicturesOrColours()
    {
        // Three columns by two rows in a 30 by 20 box give 10 pixels a cell. Only code 1 has a
        // picture.
        const std::u16string text = u"02,01,30,\n02,01,04,999";
        const level::LocatedGrid grid = level::locateGrid(text);
        GamePictures pictures;
        pictures.set(1, solid(Qt::red));
        const QImage picture = level_picture::thumbnail(grid, text, QSize(30, 20), &pictures);
        QCOMPARE(picture.size(), QSize(30, 20));
        const auto cell = [&picture](int row, int column) {
            // Samples the centre of each 10-pixel cell, forcing full alpha so only the colour is
            // compared.
            return picture.pixel(column * 10 + 5, row * 10 + 5) | 0xFF000000;
        };
        QCOMPARE(cell(0, 1), qRgb(255, 0, 0));
        QCOMPARE(cell(1, 1), qRgb(255, 0, 0));
        // Codes 30 and 4 have no picture here, so they take the colour classifyCellCode's class
        // maps to.
        QCOMPARE(cell(0, 2), cell_image::colourOf(level::classifyCellCode(30)));
        QCOMPARE(cell(1, 2), cell_image::colourOf(level::classifyCellCode(4)));
    }

    // Eight threads drawing the largest level from the same pictures at once draw what one
    // draws alone.
    void drawsTheSameOnSeveralThreadsAtOnce()
    {
        const std::u16string text = gridText(230, 150);
        const level::LocatedGrid grid = level::locateGrid(text);
        GamePictures pictures;
        // Fifty codes with distinct hues, each 17 by 17, so that every cell scales a picture.
        for (int code = 0; code < 50; ++code) {
            pictures.set(code, solid(QColor::fromHsv(code * 7, 200, 200), 17, 17));
        }
        // Drawn first on this thread as the reference the eight threads must match.
        const QImage alone = level_picture::thumbnail(grid, text, QSize(460, 300), &pictures);
        std::vector<QImage> drawn(8);
        std::vector<std::thread> threads;
        for (QImage& image : drawn) {
            // Each thread writes only its own image. The grid, text and pictures are shared by
            // reference and only read.
            threads.emplace_back([&image, &grid, &text, &pictures] {
                image = level_picture::thumbnail(grid, text, QSize(460, 300), &pictures);
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        for (const QImage& image : drawn) {
            QCOMPARE(image, alone);
        }
        QCOMPARE(alone.size(), QSize(460, 300));
    }

    void pageCard_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("reason");
        // A level in array form with 60 by 34 codes, to be found in the page beside its sizes.
        const std::string level = testkit::arrayForm(testkit::fieldCodes(60, 34));
        // The title is written as raw bytes, and the card must give the title in the row.
        // poleLen=60 and poleVs=34 in a 120 by 80 box give 2 pixels a cell, 120 by 68.
        QTest::newRow("a level")
            << QByteArray::fromStdString(
                   "<title>\xCA\xF0\xE8\xEC\xE1\xFB</title>\r\npoleLen=60;poleVs=34;\r\n" + level +
                   ";\r\n")
            << QStringLiteral("Кримбы") << QSize(120, 68) << QString();
        // A page without a level still yields its title, but no picture, and its reason is the
        // pageWithoutLevel message.
        QTest::newRow("no level") << QByteArray("<title>Menu</title>") << QStringLiteral("Menu")
                                  << QSize(0, 0)
                                  << QString::fromStdString(
                                         level::check_messages::pageWithoutLevel());
    }

    void pageCard()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, title);
        QFETCH(QSize, picture);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("game1.htm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(page), page.size());
        file.close();
        // pageCard takes the pictures as a shared pointer; code 1 gets a picture so the level's
        // cells can use it.
        auto pictures = std::make_shared<GamePictures>();
        pictures->set(1, solid(Qt::red));
        // The leading :: picks the free function, since this slot is also named pageCard.
        const PageCard card = ::pageCard(file.fileName(), QSize(120, 80), pictures);
        QCOMPARE(QString::fromStdString(card.summary.title), title);
        QCOMPARE(QString::fromStdString(card.summary.reason), reason);
        QCOMPARE(card.picture.size(), picture);
    }
};

QTEST_GUILESS_MAIN(TestThumbnail)
#include "thumbnail_test.moc"
