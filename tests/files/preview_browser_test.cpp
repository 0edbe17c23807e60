// The preview F5 writes, opened by a real browser: headless Chromium loads the copy and runs
// the page's own script, which reads the joined level, the sizes and a Russian word and
// writes them into the page beside the width of a picture named relative to the page's
// folder; the page the browser ends with is compared with what the game must see.
#include "files/page_preview.h"
#include "level/commands/join.h"
#include "level/commands/split.h"
#include "page/page_codec.h"
#include "testkit/level_texts.h"
#include "tests/files/headless_chromium.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

constexpr int kBrowserMilliseconds = 60'000;
constexpr int kPictureWidth = 17;
constexpr int kPictureHeight = 5;
// A folder name with a blank and Cyrillic, which the <base> must carry percent-encoded.
const QString kGameFolder = QStringLiteral("Кримбы игра");

// A picture of width x height in one colour, as GIF bytes. The image data starts its code
// table anew every two pixels, so that every code keeps the three bits of the first ones.
QByteArray gifPicture(int width, int height)
{
    QByteArray gif("GIF89a");
    const auto put16 = [&gif](int value) {
        gif.append(static_cast<char>(value & 0xFF));
        gif.append(static_cast<char>(value >> 8));
    };
    put16(width);
    put16(height);
    gif.append("\x80\x00\x00", 3);             // a colour table of two colours follows
    gif.append("\x00\x00\x00\xFF\xFF\xFF", 6); // black, white
    gif.append(',');                           // the image, over the whole picture
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    gif.append('\0');
    gif.append('\x02'); // codes 0..3 are colours, 4 starts the table anew, 5 ends the data
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    constexpr int kCodeBits = 3;
    QByteArray data;
    quint32 bits = 0;
    int bitCount = 0;
    const auto putCode = [&](int code) {
        bits |= static_cast<quint32>(code) << bitCount;
        for (bitCount += kCodeBits; bitCount >= 8; bitCount -= 8, bits >>= 8) {
            data.append(static_cast<char>(bits & 0xFF));
        }
    };
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (pixel % 2 == 0) {
            putCode(kClear);
        }
        putCode(1);
    }
    putCode(kEnd);
    if (bitCount > 0) {
        data.append(static_cast<char>(bits & 0xFF));
    }
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(static_cast<char>(block.size()));
        gif.append(block);
    }
    gif.append('\0');
    gif.append(';');
    return gif;
}

// The game's page, cut down to what the browser is asked: its level (written as
// "urr=array (...)" in the game's old script, which `array` stands for here), its sizes,
// a Russian word and a picture, each written into the page once it has loaded. UTF-8 with
// LF breaks, as the editor holds a page's text.
std::string gamePage(std::string_view charsetMeta, std::string_view level, int width, int height)
{
    std::string page = "<html>\n<head>\n";
    page += charsetMeta;
    page += "<title>Кримбы</title>\n<script>\n"
            "function array() { return Array.prototype.slice.call(arguments); }\n"
            "var poleLen=" +
            std::to_string(width) + "; var poleVs = " + std::to_string(height) + ";\n";
    page += level;
    page += ";\nvar word = \"Кримбы\";\n"
            "window.onload = function () {\n"
            "  document.getElementById(\"out\").textContent = \"entries=\" + urr.length +\n"
            "    \" poleLen=\" + poleLen + \" poleVs=\" + poleVs + \" word=\" + word +\n"
            "    \" picture=\" + document.getElementById(\"pic\").naturalWidth;\n"
            "  document.getElementById(\"cells\").textContent = urr.join(\",\");\n"
            "};\n"
            "</script>\n</head>\n<body>\n<img id=\"pic\" src=\"1.gif\">\n"
            "<p id=\"out\"></p>\n<p id=\"cells\"></p>\n</body>\n</html>\n";
    return page;
}

// The text area's raw text of a text with LF breaks: one U+2029 a break.
QString rawText(const std::string& text)
{
    return QString::fromStdString(text).replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct BrowserRun {
    bool finished = false;
    int exitCode = -1;
    QString dom;
    QString errors;
};

// The page at url as Chromium has it once its scripts have run, or unfinished after
// kBrowserMilliseconds: the browser and its helper processes are then killed.
BrowserRun dumpDom(const QUrl& url, const QString& profile)
{
    QProcess browser;
    headless_chromium::prepare(browser, profile,
                               {QStringLiteral("--virtual-time-budget=5000"),
                                QStringLiteral("--dump-dom"), url.toString(QUrl::FullyEncoded)});
    browser.start();
    BrowserRun run;
    if (!browser.waitForFinished(kBrowserMilliseconds)) {
        headless_chromium::killAll(browser);
        run.errors = browser.errorString() + QLatin1Char('\n') +
                     QString::fromUtf8(browser.readAllStandardError());
        return run;
    }
    run.finished = true;
    run.exitCode = browser.exitStatus() == QProcess::NormalExit ? browser.exitCode() : -1;
    run.dom = QString::fromUtf8(browser.readAllStandardOutput());
    run.errors = QString::fromUtf8(browser.readAllStandardError());
    return run;
}

// The text of the element <p id="name"> of a dumped page; a null string where there is none.
QString paragraph(const QString& dom, const QString& name)
{
    const QRegularExpression element(QStringLiteral("<p id=\"%1\">([^<]*)</p>").arg(name));
    return element.match(dom).captured(1);
}

// The page file as the game has it, in format.
bool writeGamePage(const QString& path, const page::PageFormat& format, std::string_view text)
{
    const auto bytes = page::writePage(text, format);
    const auto* written = std::get_if<std::string>(&bytes);
    return written != nullptr && writeFile(path, QByteArray::fromStdString(*written));
}

// The previews in the editor's folder whose <base> names folderUrl.
QStringList previewsNaming(const QByteArray& folderUrl)
{
    QStringList found;
    QDirIterator previews(page_preview::folder(), {QStringLiteral("preview-*.htm")}, QDir::Files);
    while (previews.hasNext()) {
        const QString path = previews.next();
        if (contents(path).contains(folderUrl)) {
            found.append(path);
        }
    }
    return found;
}

} // namespace

class PreviewBrowserTest : public QObject {
    Q_OBJECT

private:
    QString m_chromium;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder; // the game's folder, holding its page and its picture
    QString m_page;

private slots:
    void initTestCase() { m_chromium = headless_chromium::program(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->filePath(kGameFolder);
        QVERIFY(QDir().mkpath(m_folder));
        m_page = QDir(m_folder).filePath(QStringLiteral("game1.htm"));
        const QString picture = QDir(m_folder).filePath(QStringLiteral("1.gif"));
        QVERIFY(writeFile(picture, gifPicture(kPictureWidth, kPictureHeight)));
        // The picture is one Qt reads too: a width of 0 in the browser is then its fault.
        QImageReader reader(picture);
        QCOMPARE(reader.read().size(), QSize(kPictureWidth, kPictureHeight));
    }
    void cleanup() { m_dir.reset(); }

    void browserRunsThePreview_data()
    {
        QTest::addColumn<page::PageFormat>("format");
        QTest::addColumn<QString>("charsetMeta");
        QTest::addColumn<bool>("split"); // the text area holds the level as «Разбить» left it
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        const QString windows1251 = QStringLiteral(
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\n");
        const page::PageFormat crLf1251{page::Encoding::Windows1251, false, page::LineBreak::CrLf};
        // No <meta> names the charset. Chromium reads a local file without one as UTF-8 even
        // where the byte order mark is missing: the copy's bytes show that it is kept.
        const page::PageFormat utf8Bom{page::Encoding::Utf8, true, page::LineBreak::Lf};
        QTest::newRow("Windows-1251 CR LF, grid") << crLf1251 << windows1251 << true << 60 << 34;
        QTest::newRow("UTF-8 byte order mark LF, grid") << utf8Bom << QString() << true << 45 << 20;
        QTest::newRow("Windows-1251 CR LF, array") << crLf1251 << windows1251 << false << 30 << 16;
    }
    void browserRunsThePreview()
    {
        QFETCH(page::PageFormat, format);
        QFETCH(QString, charsetMeta);
        QFETCH(bool, split);
        QFETCH(int, width);
        QFETCH(int, height);
        if (m_chromium.isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true")) {
                QFAIL("chromium is not installed: bash scripts/install-deps.sh installs it");
            }
            QSKIP("chromium is not installed (bash scripts/install-deps.sh installs it)");
        }
        const std::vector<int> codes = testkit::fieldCodes(width, height);
        QVERIFY(writeGamePage(
            m_page, format,
            gamePage(charsetMeta.toStdString(), testkit::arrayForm(codes), width, height)));

        // The page as the editor opens it, then as the designer has it before F5.
        const auto opened = page::readPage(contents(m_page).toStdString());
        QVERIFY(std::holds_alternative<page::OpenedPage>(opened));
        const page::OpenedPage& page = std::get<page::OpenedPage>(opened);
        QCOMPARE(page.format, format);
        std::string text = page.text;
        if (split) {
            level::Outcome grid = level::splitLevel(text, width, height);
            QVERIFY(grid.isChanged());
            text = std::move(grid.text());
            QVERIFY(text.find("urr=array") == std::string::npos);
        }
        const auto written = page_preview::write({.rawText = rawText(text),
                                                  .pagePath = m_page,
                                                  .format = page.format,
                                                  .width = width,
                                                  .height = height});
        QVERIFY(std::holds_alternative<QString>(written));
        const QString preview = std::get<QString>(written);
        const auto removePreview = qScopeGuard([&preview] { QFile::remove(preview); });
        const QByteArray copy = contents(preview);
        QCOMPARE(copy.startsWith("\xEF\xBB\xBF"), format.byteOrderMark);
        QCOMPARE(copy.contains("\r\n"), format.lineBreak == page::LineBreak::CrLf);

        QTemporaryDir profile;
        QVERIFY(profile.isValid());
        QElapsedTimer clock;
        clock.start();
        const BrowserRun run = dumpDom(QUrl::fromLocalFile(preview), profile.path());
        const qint64 took = clock.elapsed();
        if (!run.finished || run.exitCode != 0 || run.dom.isEmpty()) {
            qWarning().noquote() << run.errors;
        }
        QVERIFY2(run.finished,
                 qPrintable(QStringLiteral("chromium did not finish within %1 s and was killed")
                                .arg(kBrowserMilliseconds / 1000)));
        QCOMPARE(run.exitCode, 0);

        const QString out = paragraph(run.dom, QStringLiteral("out"));
        const QString cells = paragraph(run.dom, QStringLiteral("cells"));
        qInfo().noquote() << "chromium took" << took << "ms; the dumped page:";
        for (const QString& line : run.dom.split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String("<base")) || line.contains(QLatin1String("<img")) ||
                line.contains(QLatin1String("id=\"out\""))) {
                qInfo().noquote() << "  " << line;
            }
        }
        qInfo().noquote() << "   <p id=\"cells\">" << cells.left(30) << "…" << cells.right(12)
                          << "</p>";

        QCOMPARE(out, QStringLiteral("entries=%1 poleLen=%2 poleVs=%3 word=Кримбы picture=%4")
                          .arg(width * height + 1)
                          .arg(width)
                          .arg(height)
                          .arg(kPictureWidth));
        QStringList expectedCells;
        for (const int code : codes) {
            expectedCells.append(QString::number(code));
        }
        expectedCells.append(QStringLiteral("999"));
        QCOMPARE(cells, expectedCells.join(QLatin1Char(',')));
    }

    void refusedLevelMakesNoPreview()
    {
        constexpr int kWidth = 30;
        constexpr int kHeight = 16;
        const std::vector<int> codes = testkit::fieldCodes(kWidth, kHeight);
        level::Outcome grid = level::splitLevel(
            gamePage({}, testkit::arrayForm(codes), kWidth, kHeight), kWidth, kHeight);
        QVERIFY(grid.isChanged());
        const auto previewOf = [this](const std::string& text) {
            return page_preview::write({.rawText = rawText(text),
                                        .pagePath = m_page,
                                        .format = {},
                                        .width = kWidth,
                                        .height = kHeight});
        };
        // A copy of this page is found in the editor's folder by the <base> it holds.
        const QByteArray folderUrl = QUrl::fromLocalFile(m_folder).toEncoded();
        const auto whole = previewOf(grid.text());
        QVERIFY(std::holds_alternative<QString>(whole));
        QCOMPARE(previewsNaming(folderUrl), QStringList{std::get<QString>(whole)});
        QVERIFY(QFile::remove(std::get<QString>(whole)));

        // The first grid line loses its second cell: the join refuses the row.
        std::string text = std::move(grid.text());
        const std::size_t firstRow = text.find("\n02,");
        QVERIFY(firstRow != std::string::npos);
        text.erase(firstRow + 4, 3);
        const level::Outcome join = level::joinLevel(text, kWidth, kHeight);
        QVERIFY(!join.isChanged());
        const auto refused = previewOf(text);
        QVERIFY(std::holds_alternative<level::Message>(refused));
        QCOMPARE(std::get<level::Message>(refused), join.message());
        QCOMPARE(previewsNaming(folderUrl), QStringList());
    }
};

QTEST_MAIN(PreviewBrowserTest)
#include "preview_browser_test.moc"
