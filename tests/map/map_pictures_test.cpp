// The game's pictures on the map: read from the open page's folder (or one chosen for it),
// drawn under the marks in place of the colours, turned off and on with G, the game's cell
// size with Ctrl+1, and written by «Сохранить картинку…» as the map shows them.
#include "level/cells/cell_kind.h"
#include "picture/cell_image.h"
#include "picture/level_picture.h"
#include "tests/map/map_fixture.h"
#include "tests/picture/picture_kit.h"
#include "window/map/picture_saver.h"
#include "window/open_save/page_actions.h"
#include "window/session/page_pictures.h"

#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);

// A page in Windows-1251 with CR LF holding smallField() split, as the map edits it.
QByteArray pageOfSmallField()
{
    return QByteArrayLiteral("<html><title>\xCA\xF0\xE8\xEC\xE1\xFB</title><script>\r\n"
                             "urr=array (\r\n") +
           smallField().join(QStringLiteral("\r\n")).toLatin1() +
           QByteArrayLiteral(");\r\n</script></html>\r\n");
}

QRgb colourOfCode(int code)
{
    return cell_image::colourOf(level::classifyCellCode(code)) | 0xFF000000;
}

} // namespace

class TestMapPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("igra/7.gif")));
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("empty")));
        // Free space (01) red, walls (02) green as the game's 17 x 17 GIF, the big bug blue;
        // a broken 5.gif and a folder named 7.gif are skipped.
        QVERIFY(picture_kit::writeSolid(igra(QStringLiteral("1.png")), Qt::red));
        QVERIFY(picture_kit::writeBytes(igra(QStringLiteral("2.gif")),
                                        picture_kit::solidGif(Qt::green)));
        QVERIFY(picture_kit::writeSolid(igra(QStringLiteral("49.jpg")), Qt::blue, 8, 8));
        QVERIFY(picture_kit::writeBytes(igra(QStringLiteral("5.gif")), "GIF89a broken"));
    }

    void init()
    {
        keepSettingsApart();
        QSettings().clear();
        m_map = std::make_unique<MapFixture>();
    }

    void cleanup() { m_map.reset(); }

    void aCellShowsItsCodesPictureUnderTheMarks()
    {
        openPage(QStringLiteral("igra"));
        // Short on the line, whole in the tooltips.
        QCOMPARE(statusText(QStringLiteral("PicturesStatus")), QStringLiteral("Картинки: igra, 3"));
        QCOMPARE(statusTip(QStringLiteral("PicturesStatus")),
                 QStringLiteral("Картинки: 3 кода из папки igra\n") +
                     QDir::toNativeSeparators(
                         QFileInfo(m_folder.filePath(QStringLiteral("igra"))).absoluteFilePath()));
        QCOMPARE(statusText(QStringLiteral("PicturesSkippedStatus")),
                 QStringLiteral("Пропущено файлов: 2"));
        QCOMPARE(statusTip(QStringLiteral("PicturesSkippedStatus")),
                 QStringLiteral("Картинка 5.gif пропущена: это не картинка или она испорчена "
                                "(и ещё 1 файл)."));
        QVERIFY(showAction()->isEnabled());
        QVERIFY(showAction()->isChecked());
        QCOMPARE(m_map->shownColour(1, 1), kRed);
        QCOMPARE(m_map->shownColour(0, 3), kGreen);
        QCOMPARE(m_map->shownColour(3, 4), kBlue);
        // Codes without a picture keep their colours: a bush, a small stone.
        QCOMPARE(m_map->shownColour(2, 2), colourOfCode(24));
        QCOMPARE(m_map->shownColour(1, 4), colourOfCode(11));

        // The big bug's 3 x 3 outline and the cell cursor's frame stand over the pictures.
        m_map->view().setCellCursor({1, 2});
        QApplication::processEvents();
        const QImage shown = m_map->viewport().grab().toImage();
        const QRect bug = m_map->view().geometryNow().rectOf(QRect(4, 3, 3, 3));
        QCOMPARE(QColor(shown.pixel(bug.left(), bug.center().y())), QColor(0x6A, 0x2C, 0x91));
        const QRect cursor = m_map->view().geometryNow().rectOf(level::CellPosition{1, 2});
        QCOMPARE(shown.pixel(cursor.left(), cursor.center().y()) | 0xFF000000, kWhite);
        QCOMPARE(shown.pixel(cursor.center()) | 0xFF000000, kRed);
    }

    void gTurnsThePicturesOffAndTheMapKeepsIt()
    {
        const QString page = openPage(QStringLiteral("igra"));
        m_map->view().setFocus();
        m_map->key(Qt::Key_G);
        QVERIFY(!showAction()->isChecked());
        QCOMPARE(m_map->shownColour(1, 1), colourOfCode(1));
        {
            PagePictures later([] { return nullptr; }, nullptr);
            later.setPagePath(page);
            QVERIFY(later.found());
            QVERIFY(!later.shown());
        }
        m_map->key(Qt::Key_G);
        QVERIFY(showAction()->isChecked());
        QCOMPARE(m_map->shownColour(1, 1), kRed);
    }

    // «Папка картинок…» for a page whose folder holds none, and for a text with no page: the
    // folder chosen is read at once, and again for that page's folder the next time.
    void aChosenFolderIsRemembered_data()
    {
        QTest::addColumn<bool>("page");
        QTest::newRow("a page without pictures") << true;
        QTest::newRow("a text with no page") << false;
    }
    void aChosenFolderIsRemembered()
    {
        QFETCH(bool, page);
        QString path;
        if (page) {
            path = openPage(QStringLiteral("empty"));
            QCOMPARE(statusText(QStringLiteral("PicturesStatus")),
                     QStringLiteral("Картинки: empty, 0"));
            QVERIFY(statusTip(QStringLiteral("PicturesStatus"))
                        .startsWith(QStringLiteral("Картинки: в папке empty нет ни одной\n")));
        } else {
            m_map->setGrid(smallField());
            QCOMPARE(statusText(QStringLiteral("PicturesStatus")), QString());
        }
        QVERIFY(!showAction()->isEnabled());
        QVERIFY(!showAction()->isChecked());
        QCOMPARE(m_map->shownColour(1, 1), colourOfCode(1));

        const QString chosen = m_folder.filePath(QStringLiteral("igra"));
        DialogAnswers& answers = m_map->editor().answers();
        answers.setNextFolder(chosen);
        m_map->window().findChild<QAction*>(QStringLiteral("PictureFolder"))->trigger();
        QCOMPARE(answers.texts(DialogAnswers::Asked::Kind::Folder),
                 QStringList{page ? m_folder.filePath(QStringLiteral("empty")) : QDir::homePath()});
        QVERIFY(showAction()->isChecked());
        QCOMPARE(m_map->shownColour(1, 1), kRed);

        PagePictures later([] { return nullptr; }, nullptr);
        later.setPagePath(path);
        QCOMPARE(later.loaded().folder, chosen);
        QCOMPARE(later.loaded().pictures.count(), 3);
    }

    void ctrlOneGivesTheGamesCellSize()
    {
        m_map->setGrid(smallField());
        m_map->view().fitToWindow();
        const int fitting = m_map->view().cellSize();
        QVERIFY(fitting != 17);
        m_map->view().setFocus();
        m_map->key(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(m_map->view().cellSize(), 17);
        m_map->key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(m_map->view().cellSize(), fitting);
    }

    // «Сохранить картинку…» draws what the map shows: the pictures, or with G off the colours.
    void theSavedPictureIsTheMaps_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("pictures shown") << true;
        QTest::newRow("pictures turned off") << false;
    }
    void theSavedPictureIsTheMaps()
    {
        QFETCH(bool, shown);
        openPage(QStringLiteral("igra"));
        pictures().setShown(shown);
        m_map->view().zoomToGameCells();
        const QString out = m_folder.filePath(QStringLiteral("map.png"));
        m_map->editor().answers().setNextFileName(out);
        m_map->window().findChild<QAction*>(QStringLiteral("SavePicture"))->trigger();
        QCOMPARE(m_map->editor().messages().size(), std::size_t{0});
        const QImage saved(out, "PNG");
        GridDocument& document = GridDocument::of(m_map->editor().memo().document());
        const QImage expected = level_picture::of(document.grid(), document.text(), 17,
                                                  shown ? &pictures().loaded().pictures : nullptr);
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), expected);
        QCOMPARE(saved.pixel(17 + 8, 17 + 8) | 0xFF000000, shown ? kRed : colourOfCode(1));
    }

private:
    [[nodiscard]] QString igra(const QString& name) const
    {
        return m_folder.filePath(QStringLiteral("igra/") + name);
    }
    [[nodiscard]] PagePictures& pictures() { return m_map->window().pictures(); }
    [[nodiscard]] QAction* showAction()
    {
        return m_map->window().findChild<QAction*>(QStringLiteral("GamePictures"));
    }
    [[nodiscard]] QString statusTip(const QString& name)
    {
        return m_map->window().findChild<QLabel*>(name)->toolTip();
    }
    [[nodiscard]] QString statusText(const QString& name)
    {
        auto* label = m_map->window().findChild<QLabel*>(name);
        return label != nullptr && label->isVisibleTo(&m_map->window()) ? label->text() : QString();
    }

    // Opens smallField()'s page in folder; the map shows it at 12 pixels a cell.
    QString openPage(const QString& folder)
    {
        const QString path = m_folder.filePath(folder + QStringLiteral("/game1.htm"));
        if (!picture_kit::writeBytes(path, pageOfSmallField()) ||
            !m_map->editor().form().pageActions().open(path)) {
            qFatal("The page did not open");
        }
        m_map->view().zoomTo(12, QPoint(0, 0));
        return path;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<MapFixture> m_map;
};

QTEST_MAIN(TestMapPictures)
#include "map_pictures_test.moc"
