// The game's pictures read from a folder: the first readable of N.gif, N.png and N.jpg for
// each code, and nothing a folder holds may hang, crash or spoil the other pictures.
#include "picture/picture_folder.h"
#include "tests/picture/picture_kit.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/stat.h>

using picture_kit::writeBytes;
using picture_kit::writeSolid;

// Makes a hostile file at the path it is given.
using MakeFile = std::function<bool(const QString&)>;
// These declarations let MakeFile and PictureSkip serve as QTest data columns read back with
// QFETCH.
Q_DECLARE_METATYPE(MakeFile)
Q_DECLARE_METATYPE(PictureSkip)

namespace {

// Samples the pixel at (width / 2, height / 2), well inside the picture.
QRgb centreOf(const QImage& image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

// A folder of pictures of its own, named igra as the game's is.
struct Folder {
    // Declared before path, so it is built first; path is made from it in the constructor's
    // initialiser list.
    QTemporaryDir root;
    QString path;

    // The igra folder is created inside the temporary root, and both are removed when the Folder
    // is destroyed.
    Folder() : path(root.filePath(QStringLiteral("igra"))) { QDir().mkpath(path); }
    // Only joins the name onto the folder's path; the file need not exist.
    [[nodiscard]] QString file(const QString& name) const { return QDir(path).filePath(name); }
};

} // namespace

class TestPictureFolder : public QObject {
    Q_OBJECT

private slots:
    // Codes 1, 2, 3, 4 and 49 are expected, five in all.
    void readsTheFirstReadablePictureOfEachCode()
    {
        const Folder folder;
        QVERIFY(writeSolid(folder.file(QStringLiteral("1.png")), Qt::red));
        QVERIFY(writeSolid(folder.file(QStringLiteral("2.jpg")), Qt::white));
        // 3.gif has a GIF signature but no image, so it is skipped as unreadable and 3.png is used
        // for code 3 instead.
        QVERIFY(writeBytes(folder.file(QStringLiteral("3.gif")), "GIF89a broken"));
        QVERIFY(writeSolid(folder.file(QStringLiteral("3.png")), Qt::green));
        // A readable .gif is tried before .png, so 4.png is never used; the 17 by 17 size proves
        // the GIF won.
        QVERIFY(writeBytes(folder.file(QStringLiteral("4.gif")), picture_kit::solidGif(Qt::red)));
        QVERIFY(writeSolid(folder.file(QStringLiteral("4.png")), Qt::blue));
        QVERIFY(writeBytes(folder.file(QStringLiteral("49.gif")), picture_kit::twoFrameGif()));
        // Not the names of a code: leading zeros, above 99, another extension.
        QVERIFY(writeSolid(folder.file(QStringLiteral("07.png")), Qt::red));
        // 07.png, 100.png and 8.bmp are neither loaded nor counted as skipped, since only 3.gif is
        // reported.
        QVERIFY(writeSolid(folder.file(QStringLiteral("100.png")), Qt::red));
        QVERIFY(writeSolid(folder.file(QStringLiteral("8.bmp")), Qt::red));

        const LoadedPictures loaded = loadGamePictures(folder.path);
        QVERIFY(loaded.folderProblem.isEmpty());
        const GamePictures& pictures = loaded.pictures;
        QCOMPARE(pictures.count(), 5);
        QCOMPARE(centreOf(pictures.of(1)), qRgb(255, 0, 0));
        // JPEG is lossy, so only the grey level is compared, not the exact colour.
        QCOMPARE(qGray(centreOf(pictures.of(2))), 255); // a JPEG: near white
        QCOMPARE(centreOf(pictures.of(3)), qRgb(0, 255, 0));
        QCOMPARE(pictures.of(4).size(), QSize(17, 17));
        QCOMPARE(centreOf(pictures.of(4)), qRgb(255, 0, 0));
        QVERIFY(!pictures.has(7));
        QVERIFY(!pictures.has(8));
        QCOMPARE(loaded.skipped, 1);
        QCOMPARE(loaded.firstSkipped->fileName, QStringLiteral("3.gif"));
        QCOMPARE(loaded.firstSkipped->reason, PictureSkip::Unreadable);
    }

    void anAnimatedGifShowsItsFirstFrame()
    {
        const Folder folder;
        const QString gif = folder.file(QStringLiteral("49.gif"));
        QVERIFY(writeBytes(gif, picture_kit::twoFrameGif()));
        QImageReader frames(gif);
        // Confirms first that the test GIF really holds two frames and that its second is blue. A
        // red result from the loader then shows it took the first frame.
        QCOMPARE(frames.imageCount(), 2); // the test's own GIF is what it says
        frames.read();
        QCOMPARE(frames.read().pixel(0, 0), qRgb(0, 0, 255));

        const LoadedPictures loaded = loadGamePictures(folder.path);
        QCOMPARE(loaded.pictures.of(49).pixel(0, 0), qRgb(255, 0, 0));
    }

    // A 1024 by 512 picture must come back no larger than 128 by 128 with its 2:1 shape kept, for
    // example 128 by 64.
    void aLargePictureIsKeptReduced()
    {
        const Folder folder;
        QVERIFY(writeSolid(folder.file(QStringLiteral("1.png")), Qt::red, 1024, 512));
        const QImage picture = loadGamePictures(folder.path).pictures.of(1);
        QVERIFY(picture.width() <= 128 && picture.height() <= 128);
        QCOMPARE(picture.width(), 2 * picture.height());
    }

    // Each row gives a name for code 5, a function that makes that file, and the reason the loader
    // must report for skipping it.
    void aHostileFileIsSkippedAndNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<MakeFile>("make");
        QTest::addColumn<PictureSkip>("reason");

        using Make = MakeFile;
        const auto fifo = [](const QString& path) {
            // mkfifo makes a named pipe readable and writable by its owner; the lambda reports
            // whether that succeeded.
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        };
        QTest::newRow("a folder") << QStringLiteral("5.gif")
                                  << Make([](const QString& p) { return QDir().mkdir(p); })
                                  << PictureSkip::NotAFile;
        QTest::newRow("a pipe") << QStringLiteral("5.png") << Make(fifo) << PictureSkip::NotAFile;
        // Makes 5.jpg.fifo as a pipe and 5.jpg as a link to it. The link's target decides, so the
        // file counts as not a file. The .fifo name itself is no code name.
        QTest::newRow("a link to a pipe")
            << QStringLiteral("5.jpg") << Make([fifo](const QString& p) {
                   return fifo(p + QStringLiteral(".fifo")) &&
                          QFile::link(p + QStringLiteral(".fifo"), p);
               })
            << PictureSkip::NotAFile;
        // /dev/zero is a device that would never run out of bytes to read.
        QTest::newRow("a link to a device")
            << QStringLiteral("5.gif")
            << Make([](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); })
            << PictureSkip::NotAFile;
        QTest::newRow("no picture") << QStringLiteral("5.gif") << Make([](const QString& p) {
            return writeBytes(p, "<html>not found</html>");
        }) << PictureSkip::Unreadable;
        // Encodes a 40 by 40 PNG in memory, then writes only its first half, so the header is
        // valid but the data is cut short.
        QTest::newRow("a cut PNG") << QStringLiteral("5.png") << Make([](const QString& p) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture_kit::solid(Qt::red, 40, 40).save(&buffer, "PNG");
            return writeBytes(p, png.left(png.size() / 2));
        }) << PictureSkip::Unreadable;
        // 1025 is one pixel over the limit; the other side is 1, so only the bound on one side is
        // at stake.
        QTest::newRow("wider than 1024") << QStringLiteral("5.png") << Make([](const QString& p) {
            return writeSolid(p, Qt::red, 1025, 1);
        }) << PictureSkip::TooLarge;
        // PNG bytes under a .gif name are still decoded, so this row tests the height limit rather
        // than the format.
        QTest::newRow("higher than 1024") << QStringLiteral("5.gif") << Make([](const QString& p) {
            return writeSolid(p, Qt::red, 1, 1025);
        }) << PictureSkip::TooLarge;
        // The content is no picture, yet the reason expected is TooManyBytes, so the byte limit is
        // reported ahead of decoding.
        QTest::newRow("more than 4 MB") << QStringLiteral("5.png") << Make([](const QString& p) {
            return writeBytes(p, QByteArray(4 * 1024 * 1024 + 1, 'x'));
        }) << PictureSkip::TooManyBytes;
    }

    // Each in a folder beside a good picture, which it must not spoil. A pipe that were
    // opened for reading would hang the test.
    void aHostileFileIsSkippedAndNamed()
    {
        QFETCH(QString, name);
        QFETCH(MakeFile, make);
        QFETCH(PictureSkip, reason);
        const Folder folder;
        QVERIFY(writeBytes(folder.file(QStringLiteral("1.gif")), picture_kit::solidGif(Qt::red)));
        QVERIFY(make(folder.file(name)));
        // A link to nothing is no picture and nothing to say.
        QVERIFY(
            QFile::link(folder.file(QStringLiteral("gone")), folder.file(QStringLiteral("6.gif"))));

        const LoadedPictures loaded = loadGamePictures(folder.path);
        QVERIFY(loaded.pictures.has(1));
        QVERIFY(!loaded.pictures.has(5));
        QCOMPARE(loaded.pictures.count(), 1);
        QCOMPARE(loaded.skipped, 1);
        QCOMPARE(loaded.firstSkipped->fileName, name);
        QCOMPARE(loaded.firstSkipped->reason, reason);
    }

    void theStatusLineSaysWhatWasFound()
    {
        const Folder folder;
        QCOMPARE(picturesFoundText(loadGamePictures(folder.path)),
                 QStringLiteral("Картинки: в папке igra нет ни одной"));
        // When nothing was skipped, the skipped line is an empty string.
        QVERIFY(picturesSkippedText(loadGamePictures(folder.path)).isEmpty());

        QVERIFY(writeSolid(folder.file(QStringLiteral("1.gif")), Qt::red));
        QVERIFY(writeSolid(folder.file(QStringLiteral("30.png")), Qt::red));
        QVERIFY(QDir().mkdir(folder.file(QStringLiteral("5.gif"))));
        // Code 5 has two bad files, 5.gif a folder and 5.png text. Both are counted, so every
        // candidate name is tried once the first fails.
        QVERIFY(writeBytes(folder.file(QStringLiteral("5.png")), "text"));
        QVERIFY(writeSolid(folder.file(QStringLiteral("6.png")), Qt::red, 2000, 2));
        LoadedPictures loaded = loadGamePictures(folder.path);
        // 1.gif and 30.png count as two codes. 5.gif, 5.png and the 2000-pixel-wide 6.png make
        // three skipped files: the first is named, and the other two are counted.
        QCOMPARE(picturesFoundText(loaded), QStringLiteral("Картинки: 2 кода из папки igra"));
        QCOMPARE(picturesSkippedText(loaded),
                 QStringLiteral("Картинка 5.gif пропущена: это не файл (и ещё 2 файла)."));

        // The result is edited by hand to check each reason's wording. With skipped at one the
        // message has no count of other files.
        loaded.firstSkipped = SkippedPicture{QStringLiteral("6.png"), PictureSkip::TooLarge};
        loaded.skipped = 1;
        QCOMPARE(picturesSkippedText(loaded),
                 QStringLiteral("Картинка 6.png пропущена: картинка больше 1024 × 1024 пикселей."));
        loaded.firstSkipped->reason = PictureSkip::TooManyBytes;
        QCOMPARE(picturesSkippedText(loaded),
                 QStringLiteral("Картинка 6.png пропущена: файл больше 4 МБ."));
        loaded.firstSkipped->reason = PictureSkip::Unreadable;
        QCOMPARE(picturesSkippedText(loaded),
                 QStringLiteral("Картинка 6.png пропущена: это не картинка или она испорчена."));
    }

    void aFolderThatCannotBeReadSaysWhy()
    {
        const Folder folder;
        const QString missing = folder.file(QStringLiteral("нет"));
        // A folder that does not exist and a plain file given as the folder each give their own
        // message with the path.
        QCOMPARE(loadGamePictures(missing).folderProblem,
                 QStringLiteral("Папки картинок нет: %1").arg(missing));
        const QString file = folder.file(QStringLiteral("1.gif"));
        QVERIFY(writeSolid(file, Qt::red));
        const LoadedPictures notAFolder = loadGamePictures(file);
        QCOMPARE(notAFolder.folderProblem, QStringLiteral("Это не папка: %1").arg(file));
        QVERIFY(notAFolder.pictures.empty());
    }
};

QTEST_GUILESS_MAIN(TestPictureFolder)
#include "picture_folder_test.moc"
