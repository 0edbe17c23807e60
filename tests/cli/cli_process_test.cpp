// The real program run from a terminal with no display: --check prints its findings as
// compilers do and answers with its exit status (of a folder's pages too), --export-png writes
// the map's picture, --levels lists a folder's levels, --scatter lays codes into a file.
#include "level/cells/cell_kind.h"
#include "level/check/check_messages.h"
#include "level/field/scatter.h"
#include "level/page_level/bug_setting_texts.h"
#include "page/field_sizes.h"
#include "page/page_messages.h"
#include "picture/cell_image.h"
#include "testkit/level_texts.h"
#include "testkit/utf16_text.h"
#include "tests/picture/picture_kit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <span>
#include <string>
#include <vector>

namespace {

// Runs the built editor as a child process in a temporary folder with every display variable
// removed, and checks its exit status, its standard output and the beginnings of its standard
// error lines for each command-line mode: --check, --levels, --diff (also run by git difftool),
// --export-png, --scatter and the help. initTestCase writes every fixture page, picture folder and
// FIFO once into m_folder, and the data-driven slots then only name those files; the scatter tests
// rewrite their own files for each row. Expected messages are built from the same message
// functions the program uses, so this file fixes only prefixes, positions and order. Most fixtures
// are kWidth by kHeight, 2040 cells.
constexpr int kWidth = 60;
constexpr int kHeight = 34;

// What one run of the program left behind; status stays -1 when editor saw no normal exit in time,
// so any expected status then fails.
struct Run {
    int status = -1;
    QStringList out; // standard output's lines
    // Standard error's lines; the tests compare only their beginnings.
    QStringList errors;
};

// Splits at LF and drops the empty piece a final newline leaves: "a\nb\n" gives two lines, and
// empty output gives an empty list, so a silent stream compares equal to QStringList{}.
QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.pop_back();
    }
    return lines;
}

using picture_kit::solid;

// Reads a message from the level code as UTF-8, so it can be compared with the program's output.
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// A page as the game has it: the sizes, the level in array form, in Windows-1251 with CR LF;
// before and after: whole lines around the level's.
std::string pageOf(const std::string& array, int width, int height, const std::string& before = {},
                   const std::string& after = {})
{
    return "<html><script>\r\nvar poleLen=" + std::to_string(width) +
           ";\r\nvar poleVs=" + std::to_string(height) + ";\r\n" + before + array + ";\r\n" +
           after + "</script></html>\r\n";
}

std::string pageOf(const std::vector<int>& codes, int width, int height)
{
    return pageOf(testkit::arrayForm(codes), width, height);
}

// A field the level check finds nothing in: walls around, the big bug with room, five
// burrows, a water and a bush.
std::vector<int> soundCodes(int width, int height)
{
    // Starts from testkit's blank field and sets only the cells below; the width must be at least
    // 8 and the height at least 7 to keep them in range, and both 60 x 34 and 12 x 10 meet that.
    std::vector<int> codes = testkit::blankCodes(width, height);
    // Row-major index: row 2, column 2 on a 60-wide field is 122.
    const auto at = [width](int row, int column) {
        return static_cast<std::size_t>(row * width + column);
    };
    codes[at(2, 2)] = 49;
    // The five cells on the second row from the bottom, columns 2 to 6.
    for (int column = 2; column < 7; ++column) {
        codes[at(height - 2, column)] = 30;
    }
    codes[at(5, 6)] = 20;
    codes[at(6, 7)] = 24;
    return codes;
}

// The first cell of codes whose code is of kind, as (row, column) from 0.
QPoint firstOf(const std::vector<int>& codes, int width, level::CellKind kind)
{
    // Scans in row-major order, so the earliest row wins, then the earliest column in it.
    for (std::size_t index = 0; index < codes.size(); ++index) {
        if (level::classifyCellCode(codes[index]).kind == kind) {
            // x holds the column and y the row, so the point multiplied by a cell size gives the
            // cell's top-left pixel; index 125 on a 60-wide field gives x 5, y 2.
            return {static_cast<int>(index) % width, static_cast<int>(index) / width};
        }
    }
    // No cell of that kind; callers check for a negative x before using the point.
    return {-1, -1};
}

// What the map's «Рассыпать…» lays for requests and seed on a level of codes: the codes with
// the layout laid, and its lines.
struct Laid {
    // The codes with every placed cell written over them.
    std::vector<int> codes;
    // The seed line followed by the scatter report, in the order the program prints them.
    QStringList lines;
};

Laid laid(std::vector<int> codes, int width, const std::vector<level::ScatterRequest>& requests,
          std::uint64_t seed)
{
    // Scatters on the grid text of codes just as the map does, so the expected bytes and lines
    // follow the library's own result for the same seed rather than numbers fixed here.
    const std::u16string grid = testkit::utf16(testkit::gridForm(codes, width));
    const level::ScatterLayout layout =
        level::scatter(level::locateGrid(grid), grid, std::nullopt, requests, seed);
    // Each placed cell overwrites its row-major position in the by-value copy, leaving the
    // caller's codes untouched.
    for (const level::PlacedCode& cell : layout.cells) {
        codes[cell.position.row * static_cast<std::size_t>(width) + cell.position.column] =
            cell.code;
    }
    // The seed is formatted as a 64-bit number, so the largest one prints in full as
    // 18446744073709551615, matching what the grid row passes on the command line.
    QStringList lines{QStringLiteral("Зерно: %1").arg(seed)};
    for (const std::string& line : level::scatterReport(requests, layout)) {
        lines << QString::fromStdString(line);
    }
    return {std::move(codes), lines};
}

// Keeps every byte of text as it is, Windows-1251 ones included, for byte-for-byte file
// comparisons.
QByteArray bytesOf(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

// A Qt Test object whose slots each run the program; each X_data slot fills the rows that the slot
// X of the same name then fetches.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test. Every file is written relative to m_folder, which is also the
    // program's working directory, so the arguments below name files by relative path.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        write(QStringLiteral("sound.htm"), pageOf(m_sound, kWidth, kHeight));
        // A field holding only two stray codes: it lacks every cell soundCodes adds, and
        // brokenLinesOf spells out what --check prints for it.
        std::vector<int> broken = testkit::blankCodes(kWidth, kHeight);
        broken[4 * kWidth + 5] = 77;
        broken[6 * kWidth + 7] = 37;
        write(QStringLiteral("broken.htm"), pageOf(broken, kWidth, kHeight));
        // Text with no level in it, used for the no-level rows of every mode.
        write(QStringLiteral("notes.txt"), "Просто текст, без уровня.\n");
        // A 12 x 10 grid after a heading line, with LF breaks; it carries no poleLen, so --check
        // must be told its size with --size.
        write(QStringLiteral("grid.txt"),
              "Уровень 2:\n" + testkit::gridForm(soundCodes(12, 10), 12, "\n") + "\n");
        // Only the array, 120 codes with no size anywhere, so it cannot be split into rows without
        // --size.
        write(QStringLiteral("array.txt"), testkit::arrayForm(soundCodes(12, 10)));
        // Old levels kept in comments above and below the level the game reads.
        write(QStringLiteral("comments.htm"),
              pageOf(testkit::arrayForm(m_sound), kWidth, kHeight,
                     "// old: urr=array (2,1,1,4,999);\r\n", "/* urr=array (2,1,4,999); */\r\n"));
        // An old level between "<!--" and "-->" inside the script: the game runs it too.
        std::vector<int> old = m_sound;
        old[at(5, 6)] = 1;
        write(QStringLiteral("levels.htm"),
              pageOf(testkit::arrayForm(m_sound), kWidth, kHeight,
                     "<!--\r\n" + testkit::arrayForm(old) + ";\r\n-->\r\n"));
        std::vector<int> shortCodes = m_sound;
        // Drops the cell at index 190, so the array holds 2039 codes, one short of 60 x 34.
        shortCodes.erase(shortCodes.begin() + 3 * kWidth + 10);
        write(QStringLiteral("short.htm"), pageOf(shortCodes, kWidth, kHeight));
        std::vector<std::string> letter = testkit::cellsOf(m_sound);
        // Row 2, column 4 counting from 0, so the error is reported at 3:5.
        letter[2 * kWidth + 4] = "1x";
        write(QStringLiteral("letter.htm"),
              pageOf(testkit::arrayForm(std::span<const std::string>(letter)), kWidth, kHeight));
        // A 500-wide page whose array really is 500 x 34: the width is outside the settings' range
        // but the cell count matches, so it gives only a warning.
        write(QStringLiteral("wide.htm"), pageOf(soundCodes(500, kHeight), 500, kHeight));
        // poleLen 500 over a 60 x 34 array gives the warning plus a cell-count error, 2040 codes
        // where 500 x 34 are expected.
        write(QStringLiteral("typo.htm"), pageOf(m_sound, 500, kHeight));
        std::vector<int> bugs = m_sound;
        // A second code beside the one soundCodes put at (2, 2); the warning points at this one,
        // at 11:21.
        bugs[10 * kWidth + 20] = 69;
        write(QStringLiteral("bugs.htm"), pageOf(bugs, kWidth, kHeight));
        // The game's folder: the page beside its pictures, free space red and walls green,
        // and a broken 5.gif; another folder whose free space is blue.
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("igra")));
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("other")));
        // A sound page inside igra, so the pictures beside the file are the ones in igra.
        write(QStringLiteral("igra/game1.htm"), pageOf(m_sound, kWidth, kHeight));
        QVERIFY(solid(Qt::red).save(m_folder.filePath(QStringLiteral("igra/1.png")), "PNG"));
        QVERIFY(solid(Qt::green).save(m_folder.filePath(QStringLiteral("igra/2.png")), "PNG"));
        // Not valid GIF data, so loading it fails and that picture is skipped with a warning.
        write(QStringLiteral("igra/5.gif"), "GIF89a, broken");
        // PNG data under a .gif name; the blue free space expected from --pictures other depends
        // on it being loaded.
        QVERIFY(solid(Qt::blue).save(m_folder.filePath(QStringLiteral("other/1.gif")), "PNG"));
        // The game's bug settings: more at the start than may be on the field, and maxbugs=
        // named again.
        write(QStringLiteral("settings.htm"),
              pageOf(testkit::arrayForm(m_sound), kWidth, kHeight, "var maxbugs=3;\r\n",
                     "maxbugs=;\r\nfunction go() { Bugs.ReCreateAll(25); }\r\n"));
        // For --diff: two cells painted over, the same level as a grid, another size.
        std::vector<int> painted = m_sound;
        // The painted cells are row 3, column 5 and row 10, column 20 counting from 0, which
        // --diff reports as 4:6 and 11:21.
        painted[at(3, 5)] = 11;
        painted[at(10, 20)] = 24;
        write(QStringLiteral("painted.htm"), pageOf(painted, kWidth, kHeight));
        // The same codes as sound.htm in grid form with CR LF, so --diff compares across the two
        // forms.
        write(QStringLiteral("sound-grid.txt"), testkit::gridForm(m_sound, kWidth, "\r\n"));
        // A named pipe for the rows that must refuse a file that is not regular; this needs the
        // mkfifo command and requires its exit status to be 0.
        QVERIFY(QProcess::execute(QStringLiteral("mkfifo"),
                                  {m_folder.filePath(QStringLiteral("fifo"))}) == 0);
        // Folders of pages for --check DIR and --levels: one of sound pages, one with a broken
        // page, a page without a level, a FIFO under a page's name and a Cyrillic name with a
        // space among them, and an empty one.
        for (const char* folder : {"sound-levels", "levels", "empty"}) {
            // The folders must exist before write can put pages in them.
            QVERIFY(QDir(m_folder.path()).mkpath(QLatin1String(folder)));
        }
        // Written in the order game2, game10, game1, so an expected order of game1, game2, game10
        // shows the program sorts names in natural order, not by write order or plain string
        // order.
        for (const char* name :
             {"sound-levels/game2.htm", "sound-levels/game10.htm", "sound-levels/game1.htm",
              "levels/game10.htm", "levels/game1.htm", "levels/Уровень 3.htm"}) {
            write(QString::fromUtf8(name),
                  pageOf(testkit::arrayForm(m_sound), kWidth, kHeight, "var maxbugs=20;\r\n",
                         "Bugs.ReCreateAll(5);\r\n"));
        }
        // The one broken page in levels: 3 errors, 1 warning and no bug settings.
        write(QStringLiteral("levels/game2.htm"), pageOf(broken, kWidth, kHeight));
        // HTML with no level, which is passed over with a note.
        write(QStringLiteral("levels/index.html"), "<title>Меню</title>\r\n");
        // A FIFO under a page's name; opening a FIFO that has no writer would block, so the folder
        // walk has to pass it over with a note.
        QVERIFY(QProcess::execute(QStringLiteral("mkfifo"),
                                  {m_folder.filePath(QStringLiteral("levels/game5.htm"))}) == 0);
    }

    void check_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("out");    // standard output, whole
        QTest::addColumn<QStringList>("errors"); // the beginnings of standard error's lines

        // The summary with no errors, warnings or notes, which is the only line a clean page
        // prints.
        const QString none = qs(level::check_messages::summary(0, 0, 0));
        // The five lines broken.htm prints, reused wherever broken.htm is checked.
        const QStringList brokenLines = brokenLinesOf(QStringLiteral("broken.htm"));
        // Status 0: nothing found.
        QTest::newRow("sound page")
            << QStringList{QStringLiteral("sound.htm")} << 0
            << QStringList{QStringLiteral("sound.htm: ") + none} << QStringList{};
        // Status 1: at least one error.
        QTest::newRow("broken page")
            << QStringList{QStringLiteral("broken.htm")} << 1 << brokenLines << QStringList{};
        // Files are checked in the order given, and a file named twice is checked twice.
        QTest::newRow("several files")
            << QStringList{QStringLiteral("sound.htm"), QStringLiteral("broken.htm"),
                           QStringLiteral("sound.htm")}
            << 1
            << (QStringList{QStringLiteral("sound.htm: ") + none} + brokenLines +
                QStringList{QStringLiteral("sound.htm: ") + none})
            << QStringList{};
        // Status 2 when any file cannot be used, while the readable files are still checked: only
        // broken.htm's lines reach standard output, and each of the other two files gets one error
        // line.
        QTest::newRow("missing file and no level, the others still checked")
            << QStringList{QStringLiteral("missing.htm"), QStringLiteral("broken.htm"),
                           QStringLiteral("notes.txt")}
            << 2 << brokenLines
            << QStringList{QStringLiteral("missing.htm: error: "),
                           QStringLiteral("notes.txt: error: ")};
        // A folder: each page in natural order as each file is, a page without a level or that
        // cannot be read passed over with a note; status 2 only for a folder not read.
        const auto sound = [&none](const char* page) {
            // Pages found in a folder are named by their path relative to the working directory.
            return QString::fromUtf8(page) + QStringLiteral(": ") + none;
        };
        QTest::newRow("a folder of sound pages")
            << QStringList{QStringLiteral("sound-levels")} << 0
            << QStringList{sound("sound-levels/game1.htm"), sound("sound-levels/game2.htm"),
                           sound("sound-levels/game10.htm")}
            << QStringList{};
        // The FIFO game5.htm and then index.html get notes on standard error. The FIFO's message
        // has its newlines turned into spaces, because each note is expected on one line. The
        // folder's status of 1 comes from game2 alone.
        QTest::newRow("a folder with a broken page and pages without a level")
            << QStringList{QStringLiteral("levels")} << 1
            << (QStringList{sound("levels/game1.htm")} +
                brokenLinesOf(QStringLiteral("levels/game2.htm")) +
                QStringList{sound("levels/game10.htm"), sound("levels/Уровень 3.htm")})
            << QStringList{QStringLiteral("levels/game5.htm: note: ") +
                               qs(page::messages::notARegularFile("game5.htm"))
                                   .replace(QLatin1Char('\n'), QLatin1Char(' ')),
                           QStringLiteral("levels/index.html: note: ")};
        QTest::newRow("a folder and a file")
            << QStringList{QStringLiteral("sound-levels"), QStringLiteral("broken.htm")} << 1
            << (QStringList{sound("sound-levels/game1.htm"), sound("sound-levels/game2.htm"),
                            sound("sound-levels/game10.htm")} +
                brokenLines)
            << QStringList{};
        // An empty folder is not a failure: status 0, nothing on standard output and one note.
        QTest::newRow("an empty folder")
            << QStringList{QStringLiteral("empty")} << 0 << QStringList{}
            << QStringList{QStringLiteral("empty: note: ") + qs(page::messages::noPagesInFolder())};
        // The trailing slash marks a folder argument, and it is kept in the error's prefix.
        QTest::newRow("a missing folder's pages")
            << QStringList{QStringLiteral("missing/")} << 2 << QStringList{}
            << QStringList{QStringLiteral("missing/: error: ")};
        // With --size the grid text is checked at that size.
        QTest::newRow("grid text at its size")
            << QStringList{QStringLiteral("--size"), QStringLiteral("12x10"),
                           QStringLiteral("grid.txt")}
            << 0 << QStringList{QStringLiteral("grid.txt: ") + none} << QStringList{};
        // One more row in --size than the grid has gives a row-count error and a summary with one
        // error, status 1.
        QTest::newRow("grid text at another height")
            << QStringList{QStringLiteral("--size"), QStringLiteral("12x11"),
                           QStringLiteral("grid.txt")}
            << 1
            << QStringList{QStringLiteral("grid.txt: error: ") +
                               qs(level::check_messages::otherNumberOfRows(10, 11)),
                           QStringLiteral("grid.txt: ") +
                               qs(level::check_messages::summary(1, 0, 0))}
            << QStringList{};
        // The --size=WxH form: the array text's 120 codes are split into 10 rows of 12.
        QTest::newRow("array text split at --size")
            << QStringList{QStringLiteral("--size=12x10"), QStringLiteral("array.txt")} << 0
            << QStringList{QStringLiteral("array.txt: ") + none} << QStringList{};
        // Without a size the array text cannot be checked at all, so the status is 2.
        QTest::newRow("array text without a size")
            << QStringList{QStringLiteral("array.txt")} << 2 << QStringList{}
            << QStringList{QStringLiteral("array.txt: error: ") +
                           qs(level::check_messages::noFieldSize())};
        // A malformed option value is a usage error, prefixed with the program's name and the
        // option.
        QTest::newRow("size not WxH")
            << QStringList{QStringLiteral("--size"), QStringLiteral("12"),
                           QStringLiteral("grid.txt")}
            << 2 << QStringList{} << QStringList{QStringLiteral("krimby-editor: --size")};
        // --check with no file is also a usage error.
        QTest::newRow("no file") << QStringList{} << 2 << QStringList{}
                                 << QStringList{QStringLiteral("krimby-editor: --check")};
        // The unknown option stops the run before sound.htm is checked, so standard output stays
        // empty.
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--colour"), QStringLiteral("sound.htm")} << 2
            << QStringList{} << QStringList{QStringLiteral("krimby-editor: ")};
        QTest::newRow("old levels in comments, lines as the file has them")
            << QStringList{QStringLiteral("comments.htm")} << 0
            << QStringList{QStringLiteral("comments.htm: note: ") +
                               qs(level::check_messages::otherArray(4, true)),
                           QStringLiteral("comments.htm: note: ") +
                               qs(level::check_messages::otherArray(6, true)),
                           QStringLiteral("comments.htm: ") +
                               qs(level::check_messages::summary(0, 0, 2))}
            << QStringList{};
        QTest::newRow("an old level the game runs too, both lines named")
            << QStringList{QStringLiteral("levels.htm")} << 0
            << QStringList{QStringLiteral("levels.htm: warning: ") +
                               qs(level::check_messages::levelsRun({5, 7}, 5)),
                           QStringLiteral("levels.htm: note: ") +
                               qs(level::check_messages::otherArray(7, false)),
                           QStringLiteral("levels.htm: ") +
                               qs(level::check_messages::summary(0, 1, 1))}
            << QStringList{};
        // The count error names the expected 60 x 34 and the 2039 codes found, and carries no
        // position.
        QTest::newRow("a cell short")
            << QStringList{QStringLiteral("short.htm")} << 1
            << QStringList{QStringLiteral("short.htm: error: ") +
                               qs(level::check_messages::wrongCellCount(kWidth, kHeight,
                                                                        kWidth * kHeight - 1)),
                           QStringLiteral("short.htm: ") +
                               qs(level::check_messages::summary(1, 0, 0))}
            << QStringList{};
        // A cell that is not a number is reported at its row and column counting from 1.
        QTest::newRow("a letter in the array")
            << QStringList{QStringLiteral("letter.htm")} << 1
            << QStringList{QStringLiteral("letter.htm:3:5: error: ") +
                               qs(level::check_messages::cellNotANumber("1x")),
                           QStringLiteral("letter.htm: ") +
                               qs(level::check_messages::summary(1, 0, 0))}
            << QStringList{};
        // A width out of range, on its own, is only a warning: status 0.
        QTest::newRow("poleLen above the settings' range")
            << QStringList{QStringLiteral("wide.htm")} << 0
            << QStringList{QStringLiteral("wide.htm: warning: ") +
                               qs(level::check_messages::pageWidthOutOfRange(
                                   500, page::kSettingRanges.width)),
                           QStringLiteral("wide.htm: ") +
                               qs(level::check_messages::summary(0, 1, 0))}
            << QStringList{};
        // A poleLen no setting takes, over an array of the real width: both are said.
        QTest::newRow("poleLen out of range over another array")
            << QStringList{QStringLiteral("typo.htm")} << 1
            << QStringList{QStringLiteral("typo.htm: warning: ") +
                               qs(level::check_messages::pageWidthOutOfRange(
                                   500, page::kSettingRanges.width)),
                           QStringLiteral("typo.htm: error: ") +
                               qs(level::check_messages::wrongCellCount(500, kHeight,
                                                                        kWidth * kHeight)),
                           QStringLiteral("typo.htm: ") +
                               qs(level::check_messages::summary(1, 1, 0))}
            << QStringList{};
        QTest::newRow("the bug settings: a warning and a note with the page's line")
            << QStringList{QStringLiteral("settings.htm")} << 0
            << QStringList{QStringLiteral("settings.htm: warning: ") +
                               qs(level::bug_texts::startAboveMost(25, 3)),
                           QStringLiteral("settings.htm: note: Строка 6: «maxbugs=» ещё раз. "
                                          "Редактор читает и меняет только первое, в строке 4."),
                           QStringLiteral("settings.htm: ") +
                               qs(level::check_messages::summary(0, 1, 1))}
            << QStringList{};
        // Positions in the message count from 1: soundCodes' cell (2, 2) is row 3, column 3, and
        // the added (10, 20) is row 11, column 21, where the warning points.
        QTest::newRow("two big bugs")
            << QStringList{QStringLiteral("bugs.htm")} << 0
            << QStringList{QStringLiteral("bugs.htm:11:21: warning: На поле 2 больших жука: 49 "
                                          "(строка 3, столбец 3) и 69 (строка 11, столбец 21), а "
                                          "в уровне нужен один."),
                           QStringLiteral("bugs.htm: ") +
                               qs(level::check_messages::summary(0, 1, 0))}
            << QStringList{};
    }

    // --levels DIR: a header, then a line a page with a level, tab-separated; the others passed
    // over with a note.
    void levels_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QStringList>("errors"); // the beginnings of standard error's lines
        // The column names of the tab-separated table, printed first for every folder that is
        // read, even an empty one.
        const QString header =
            QStringLiteral("file\ttitle\twidth\theight\tmaxbugs\tbugs_at_start\terrors\twarnings");
        // Every page here is 60 x 34 with no title, so only the file name, the bug columns and the
        // counts vary.
        const auto line = [](const QString& file, const QString& title, const QString& bugs,
                             int errors, int warnings) {
            return QStringLiteral("%1\t%2\t60\t34\t%3\t%4\t%5")
                .arg(file, title, bugs, QString::number(errors), QString::number(warnings));
        };
        // maxbugs, then bugs_at_start, filled from the pages' maxbugs=20 and ReCreateAll(5).
        const QString setBugs = QStringLiteral("20\t5");
        // Both bug columns left empty, for a page that sets neither.
        const QString noBugs = QStringLiteral("\t");
        // Natural order again, game1, game2, game10; status 0 because no page has errors.
        QTest::newRow("sound pages")
            << QStringList{QStringLiteral("sound-levels")} << 0
            << QStringList{header, line(QStringLiteral("game1.htm"), {}, setBugs, 0, 0),
                           line(QStringLiteral("game2.htm"), {}, setBugs, 0, 0),
                           line(QStringLiteral("game10.htm"), {}, setBugs, 0, 0)}
            << QStringList{};
        // The broken page still gets its row, with 3 errors and 1 warning, and it makes the status
        // 1; the FIFO and index.html get only notes.
        QTest::newRow("a broken page, a FIFO and a page without a level")
            << QStringList{QStringLiteral("levels")} << 1
            << QStringList{header, line(QStringLiteral("game1.htm"), {}, setBugs, 0, 0),
                           line(QStringLiteral("game2.htm"), {}, noBugs, 3, 1),
                           line(QStringLiteral("game10.htm"), {}, setBugs, 0, 0),
                           line(QStringLiteral("Уровень 3.htm"), {}, setBugs, 0, 0)}
            << QStringList{QStringLiteral("levels/game5.htm: note: "),
                           QStringLiteral("levels/index.html: note: ") +
                               qs(level::check_messages::pageWithoutLevel())};
        // Only the header; unlike --check, no note is printed.
        QTest::newRow("an empty folder")
            << QStringList{QStringLiteral("empty")} << 0 << QStringList{header} << QStringList{};
        // The folderNotFound message is flattened onto one line, as it is expected on standard
        // error.
        QTest::newRow("a missing folder")
            << QStringList{QStringLiteral("missing")} << 2 << QStringList{}
            << QStringList{QStringLiteral("missing: error: ") +
                           qs(page::messages::folderNotFound("missing"))
                               .replace(QLatin1Char('\n'), QLatin1Char(' '))};
        // --levels takes a folder, so a file is an error on that file, status 2.
        QTest::newRow("a file") << QStringList{QStringLiteral("sound.htm")} << 2 << QStringList{}
                                << QStringList{QStringLiteral("sound.htm: error: ")};
        // A missing folder argument, two arguments, or --check together with --levels are all
        // usage errors.
        QTest::newRow("no folder") << QStringList{} << 2 << QStringList{}
                                   << QStringList{QStringLiteral("krimby-editor: ")};
        QTest::newRow("a folder and a file")
            << QStringList{QStringLiteral("levels"), QStringLiteral("sound.htm")} << 2
            << QStringList{} << QStringList{QStringLiteral("krimby-editor: --levels")};
        QTest::newRow("with --check")
            << QStringList{QStringLiteral("levels"), QStringLiteral("--check")} << 2
            << QStringList{} << QStringList{QStringLiteral("krimby-editor: --levels")};
    }

    // Prepends --levels to each row's arguments and checks the run with expect.
    void levels()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, out);
        QFETCH(QStringList, errors);
        expect(editor(QStringList{QStringLiteral("--levels")} + arguments), status, out, errors);
    }

    // --diff OLD NEW: a line a changed cell, then their count; one line for another size; one
    // line on standard error for each file that holds no level to compare.
    void diff_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QStringList>("errors"); // the beginnings of standard error's lines

        // The old code as --diff prints it, padded to two digits with a leading zero: 7 becomes
        // "07" and 24 stays "24".
        const auto code = [this](std::size_t index) {
            return QString::number(m_sound[index]).rightJustified(2, QLatin1Char('0'));
        };
        // No changes gives status 0 and a count of 0.
        QTest::newRow("a file with itself")
            << QStringList{QStringLiteral("sound.htm"), QStringLiteral("sound.htm")} << 0
            << QStringList{QStringLiteral("Изменено клеток: 0")} << QStringList{};
        // A page and a grid text holding the same codes compare equal, so a change of form does
        // not count as a change.
        QTest::newRow("a page and its level as a grid")
            << QStringList{QStringLiteral("sound.htm"), QStringLiteral("sound-grid.txt")} << 0
            << QStringList{QStringLiteral("Изменено клеток: 0")} << QStringList{};
        // Changed cells are reported against the new file, at row and column counting from 1, as
        // old -> new; status 1.
        QTest::newRow("two cells painted")
            << QStringList{QStringLiteral("sound.htm"), QStringLiteral("painted.htm")} << 1
            << QStringList{QStringLiteral("painted.htm:4:6: note: %1 -> 11").arg(code(at(3, 5))),
                           QStringLiteral("painted.htm:11:21: note: %1 -> 24")
                               .arg(code(at(10, 20))),
                           QStringLiteral("Изменено клеток: 2")}
            << QStringList{};
        // A changed size is one note naming both sizes, with no per-cell lines and no count.
        QTest::newRow("another size")
            << QStringList{QStringLiteral("sound.htm"), QStringLiteral("grid.txt")} << 1
            << QStringList{QStringLiteral(
                   "grid.txt: note: Размер поля изменился: 60 x 34 -> 12 x 10")}
            << QStringList{};
        // Status 2 when either side is a folder, a FIFO, a missing file or a file without a level,
        // with the error on that file.
        QTest::newRow("a folder") << QStringList{QStringLiteral("."), QStringLiteral("sound.htm")}
                                  << 2 << QStringList{}
                                  << QStringList{QStringLiteral(".: error: ")};
        QTest::newRow("a FIFO") << QStringList{QStringLiteral("sound.htm"), QStringLiteral("fifo")}
                                << 2 << QStringList{}
                                << QStringList{QStringLiteral("fifo: error: ")};
        QTest::newRow("a missing file")
            << QStringList{QStringLiteral("missing.htm"), QStringLiteral("sound.htm")} << 2
            << QStringList{} << QStringList{QStringLiteral("missing.htm: error: ")};
        QTest::newRow("no level") << QStringList{QStringLiteral("sound.htm"),
                                                 QStringLiteral("notes.txt")}
                                  << 2 << QStringList{}
                                  << QStringList{QStringLiteral("notes.txt: error: ")};
        // --diff needs exactly two files and cannot be combined with --check.
        QTest::newRow("one file") << QStringList{QStringLiteral("sound.htm")} << 2 << QStringList{}
                                  << QStringList{QStringLiteral("krimby-editor: --diff")};
        QTest::newRow("with --check")
            << QStringList{QStringLiteral("--check"), QStringLiteral("sound.htm"),
                           QStringLiteral("painted.htm")}
            << 2 << QStringList{} << QStringList{QStringLiteral("krimby-editor: --diff")};
    }

    void diff()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, out);
        QFETCH(QStringList, errors);
        expect(editor(QStringList{QStringLiteral("--diff")} + arguments), status, out, errors);
    }

    // As the README has Git run it: the page in the working copy against the one committed.
    void diffRunsAsGitsDifftool()
    {
        // Skipped where git is not on the PATH.
        const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
        if (git.isEmpty()) {
            QSKIP("git is not installed");
        }
        // A repository of its own, separate from m_folder.
        QTemporaryDir repository;
        // Runs git in the repository, waits up to 60 seconds and returns only standard output;
        // git's status is not checked, so a failing step shows up in the final assertions.
        const auto run = [&](const QStringList& arguments) {
            QProcess process;
            process.setWorkingDirectory(repository.path());
            process.start(git, arguments);
            process.waitForFinished(60000);
            return QString::fromUtf8(process.readAllStandardOutput());
        };
        const QString page = repository.filePath(QStringLiteral("game1.htm"));
        QVERIFY(QFile::copy(m_folder.filePath(QStringLiteral("sound.htm")), page));
        run({QStringLiteral("init"), QStringLiteral("-q")});
        run({QStringLiteral("add"), QStringLiteral("game1.htm")});
        // The user name and e-mail are given on this command so the commit works where git has no
        // identity configured.
        run({QStringLiteral("-c"), QStringLiteral("user.name=t"), QStringLiteral("-c"),
             QStringLiteral("user.email=t@t"), QStringLiteral("commit"), QStringLiteral("-qm"),
             QStringLiteral("one")});
        // QFile::copy does not overwrite an existing file, so the committed page is removed first.
        QVERIFY(QFile::remove(page));
        QVERIFY(QFile::copy(m_folder.filePath(QStringLiteral("painted.htm")), page));
        // -y skips the prompt, and -x runs the quoted editor with --diff, to which git appends the
        // old and new file paths; the quotes keep a path containing spaces whole.
        const QString out =
            run({QStringLiteral("difftool"), QStringLiteral("-y"), QStringLiteral("-x"),
                 QStringLiteral("'%1' --diff").arg(QLatin1String(KRIMBY_EDITOR_PATH)),
                 QStringLiteral("--"), QStringLiteral("game1.htm")});
        // The note carries the page name, perhaps after a path, at the first painted cell, 4:6.
        QVERIFY2(out.contains(QStringLiteral("game1.htm:4:6: note: ")), qPrintable(out));
        // The change count is the last line of difftool's output.
        QVERIFY2(out.endsWith(QStringLiteral("Изменено клеток: 2\n")), qPrintable(out));
    }

    // Told in a terminal with no display: an option the program does not know is one line
    // and status 2, whatever else the command line asks.
    void unknownOptionIsOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("alone") << QStringList{QStringLiteral("--bogus")};
        QTest::newRow("with a page")
            << QStringList{QStringLiteral("--bogus"), QStringLiteral("sound.htm")};
        QTest::newRow("after a page")
            << QStringList{QStringLiteral("sound.htm"), QStringLiteral("--bogus")};
        QTest::newRow("one dash") << QStringList{QStringLiteral("-z")};
        // --check given a value it does not take is treated like an unknown option.
        QTest::newRow("a value the option does not take")
            << QStringList{QStringLiteral("--check=yes"), QStringLiteral("sound.htm")};
        // Even with --export-png given first, the bad option wins, so out.png is never written.
        QTest::newRow("with --export-png")
            << QStringList{QStringLiteral("--export-png"), QStringLiteral("out.png"),
                           QStringLiteral("--bogus"), QStringLiteral("sound.htm")};
    }

    void unknownOptionIsOneLine()
    {
        QFETCH(QStringList, arguments);
        // Every row expects status 2, no output and exactly one error line that begins with the
        // program's name.
        const Run run = editor(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QStringList{});
        QCOMPARE(run.errors.size(), 1);
        QVERIFY2(run.errors[0].startsWith(QStringLiteral("krimby-editor: ")),
                 qPrintable(run.errors[0]));
        // out.png is relative to m_folder, the program's working directory.
        QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("out.png"))));
    }

    // --help-all exits with 0 and no errors, and every line --help prints must appear somewhere in
    // its output.
    void helpAllPrintsTheHelp()
    {
        const Run all = editor({QStringLiteral("--help-all")});
        QCOMPARE(all.status, 0);
        QCOMPARE(all.errors, QStringList{});
        const Run help = editor({QStringLiteral("--help")});
        QVERIFY(!help.out.isEmpty());
        for (const QString& line : help.out) {
            QVERIFY2(all.out.contains(line), qPrintable(line));
        }
    }

    void check()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, out);
        QFETCH(QStringList, errors);
        expect(editor(QStringList{QStringLiteral("--check")} + arguments), status, out, errors);
    }

    void pictureSize_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QStringList>("options");
        // Without --cell, and with no pictures beside sound.htm, each cell is 16 pixels.
        QTest::newRow("default 16") << 16 << QStringList{};
        QTest::newRow("5 pixels") << 5
                                  << QStringList{QStringLiteral("--cell"), QStringLiteral("5")};
        QTest::newRow("64 pixels") << 64 << QStringList{QStringLiteral("--cell=64")};
    }

    // The picture must be exactly kWidth x kHeight cells of the requested size: 960 x 544 at 16,
    // 300 x 170 at 5, 3840 x 2176 at 64.
    void pictureSize()
    {
        QFETCH(int, cell);
        QFETCH(QStringList, options);
        const QString out = m_folder.filePath(QStringLiteral("size.png"));
        const Run run = editor(QStringList{QStringLiteral("--export-png"), out} + options +
                               QStringList{QStringLiteral("sound.htm")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringList{});
        const QImage picture(out, "PNG");
        QCOMPARE(picture.size(), QSize(kWidth * cell, kHeight * cell));
    }

    // Cell (row, column) fills the square at ((column - 1) N, (row - 1) N) in its kind's
    // colour on the map; sampled in a corner the digits leave alone.
    void pictureColours_data()
    {
        QTest::addColumn<int>("kind");
        // One row for each kind that sound.htm holds; a kind firstOf cannot find fails its row.
        for (const auto& [name, kind] : {std::pair{"free", level::CellKind::FreeSpace},
                                         {"wall", level::CellKind::Wall},
                                         {"water", level::CellKind::Water},
                                         {"bush", level::CellKind::Bush},
                                         {"burrow", level::CellKind::Burrow}}) {
            QTest::newRow(name) << static_cast<int>(kind);
        }
    }

    void pictureColours()
    {
        QFETCH(int, kind);
        const auto cellKind = static_cast<level::CellKind>(kind);
        const QString out = m_folder.filePath(QStringLiteral("colours.png"));
        // 20 pixels per cell, so the corners sampled inside it are (1, 1) and (18, 18).
        constexpr int kCell = 20;
        const Run run = editor({QStringLiteral("--export-png"), out, QStringLiteral("--cell"),
                                QString::number(kCell), QStringLiteral("sound.htm")});
        QCOMPARE(run.status, 0);
        const QImage picture(out, "PNG");
        const QPoint cell = firstOf(m_sound, kWidth, cellKind);
        QVERIFY(cell.x() >= 0);
        const int code = m_sound[static_cast<std::size_t>(cell.y() * kWidth + cell.x())];
        // The expected colour comes from the same function the map uses for that code's kind.
        const QRgb expected = cell_image::colourOf(level::classifyCellCode(code));
        for (const QPoint corner : {QPoint(1, 1), QPoint(kCell - 2, kCell - 2)}) {
            // cell * kCell scales both coordinates to give the cell's top-left pixel; a QColor
            // made from a QRgb ignores alpha, so only the colour is compared.
            QCOMPARE(QColor(picture.pixel(cell * kCell + corner)), QColor(expected));
        }
        // Free space is also pinned to white, the colour the --colours rows below expect for it.
        if (cellKind == level::CellKind::FreeSpace) {
            QCOMPARE(QColor(expected), QColor(Qt::white));
        }
    }

    // The game's pictures beside FILE or from --pictures DIR, at the game's 17 pixels unless
    // --cell says otherwise; --colours, or a folder without pictures, draws the colours at 16.
    // A picture skipped, and a DIR without any, is a warning line.
    void pictureWithTheGamesPictures_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QRgb>("free"); // the colour of free space
        QTest::addColumn<QStringList>("warnings");
        // The page in igra, beside the red and green pictures and the broken 5.gif.
        const QString igra = QStringLiteral("igra/game1.htm");
        const QString skipped = QStringLiteral("igra: warning: Картинка 5.gif пропущена: ");
        // Pictures beside the page: 17 pixels, red free space and one warning for 5.gif, while the
        // status is still 0.
        QTest::newRow("beside FILE")
            << QStringList{igra} << 17 << qRgb(255, 0, 0) << QStringList{skipped};
        // --pictures other replaces the pictures beside the file: free space is blue, and igra's
        // 5.gif is not read, so there is no warning.
        QTest::newRow("--pictures DIR")
            << QStringList{QStringLiteral("--pictures"), QStringLiteral("other"), igra} << 17
            << qRgb(0, 0, 255) << QStringList{};
        // --cell overrides the 17 pixels of the game's pictures.
        QTest::newRow("--pictures DIR, --cell 20")
            << QStringList{QStringLiteral("--pictures=other"), QStringLiteral("--cell=20"),
                           QStringLiteral("sound.htm")}
            << 20 << qRgb(0, 0, 255) << QStringList{};
        // --colours ignores the pictures beside the file and draws white free space at 16.
        QTest::newRow("--colours") << QStringList{QStringLiteral("--colours"), igra} << 16
                                   << qRgb(255, 255, 255) << QStringList{};
        // A folder without pictures falls back to the colours at 16, with one warning about the
        // folder.
        QTest::newRow("a DIR without pictures")
            << QStringList{QStringLiteral("--pictures"), QStringLiteral("."), igra} << 16
            << qRgb(255, 255, 255) << QStringList{QStringLiteral(".: warning: Картинки: в папке ")};
    }

    void pictureWithTheGamesPictures()
    {
        QFETCH(QStringList, options);
        QFETCH(int, cell);
        QFETCH(QRgb, free);
        QFETCH(QStringList, warnings);
        const QString out = m_folder.filePath(QStringLiteral("game.png"));
        // Removed first so a picture left by an earlier row cannot pass for this row's.
        QFile::remove(out);
        const Run run = editor(QStringList{QStringLiteral("--export-png"), out} + options);
        QCOMPARE(run.status, 0);
        // Warnings go to standard error even on success; both their count and their beginnings are
        // checked.
        QCOMPARE(run.errors.size(), warnings.size());
        for (qsizetype line = 0; line < warnings.size(); ++line) {
            QVERIFY2(run.errors[line].startsWith(warnings[line]), qPrintable(run.errors[line]));
        }
        const QImage picture(out, "PNG");
        QCOMPARE(picture.size(), QSize(kWidth * cell, kHeight * cell));
        const QPoint freeCell = firstOf(m_sound, kWidth, level::CellKind::FreeSpace);
        // Sampled one pixel into the first free cell; the alpha is forced to full so the red,
        // green and blue values are compared with qRgb's opaque value.
        QCOMPARE(picture.pixel(freeCell * cell + QPoint(1, 1)) | 0xFF000000, free);
    }

    void pictureOfNoLevelWritesNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no level") << QStringList{QStringLiteral("notes.txt")};
        QTest::newRow("missing file") << QStringList{QStringLiteral("missing.htm")};
        // --cell 1 and 65 are refused, while 5, 16, 17, 20 and 64 are accepted in other tests.
        QTest::newRow("cell too small")
            << QStringList{QStringLiteral("--cell=1"), QStringLiteral("sound.htm")};
        QTest::newRow("cell too large")
            << QStringList{QStringLiteral("--cell=65"), QStringLiteral("sound.htm")};
        // Two files are refused, because --export-png draws one level.
        QTest::newRow("two files")
            << QStringList{QStringLiteral("sound.htm"), QStringLiteral("broken.htm")};
        // A second --export-png names sound.htm as the output, which would overwrite the page
        // being read.
        QTest::newRow("over its own file")
            << QStringList{QStringLiteral("--export-png"), QStringLiteral("sound.htm"),
                           QStringLiteral("sound.htm")};
        // A picture folder named but unreadable.
        QTest::newRow("--pictures missing") << QStringList{
            QStringLiteral("--pictures"), QStringLiteral("missing"), QStringLiteral("sound.htm")};
        QTest::newRow("--pictures a file")
            << QStringList{QStringLiteral("--pictures=notes.txt"), QStringLiteral("sound.htm")};
        // --pictures and --colours are refused together.
        QTest::newRow("--pictures and --colours")
            << QStringList{QStringLiteral("--pictures=igra"), QStringLiteral("--colours"),
                           QStringLiteral("sound.htm")};
    }

    // Every row expects status 2, one error line, no none.png and sound.htm's bytes unchanged; the
    // last check guards the row that names sound.htm as the output.
    void pictureOfNoLevelWritesNothing()
    {
        QFETCH(QStringList, arguments);
        const QString out = m_folder.filePath(QStringLiteral("none.png"));
        // Read before the run so it can be compared afterwards.
        const QByteArray page = readAll(QStringLiteral("sound.htm"));
        const Run run = editor(QStringList{QStringLiteral("--export-png"), out} + arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(!QFile::exists(out));
        QCOMPARE(run.errors.size(), 1);
        QCOMPARE(readAll(QStringLiteral("sound.htm")), page);
    }

    // --scatter LIST --seed N FILE writes the cells the map's scatter lays with that seed, as a
    // save writes the file: a page in its encoding and line breaks with its level an array
    // again, a grid text as a grid; FILE.bak keeps what it was. It says what it placed.
    void scatterWritesTheLayout_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("out");

        // The same requests as the list "30x5,45x8,7x2" given on the command line, so laid
        // computes what the program must write and print.
        const std::vector<level::ScatterRequest> designers = {{30, 5, 1}, {45, 8, 1}, {7, 2, 1}};
        const std::vector<int> blank = testkit::blankCodes(kWidth, kHeight);
        // «уровень» in Windows-1251, in a page with CR LF line breaks.
        const std::string comment = "// \xF3\xF0\xEE\xE2\xE5\xED\xFC\r\n";
        // The comment line sits before the array, so its Windows-1251 bytes and CR LF must come
        // back unchanged around the rewritten array.
        QTest::newRow("a page")
            << QStringLiteral("scatter.htm")
            << bytesOf(pageOf(testkit::arrayForm(blank), kWidth, kHeight, comment))
            << QStringList{QStringLiteral("--scatter"), QStringLiteral("30x5,45x8,7x2"),
                           QStringLiteral("--seed"), QStringLiteral("2026")}
            << bytesOf(pageOf(testkit::arrayForm(laid(blank, kWidth, designers, 2026).codes),
                              kWidth, kHeight, comment))
            << QStringList{QStringLiteral("Зерно: 2026"),
                           QStringLiteral("Код 30: поставлено 5 из 5."),
                           QStringLiteral("Код 45: поставлено 8 из 8."),
                           QStringLiteral("Код 7: поставлено 2 из 2.")};

        // UTF-8 with LF, the grid below a line of text; more dung than the field holds.
        const std::vector<int> small = testkit::blankCodes(12, 10);
        const std::string heading = "Уровень 3:\n";
        // The largest 64-bit seed, passed as --seed=18446744073709551615. The report for a count
        // larger than the field holds is taken from laid rather than spelled out.
        const Laid dung =
            laid(small, 12, {{49, 1, 0}, {27, 100, 2}}, std::numeric_limits<std::uint64_t>::max());
        // --seed comes before --scatter here, and the list's spaces, as in "27 x 100:2", are
        // accepted.
        QTest::newRow("a grid text")
            << QStringLiteral("scatter.txt")
            << bytesOf(heading + testkit::gridForm(small, 12, "\n") + "\n")
            << QStringList{QStringLiteral("--seed=18446744073709551615"),
                           QStringLiteral("--scatter=49x1, 27 x 100:2")}
            << bytesOf(heading + testkit::gridForm(dung.codes, 12, "\n") + "\n") << dung.lines;
    }

    void scatterWritesTheLayout()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, before);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, out);
        // Each row writes its own file from the row's bytes before the run.
        write(file, before.toStdString());
        // A .bak left by an earlier run would let the backup check below pass without this run
        // writing one.
        QFile::remove(m_folder.filePath(file + QStringLiteral(".bak")));
        const Run run = editor(options + QStringList{file});
        // Errors are compared first, so a failure shows the program's complaint before any output
        // difference.
        QCOMPARE(run.errors, QStringList{});
        QCOMPARE(run.out, out);
        QCOMPARE(run.status, 0);
        // The new file must equal the expected bytes exactly, encoding and line breaks included.
        QCOMPARE(readAll(file), after);
        // The backup holds the file's bytes from before the run.
        QCOMPARE(readAll(file + QStringLiteral(".bak")), before);
    }

    // Without --seed one is picked and told; given again, it lays the same cells.
    void scatterTellsTheSeedItPicked()
    {
        const std::string page = pageOf(testkit::blankCodes(kWidth, kHeight), kWidth, kHeight);
        const QString file = QStringLiteral("seedless.htm");
        write(file, page);
        // Two requests, so the output is the seed line and two report lines.
        const Run picked =
            editor({QStringLiteral("--scatter"), QStringLiteral("30x5,7x3:4"), file});
        QCOMPARE(picked.status, 0);
        QCOMPARE(picked.out.size(), 3);
        QVERIFY2(picked.out[0].startsWith(QStringLiteral("Зерно: ")), qPrintable(picked.out[0]));
        const QByteArray laid = readAll(file);
        // Something was laid, so the file changed.
        QVERIFY(laid != bytesOf(page));

        // Restores the blank page so the second run starts where the first one did.
        write(file, page);
        // The seed is read back from the first line after its prefix and passed as --seed; the
        // same seed and list must give the same lines and the same bytes.
        const Run again = editor({QStringLiteral("--scatter"), QStringLiteral("30x5,7x3:4"),
                                  QStringLiteral("--seed"),
                                  picked.out[0].mid(QStringLiteral("Зерно: ").size()), file});
        QCOMPARE(again.out, picked.out);
        QCOMPARE(readAll(file), laid);
    }

    void scatterWritesNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error"); // the beginning of the one line on standard error

        const QString scatter = QStringLiteral("--scatter");
        const QString target = QStringLiteral("target.htm");
        // Each row built here passes --scatter, the list and the file, in that order.
        const auto row = [&](const char* name, const QString& list, const QString& file,
                             const QString& error) {
            QTest::newRow(name) << QStringList{scatter, list, file} << error;
        };
        row("a missing file", QStringLiteral("30x5"), QStringLiteral("missing.htm"),
            QStringLiteral("missing.htm: error: "));
        row("no level", QStringLiteral("30x5"), QStringLiteral("notes.txt"),
            QStringLiteral("notes.txt: error: "));
        row("a folder", QStringLiteral("30x5"), QStringLiteral("."), QStringLiteral(".: error: "));
        row("a FIFO", QStringLiteral("30x5"), QStringLiteral("fifo"),
            QStringLiteral("fifo: error: "));
        // mixed.htm, which the test slot writes itself, mixes LF and CR LF line breaks.
        row("a page that would not come back byte for byte", QStringLiteral("30x5"),
            QStringLiteral("mixed.htm"), QStringLiteral("mixed.htm: error: Файл не записан. "));
        // A negative count, a count that is not a number, a code over 99 and a live bug's code are
        // usage errors, prefixed with the program's name and --scatter.
        row("a negative count", QStringLiteral("30x-3"), target,
            QStringLiteral("krimby-editor: --scatter: число «-3» для кода 30 меньше нуля."));
        row("a count that is no number", QStringLiteral("30xfive"), target,
            QStringLiteral("krimby-editor: --scatter: число «five»"));
        // A count that parses but exceeds the field is an error on the file; the field has 60 x 34
        // = 2040 cells.
        row("a billion", QStringLiteral("30x1000000000"), target,
            QStringLiteral("target.htm: error: Код 30: просят 1000000000, а на поле всего "
                           "2040 клеток."));
        row("a live bug", QStringLiteral("45x8,37x5"), target,
            QStringLiteral("krimby-editor: --scatter: Число 37 - живой жучок"));
        row("a code over 99", QStringLiteral("100x1"), target,
            QStringLiteral("krimby-editor: --scatter: Кода 100 в поле не бывает"));
        // The list argument is an empty string.
        row("no list", QString(), target, QStringLiteral("krimby-editor: --scatter ждёт список"));
        // The seed must be a non-negative integer.
        QTest::newRow("a seed below 0")
            << QStringList{scatter, QStringLiteral("30x5"), QStringLiteral("--seed=-1"), target}
            << QStringLiteral("krimby-editor: --seed ждёт целое число");
        QTest::newRow("two files")
            << QStringList{scatter, QStringLiteral("30x5"), target, QStringLiteral("sound.htm")}
            << QStringLiteral("krimby-editor: --scatter ждёт один FILE.");
        QTest::newRow("with --check")
            << QStringList{QStringLiteral("--check"), scatter, QStringLiteral("30x5"), target}
            << QStringLiteral("krimby-editor: --scatter не даётся вместе с --check.");
        // --seed without --scatter is refused even when --check is also given.
        QTest::newRow("--seed without --scatter")
            << QStringList{QStringLiteral("--check"), QStringLiteral("--seed=5"), target}
            << QStringLiteral("krimby-editor: --seed даётся только с --scatter.");
    }

    void scatterWritesNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const std::string page = pageOf(testkit::blankCodes(kWidth, kHeight), kWidth, kHeight);
        write(QStringLiteral("target.htm"), page);
        // CR LF and LF in one page: written back, its line breaks would change.
        const std::string mixed = "var poleLen=60;\nvar poleVs=34;\r\n" +
                                  testkit::arrayForm(testkit::blankCodes(kWidth, kHeight)) +
                                  ";\r\n";
        write(QStringLiteral("mixed.htm"), mixed);
        // Stale backups are removed so the final checks see only what this run made.
        for (const char* bak : {"target.htm.bak", "mixed.htm.bak"}) {
            QFile::remove(m_folder.filePath(QLatin1String(bak)));
        }
        const Run run = editor(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QStringList{});
        QCOMPARE(run.errors.size(), 1);
        QVERIFY2(run.errors[0].startsWith(error), qPrintable(run.errors[0]));
        // Neither file may change and neither may get a .bak, whatever the error.
        QCOMPARE(readAll(QStringLiteral("target.htm")), bytesOf(page));
        QCOMPARE(readAll(QStringLiteral("mixed.htm")), bytesOf(mixed));
        for (const char* bak : {"target.htm.bak", "mixed.htm.bak"}) {
            QVERIFY(!QFile::exists(m_folder.filePath(QLatin1String(bak))));
        }
    }

    // Each option is named with its one line of help.
    void helpListsEveryOption()
    {
        const Run run = editor({QStringLiteral("--help")});
        QCOMPARE(run.status, 0);
        // The options block starts after the "Options:" line and ends at the first empty line.
        const qsizetype options = run.out.indexOf(QStringLiteral("Options:"));
        QVERIFY(options >= 0);
        QStringList named;
        for (qsizetype line = options + 1; line < run.out.size(); ++line) {
            const QString& text = run.out[line];
            if (text.isEmpty()) {
                break;
            }
            // Every line in the block, continuation lines included, must start with two spaces and
            // a dash.
            QVERIFY2(text.startsWith(QStringLiteral("  -")), qPrintable(text));
            // Keeps the words that contain "--", including those with a value or punctuation
            // attached.
            named += text.split(QLatin1Char(' '), Qt::SkipEmptyParts).filter(QStringLiteral("--"));
        }
        for (const char* option :
             {"--check", "--diff", "--export-png", "--levels", "--cell", "--pictures", "--colours",
              "--size", "--scatter", "--seed", "--help", "--version"}) {
            // An option counts whether it is a word on its own or part of a word, as in "--cell=N"
            // or an option followed by a comma.
            QVERIFY2(named.contains(QLatin1String(option)) ||
                         !named.filter(QLatin1String(option)).isEmpty(),
                     option);
        }
    }

private:
    // The five lines --check prints for the broken field under any file name, so broken.htm and
    // levels/game2.htm share them: no big bug and no burrow without a position, the 77 at 5:6 and
    // the 37 at 7:8 counting from 1, then a summary of 3 errors, 1 warning and 0 notes.
    static QStringList brokenLinesOf(const QString& file)
    {
        return {
            file + QStringLiteral(": error: ") + qs(level::check_messages::noBigBug()),
            file + QStringLiteral(": error: ") + qs(level::check_messages::noBurrow()),
            file + QStringLiteral(":5:6: warning: ") +
                qs(level::check_messages::codeWithoutMeaning(77)),
            file + QStringLiteral(":7:8: error: ") +
                qs(level::check_messages::codeTheGameMakes(37)),
            file + QStringLiteral(": ") + qs(level::check_messages::summary(3, 1, 0)),
        };
    }

    // Standard output whole, standard error's lines by their beginnings, then the status.
    static void expect(const Run& run, int status, const QStringList& out,
                       const QStringList& errors)
    {
        // A failing QCOMPARE returns from the function, so the order decides which difference is
        // reported: output first, then the error lines, the status last.
        QCOMPARE(run.out, out);
        QCOMPARE(run.errors.size(), errors.size());
        for (qsizetype line = 0; line < errors.size(); ++line) {
            QVERIFY2(run.errors[line].startsWith(errors[line]), qPrintable(run.errors[line]));
        }
        QCOMPARE(run.status, status);
    }

    // Writes text's bytes as they are under m_folder, truncating any earlier file; the file's
    // folder must already exist. A failed open or a short write fails the current test.
    void write(const QString& name, const std::string& text)
    {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = QByteArray::fromStdString(text);
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened reads as empty, so a missing backup never matches a non-empty
    // original.
    QByteArray readAll(const QString& name)
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the program in the folder with no display to show a window on.
    Run editor(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With no display variable set and no platform forced, the modes under test have to run
        // without a window.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QLatin1String(name));
        }
        process.setProcessEnvironment(environment);
        // Relative file names in the arguments resolve inside m_folder.
        process.setWorkingDirectory(m_folder.path());
        process.start(QStringLiteral(KRIMBY_EDITOR_PATH), arguments);
        // After 60 seconds, or after a crash, the default Run with status -1 is returned, so every
        // comparison fails.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            return {};
        }
        return {process.exitCode(), linesOf(process.readAllStandardOutput()),
                linesOf(process.readAllStandardError())};
    }

    // Row-major index into a kWidth-wide field, used for m_sound and its copies.
    static std::size_t at(int row, int column)
    {
        return static_cast<std::size_t>(row * kWidth + column);
    }

    // Removed with its contents when the test object is destroyed; every fixture and every output
    // lives here.
    QTemporaryDir m_folder;
    // The clean 60 x 34 field kept as codes, used both to build pages and to build expectations.
    const std::vector<int> m_sound = soundCodes(kWidth, kHeight);
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "cli_process_test.moc"
