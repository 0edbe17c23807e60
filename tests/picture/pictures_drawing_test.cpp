// The level drawn with the game's pictures: a cell whose code has one shows it, scaled to
// the cell, without digits; every other cell is drawn as without pictures.
#include "level/grid/located_grid.h"
#include "picture/game_pictures.h"
#include "picture/level_picture.h"
#include "picture/picture_file.h"
#include "tests/picture/picture_kit.h"

#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using picture_kit::solid;

namespace {

// 02 01 49 30 / 01 03 007 (a short row) / 01 01 01 04
const std::u16string kText = u"Уровень\n02,01,49,30,\n01,03,007,\n01,01,01,04,999\n";

// Opaque colours to compare against cells whose alpha has been forced to full.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);

// Pictures for 1, 2 and 49, and a transparent one for 4; none for 3 and 30.
GamePictures somePictures()
{
    // The pictures have different sizes (4 by 4, 17 by 17, 3 by 5) so that scaling into the cell
    // is exercised. Code 4's picture is fully transparent.
    GamePictures pictures;
    pictures.set(1, solid(Qt::red));
    pictures.set(2, solid(Qt::green, 17, 17));
    pictures.set(49, solid(Qt::blue, 3, 5));
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    pictures.set(4, clear);
    return pictures;
}

// The colours of the cell's pixels, side device pixels a cell.
QSet<QRgb> coloursOf(const QImage& image, int row, int column, int side)
{
    QSet<QRgb> colours;
    // side is in device pixels, so at ratio 2 an 8-pixel cell spans 16 pixels of the image.
    for (int y = row * side; y < (row + 1) * side; ++y) {
        for (int x = column * side; x < (column + 1) * side; ++x) {
            // OR-ing 0xFF000000 forces full alpha, so pixels compare by colour alone.
            colours.insert(image.pixel(x, y) | 0xFF000000);
        }
    }
    return colours;
}

QImage cellOf(const QImage& image, int row, int column, int side)
{
    // Copies one cell's square for a pixel-by-pixel comparison between two drawings.
    return image.copy(column * side, row * side, side, side);
}

} // namespace

class TestPicturesDrawing : public QObject {
    Q_OBJECT

private slots:
    // Cell sizes are in logical pixels; the ratio turns each into device pixels.
    void aCellShowsItsCodesPictureOnly_data()
    {
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<int>("pixelRatio");
        QTest::newRow("the game's 17 pixels") << 17 << 1;
        QTest::newRow("4 pixels, the whole field at fit") << 4 << 1;
        QTest::newRow("32 pixels, the map's largest") << 32 << 1;
        QTest::newRow("8 pixels on a screen of ratio 2") << 8 << 2;
    }

    void aCellShowsItsCodesPictureOnly()
    {
        QFETCH(int, cellSize);
        QFETCH(int, pixelRatio);
        const level::LocatedGrid grid = level::locateGrid(kText);
        const GamePictures pictures = somePictures();
        const int side = cellSize * pixelRatio;
        // Four columns by three rows, the widest row of kText and its number of rows.
        QImage image(4 * side, 3 * side, QImage::Format_RGB32);
        // With the ratio set, the painter works in logical units, so the geometry's cell size
        // stays cellSize.
        image.setDevicePixelRatio(pixelRatio);
        {
            QPainter painter(&image);
            const MapGeometry geometry{.cellSize = cellSize, .origin = {}, .columns = 4, .rows = 3};
            level_picture::paintCells(painter, grid, kText, geometry, QRect(0, 0, 4, 3), &pictures);
        }
        // Row 0 holds 02 green, 01 red and 49 blue. (1,0) and (2,2) are 01 and red. 04's
        // transparent picture leaves the white background.
        QCOMPARE(coloursOf(image, 0, 0, side), QSet<QRgb>{kGreen});
        QCOMPARE(coloursOf(image, 0, 1, side), QSet<QRgb>{kRed});
        QCOMPARE(coloursOf(image, 0, 2, side), QSet<QRgb>{kBlue}); // the big bug's corner
        QCOMPARE(coloursOf(image, 1, 0, side), QSet<QRgb>{kRed});
        QCOMPARE(coloursOf(image, 2, 2, side), QSet<QRgb>{kRed});
        QCOMPARE(coloursOf(image, 2, 3, side), QSet<QRgb>{kWhite}); // transparent over white
    }

    // 30 and 03 have no picture, "007" is no code, the short row lacks a cell.
    void aCellWithoutAPictureIsDrawnAsWithout()
    {
        const level::LocatedGrid grid = level::locateGrid(kText);
        const GamePictures pictures = somePictures();
        // Drawn at the size from which digits appear, so a cell without a picture shows its
        // digits, as checked below.
        const int side = level_picture::kDigitsFrom;
        const QImage with = level_picture::of(grid, kText, side, &pictures);
        const QImage without = level_picture::of(grid, kText, side);
        // (0,3) is 30 and (1,1) is 03, neither with a picture. (1,2) holds 007, which is no code.
        // (1,3) lies past the end of the short row.
        for (const auto& [row, column] : {std::pair{0, 3}, {1, 1}, {1, 2}, {1, 3}}) {
            QCOMPARE(cellOf(with, row, column, side), cellOf(without, row, column, side));
        }
        QVERIFY(coloursOf(without, 1, 1, side).size() > 1); // digits drawn there
        const GamePictures none;
        // An empty picture set must draw exactly what drawing without pictures does.
        QCOMPARE(level_picture::of(grid, kText, side, &none), without);
    }

    void aNewPictureReplacesTheScaledOne()
    {
        const level::LocatedGrid grid = level::locateGrid(kText);
        GamePictures pictures = somePictures();
        QCOMPARE(coloursOf(level_picture::of(grid, kText, 9, &pictures), 1, 0, 9),
                 QSet<QRgb>{kRed});
        // The next drawing must show blue, so whatever was drawn for the old code-1 picture cannot
        // be reused after set.
        pictures.set(1, solid(Qt::blue));
        QCOMPARE(coloursOf(level_picture::of(grid, kText, 9, &pictures), 1, 0, 9),
                 QSet<QRgb>{kBlue});
    }

    void thePictureFileDrawsThePicturesAtTheGamesCell()
    {
        const GamePictures pictures = somePictures();
        // 17 with pictures, 16 with none or an empty set.
        QCOMPARE(defaultPictureCellSize(&pictures), 17);
        QCOMPARE(defaultPictureCellSize(nullptr), 16);
        const GamePictures none;
        QCOMPARE(defaultPictureCellSize(&none), 16);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("уровень.png"));
        const level::LocatedGrid grid = level::locateGrid(kText);
        // nullopt means the file was written without an error message.
        QCOMPARE(writeLevelPicture(path, grid, kText, 17, &pictures), std::nullopt);
        const QImage written(path);
        QCOMPARE(written.size(), QSize(4 * 17, 3 * 17));
        QCOMPARE(coloursOf(written, 0, 2, 17), QSet<QRgb>{kBlue});
        // After conversion to RGB32 the file read back equals the in-memory drawing at the same
        // cell size.
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
                 level_picture::of(grid, kText, 17, &pictures));
    }
};

QTEST_MAIN(TestPicturesDrawing)
#include "pictures_drawing_test.moc"
