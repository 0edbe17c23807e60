// The game's pictures on the largest level (230 x 150 cells): a folder of 70 pictures read,
// the whole field drawn with them at the map's fit size and at 32 pixels, a view's worth of
// cells at 32 pixels, and a zoom step (each picture scaled anew, the view drawn), beside the
// same without pictures. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/pictures_bench
#include "level/grid/located_grid.h"
#include "picture/level_picture.h"
#include "picture/picture_folder.h"
#include "testkit/level_texts.h"
#include "tests/picture/picture_kit.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;
constexpr int kPictures = 70;
// 230 x 150 cells fit a window of about 1200 x 800 pixels at 5 pixels a cell.
constexpr int kFitCell = 5;
const QSize kView(1200, 800);

const std::u16string& levelText()
{
    static const std::u16string text = [] {
        const std::string ascii =
            "Field\r\n\r\n\r\n" + testkit::gridForm(testkit::fieldCodes(kWidth, kHeight), kWidth);
        return std::u16string(ascii.begin(), ascii.end());
    }();
    return text;
}

// Draws the cells that a view of kView shows from the field's top left.
void drawView(QImage& view, const level::LocatedGrid& grid, int cellSize,
              const GamePictures* pictures)
{
    QPainter painter(&view);
    const MapGeometry geometry{
        .cellSize = cellSize, .origin = {}, .columns = kWidth, .rows = kHeight};
    level_picture::paintCells(painter, grid, levelText(), geometry,
                              geometry.cellsIn(QRect(QPoint(0, 0), kView)), pictures);
}

} // namespace

class PicturesBench : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    level::LocatedGrid m_grid;
    LoadedPictures m_loaded;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        for (int code = 0; code < kPictures; ++code) {
            QVERIFY(picture_kit::writeBytes(
                m_folder.filePath(QStringLiteral("%1.gif").arg(code)),
                picture_kit::solidGif(QColor::fromHsv(code * 5, 200, 200))));
        }
        m_grid = level::locateGrid(levelText());
        m_loaded = loadGamePictures(m_folder.path());
        QCOMPARE(m_loaded.pictures.count(), kPictures);
    }

    void loadSeventyPictures()
    {
        QBENCHMARK
        {
            const LoadedPictures loaded = loadGamePictures(m_folder.path());
            QCOMPARE(loaded.pictures.count(), kPictures);
        }
    }

    void wholeFieldAtFit_data() { withAndWithout(); }
    void wholeFieldAtFit()
    {
        QFETCH(bool, pictures);
        QImage view(kWidth * kFitCell, kHeight * kFitCell, QImage::Format_RGB32);
        drawView(view, m_grid, kFitCell, shown(pictures)); // the pictures scaled once, as shown
        QBENCHMARK
        {
            drawView(view, m_grid, kFitCell, shown(pictures));
        }
    }

    void viewAt32_data() { withAndWithout(); }
    void viewAt32()
    {
        QFETCH(bool, pictures);
        QImage view(kView, QImage::Format_RGB32);
        drawView(view, m_grid, 32, shown(pictures));
        QBENCHMARK
        {
            drawView(view, m_grid, 32, shown(pictures));
        }
    }

    // A zoom step: the pictures scaled to a size not kept, then the view drawn.
    void zoomStep_data() { withAndWithout(); }
    void zoomStep()
    {
        QFETCH(bool, pictures);
        QImage view(kView, QImage::Format_RGB32);
        int step = 0;
        QBENCHMARK
        {
            drawView(view, m_grid, 24 + (step++ % 8), shown(pictures));
        }
    }

    void wholeFieldPictureAt32_data() { withAndWithout(); }
    void wholeFieldPictureAt32()
    {
        QFETCH(bool, pictures);
        QBENCHMARK
        {
            const QImage picture = level_picture::of(m_grid, levelText(), 32, shown(pictures));
            QVERIFY(!picture.isNull());
        }
    }

private:
    const GamePictures* shown(bool pictures) const
    {
        return pictures ? &m_loaded.pictures : nullptr;
    }

    static void withAndWithout()
    {
        QTest::addColumn<bool>("pictures");
        QTest::newRow("pictures") << true;
        QTest::newRow("colours") << false;
    }
};

QTEST_MAIN(PicturesBench)
#include "pictures_bench.moc"
