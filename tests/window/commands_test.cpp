// The seven buttons through the real window: each command's result or message, the
// reference texts around a grid, and undo and redo of every command.
#include "level/commands/reference_texts.h"
#include "testkit/level_texts.h"
#include "tests/window/test_levels.h"
#include "tests/window/window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <string>
#include <vector>

namespace {

// Values go into an int column of the test data. Changes means no message and the text becomes the
// row's result. Warning or Error means exactly one message of that kind and the text left as it
// was.
enum Expected { Changes = 0, Warning = 1, Error = 2 };

// The level size used by default for both the generated codes and the window's size settings, so a
// row only gets a mismatch when it passes other numbers.
constexpr int kWidth = 60;
constexpr int kHeight = 34;

// The level's array form for a field of the given size. Passing a size other than the settings'
// gives an array whose cell count differs from what the window expects.
QString levelArray(int width = kWidth, int height = kHeight)
{
    return testlevels::arrayForm(testlevels::fieldCodes(width, height));
}

// The grid rows are joined by LF with no break after the last row, the same shape text() reports
// after a split.
QString levelGrid(int width = kWidth, int height = kHeight)
{
    return testlevels::gridRows(testlevels::fieldCodes(width, height), width)
        .join(QLatin1Char('\n'));
}

// The text Button1 is expected to produce: a header with width and height, then LF three times,
// the blank grid with LF between rows, then one final LF. For 60 by 34 the header reads "Игровое
// поле 60 x 34".
QString blankLevel(int width, int height)
{
    return QStringLiteral("Игровое поле %1 x %2\n\n\n").arg(width).arg(height) +
           QString::fromStdString(
               testkit::gridForm(testkit::blankCodes(width, height), width, "\n")) +
           QLatin1Char('\n');
}

// One img tag per column inside the script. Width 60 gives 60 tags, and 230 gives 230.
QString imageRowScript(int width)
{
    return QStringLiteral("function ins1() {document.all.rr.insertAdjacentHTML ('beforeend','") +
           QStringLiteral("<img src=\"1.gif\" width=\"17\" Height=\"17\">").repeated(width) +
           QStringLiteral("<br>')}");
}

// A reference text appended to text, as lines. The reference texts are the core's data,
// checked word for word in its own tests; here what matters is where they land.
QString withReferenceText(const QString& text, void (*append)(std::string&))
{
    // The core works on lines joined by CR LF, so the text is converted first and append sees the
    // bytes it would get from the window.
    QString crLf = text;
    crLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // toStdString yields UTF-8, and fromStdString below reads it back as UTF-8, so non-ASCII text
    // survives the round trip.
    std::string bytes = crLf.toStdString();
    append(bytes);
    // The result goes back to LF so it can be compared with text(), which reports lines joined by
    // LF.
    return QString::fromStdString(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// One cell of the level's array replaced by cell (the first is number 0).
QString arrayWithCell(int index, const QString& cell)
{
    // Each code becomes its own cell string, so one cell can be replaced by text that is not a
    // number. Index 70 at width 60 is row 1, column 10 counted from 0 (70 = 1 × 60 + 10).
    std::vector<std::string> cells = testkit::cellsOf(testlevels::fieldCodes(kWidth, kHeight));
    // The index must be below the cell count, which is 60 × 34 = 2040 here; the vector is indexed
    // without a check.
    cells[static_cast<std::size_t>(index)] = cell.toStdString();
    // The replaced cell is written exactly as given, so a blank or a line break inside it stays
    // inside the array.
    return QString::fromStdString(testkit::arrayForm(cells));
}

} // namespace

// init builds a fresh window for every test function and data row, and cleanup destroys it. Text,
// sizes, messages and undo history therefore never carry from one case to the next.
class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init() { m_window = std::make_unique<WindowFixture>(); }
    void cleanup() { m_window.reset(); }

    // Each row sets the size controls from width and height before the click, so a row can make
    // the settings disagree with the text on purpose.
    void commands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("expected");
        // The text afterwards; where the command fails, the window shows the message the
        // level core gives for the same text, whose wording the core's own tests pin.
        QTest::addColumn<QString>("result");

        // Page text on both sides of the array must come back unchanged, byte for byte, after a
        // split or a join.
        const QString before = QStringLiteral("var poleLen=60, poleVs=34;\n");
        const QString after = QStringLiteral(";\nfunction go() { start(); }");
        const QString split = QStringLiteral("Button2");
        const QString join = QStringLiteral("Button3");

        QTest::newRow("split: the array between page text")
            << split << kWidth << kHeight << before + levelArray() + after << int(Changes)
            << before + levelGrid() + after;
        // The string holds a NUL character, a no-break space, the line separator U+2028 and an
        // emoji stored as a surrogate pair. The split must pass each of them through untouched.
        const QString odd = QStringLiteral("🐞 bug") + QChar(0) + QStringLiteral("\u00a0\u2028x");
        QTest::newRow("split: NUL, no-break space, line separator and 🐞 around the array")
            << split << kWidth << kHeight << odd + levelArray() + odd << int(Changes)
            << odd + levelGrid() + odd;
        QTest::newRow("split: no array")
            << split << kWidth << kHeight << QStringLiteral("<html>no level here</html>")
            << int(Warning) << QString();
        QTest::newRow("split: no array end")
            << split << kWidth << kHeight << QStringLiteral("urr=array (2,1,1,1,") << int(Warning)
            << QString();
        // The settings are 61 wide, so they expect 61 × 34 = 2074 cells while the array holds
        // 2040. Too few cells yields a Warning.
        QTest::newRow("split: fewer cells than the settings")
            << split << kWidth + 1 << kHeight << levelArray() << int(Warning) << QString();
        // The array holds 60 × 35 = 2100 cells against the 2040 the settings expect. Too many
        // cells yields an Error, unlike the Warning for too few.
        QTest::newRow("split: more cells than the settings")
            << split << kWidth << kHeight << levelArray(kWidth, kHeight + 1) << int(Error)
            << QString();
        // Cell 70 gets a leading blank, which split rejects with an Error.
        QTest::newRow("split: a blank in a cell")
            << split << kWidth << kHeight << arrayWithCell(70, QStringLiteral(" 1")) << int(Error)
            << QString();
        // The text area's lines are read joined by CR LF.
        QTest::newRow("split: the array across two lines")
            << split << kWidth << kHeight << arrayWithCell(70, QStringLiteral("\n1")) << int(Error)
            << QString();

        // The header has the same shape as Button1's output. Join must keep it and the trailing LF
        // around the array it writes.
        const QString header = QStringLiteral("Игровое поле 60 x 34\n\n");
        QTest::newRow("join: the grid after a header")
            << join << kWidth << kHeight << header + levelGrid() + QStringLiteral("\n")
            << int(Changes) << header + levelArray() + QStringLiteral("\n");
        QTest::newRow("join: no grid")
            << join << kWidth << kHeight << QStringLiteral("urr=array (2,4,999)") << int(Warning)
            << QString();
        QTest::newRow("join: no grid end")
            << join << kWidth << kHeight << QStringLiteral("02,01,01,\n02,01,") << int(Warning)
            << QString();
        QTest::newRow("join: two commas in a row")
            << join << kWidth << kHeight << QStringLiteral("02,01,,01,04,999") << int(Error)
            << QString();
        QTest::newRow("join: a cell that is no number")
            << join << kWidth << kHeight << QStringLiteral("02,01,\nab,04,999") << int(Error)
            << QString();
        // The cell has blanks on both sides and the value 100, which is above 99.
        QTest::newRow("join: a cell above 99")
            << join << kWidth << kHeight << QStringLiteral("02, 0100 ,04,999") << int(Error)
            << QString();
        QTest::newRow("join: more cells than the settings")
            << join << kWidth << kHeight << levelGrid(kWidth, kHeight + 1) << int(Error)
            << QString();

        QTest::newRow("blank level replaces the text")
            << QStringLiteral("Button1") << kWidth << kHeight << QStringLiteral("old text")
            << int(Changes) << blankLevel(kWidth, kHeight);
        // The row sets 230 by 150 with an empty text area, so the whole expected text comes from
        // blankLevel.
        QTest::newRow("blank level at the largest size")
            << QStringLiteral("Button1") << 230 << 150 << QString() << int(Changes)
            << blankLevel(230, 150);
        // Button4 appends after the existing text: three LF, the script, three LF, the sentence
        // naming the width, and a final LF.
        QTest::newRow("image row after a line")
            << QStringLiteral("Button4") << kWidth << kHeight << QStringLiteral("abc")
            << int(Changes)
            << QStringLiteral("abc\n\n\n") + imageRowScript(kWidth) +
                   QStringLiteral("\n\n\nДля игрового поля шириной 60 клеток\n");
        // On an empty text area the output still begins with three LF.
        QTest::newRow("image row on an empty text area")
            << QStringLiteral("Button4") << 230 << kHeight << QString() << int(Changes)
            << QStringLiteral("\n\n\n") + imageRowScript(230) +
                   QStringLiteral("\n\n\nДля игрового поля шириной 230 клеток\n");
        QTest::newRow("clear") << QStringLiteral("Button5") << kWidth << kHeight
                               << QStringLiteral("abc\ndef\n") << int(Changes) << QString();
        // Clearing an already empty text area produces no message here. failuresLeaveNoUndoStep
        // checks that it also adds no undo step.
        QTest::newRow("clear an empty text area") << QStringLiteral("Button5") << kWidth << kHeight
                                                  << QString() << int(Changes) << QString();
        // The expected text comes from the core's own append function, so this row checks only
        // where the text lands, not its wording.
        QTest::newRow("cell codes text on an empty text area")
            << QStringLiteral("Button6") << kWidth << kHeight << QString() << int(Changes)
            << withReferenceText(QString(), level::appendCellCodesText);
        QTest::newRow("help text after a line")
            << QStringLiteral("Button7") << kWidth << kHeight << QStringLiteral("abc")
            << int(Changes) << withReferenceText(QStringLiteral("abc"), level::appendHelpText);
    }

    void commands()
    {
        QFETCH(QString, button);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, input);
        QFETCH(int, expected);
        QFETCH(QString, result);
        // The sizes are set before the text so the command reads the row's settings.
        m_window->setSizes(width, height);
        m_window->setText(input);

        m_window->click(button);

        if (expected == Changes) {
            QVERIFY(m_window->messages().empty());
            QCOMPARE(m_window->text(), result);
            return;
        }
        // A failing command gives exactly one message and must not also change the text.
        QCOMPARE(m_window->messages().size(), std::size_t{1});
        const level::Message& message = m_window->messages().front();
        QCOMPARE(message.kind,
                 expected == Warning ? level::MessageKind::Warning : level::MessageKind::Error);
        // On failure the text area must still hold the input exactly.
        QCOMPARE(m_window->text(), input);
        // The level core's outcome for the same button and text. It must report no change, and its
        // message text must equal the window's, so the window adds no wording of its own.
        const level::Outcome core = m_window->coreOutcome(button);
        QVERIFY(!core.isChanged());
        QCOMPARE(messageText(message), messageText(core.message()));
    }

    // A grid ends without a line break, so the first empty line only ends its last row.
    void cellCodesAfterASplitShowThreeEmptyLines()
    {
        m_window->setSizes(kWidth, kHeight);
        m_window->setText(levelArray());
        m_window->click(QStringLiteral("Button2"));
        m_window->click(QStringLiteral("Button6"));

        // The split text has the form "row\n\n\n\nheading", so splitting on LF gives three empty
        // strings between the last grid row and the heading. That means four LF follow the grid.
        const QStringList lines = m_window->text().split(QLatin1Char('\n'));
        const QStringList grid = levelGrid().split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(0, grid.size()), grid);
        QCOMPARE(lines.mid(grid.size(), 4),
                 (QStringList{QString(), QString(), QString(),
                              QStringLiteral("   Значения чисел на поле:")}));
    }

    // Neither reference text holds a grid marker, so a grid between them still joins.
    void joinBetweenBothReferenceTexts()
    {
        m_window->setSizes(kWidth, kHeight);
        // On an empty text area Button6 writes only the cell codes text, which is captured before
        // anything follows it.
        m_window->click(QStringLiteral("Button6"));
        const QString codes = m_window->text();
        // The grid is inserted at the end through a cursor rather than setText, so the codes text
        // already there stays in place.
        QTextCursor end(m_window->memo().document());
        end.movePosition(QTextCursor::End);
        end.insertText(levelGrid());
        m_window->click(QStringLiteral("Button7"));
        // The help text is taken as whatever Button7 added after the codes text and the grid. This
        // assumes both are still unchanged at the start of the text.
        const QString help = m_window->text().mid(codes.size() + levelGrid().size());

        m_window->click(QStringLiteral("Button3"));

        QVERIFY(m_window->messages().empty());
        // Join replaces only the grid with the array; both reference texts around it stay as they
        // were.
        QCOMPARE(m_window->text(), codes + levelArray() + help);
    }

    void textWithCrLfShowsAsLines()
    {
        // Pasted CR LF pairs become block breaks. The empty line between "second" and "fourth"
        // makes 4 blocks, and text() reports them joined by LF.
        QGuiApplication::clipboard()->setText(QStringLiteral("first\r\nsecond\r\n\r\nfourth"));
        m_window->memo().paste();
        QCOMPARE(m_window->memo().document()->blockCount(), 4);
        QCOMPARE(m_window->text(), QStringLiteral("first\nsecond\n\nfourth"));
    }

    // Each input gives its command something to change; the test checks this by requiring the
    // result to differ from the input. Split gets an array, join gets a grid.
    void undoAndRedo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("input");
        const QString text = QStringLiteral("line one\nline two");
        QTest::newRow("blank level") << QStringLiteral("Button1") << text;
        QTest::newRow("split") << QStringLiteral("Button2")
                               << text + QLatin1Char('\n') + levelArray() + QLatin1Char('\n');
        QTest::newRow("join") << QStringLiteral("Button3")
                              << text + QLatin1Char('\n') + levelGrid();
        QTest::newRow("image row") << QStringLiteral("Button4") << text;
        QTest::newRow("clear") << QStringLiteral("Button5") << text;
        QTest::newRow("cell codes text") << QStringLiteral("Button6") << text;
        QTest::newRow("help text") << QStringLiteral("Button7") << text + QLatin1Char('\n');
    }

    // Each command is one step: Ctrl+Z brings back the text before the click, and redo
    // brings back the command's result.
    void undoAndRedo()
    {
        QFETCH(QString, button);
        QFETCH(QString, input);
        m_window->setSizes(kWidth, kHeight);
        m_window->setText(input);
        QPlainTextEdit& memo = m_window->memo();
        // setText must leave no undo step, or the single undo below would not land exactly on the
        // input.
        QVERIFY(!memo.document()->isUndoAvailable());

        m_window->click(button);
        QVERIFY(m_window->messages().empty());
        const QString result = m_window->text();
        QVERIFY(result != input);

        // Undo and redo are sent as key sequences, so the editor's own shortcuts are used rather
        // than the undo() call.
        QTest::keySequence(&memo, QKeySequence::Undo);
        QCOMPARE(m_window->text(), input);
        // One undo empties the history, which shows the whole command was recorded as one step.
        QVERIFY(!memo.document()->isUndoAvailable());
        QTest::keySequence(&memo, QKeySequence::Redo);
        QCOMPARE(m_window->text(), result);
        // One redo restores the full result and leaves nothing further to redo.
        QVERIFY(!memo.document()->isRedoAvailable());
    }

    // A command neither clears what the user typed before from the undo history.
    void typingBeforeACommandCanStillBeUndone()
    {
        QPlainTextEdit& memo = m_window->memo();
        memo.setFocus();
        // Typed keys add their own undo steps before the command runs.
        QTest::keyClicks(&memo, QStringLiteral("urr"));

        m_window->click(QStringLiteral("Button7"));
        // The first undo removes only Button7's text and leaves the typed "urr".
        memo.undo();
        QCOMPARE(m_window->text(), QStringLiteral("urr"));
        // Undoing until no step is left must reach the empty text, so the typed steps are still in
        // the history.
        while (memo.document()->isUndoAvailable()) {
            memo.undo();
        }
        QCOMPARE(m_window->text(), QString());
    }

    void failuresLeaveNoUndoStep_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("input");
        QTest::newRow("split without an array") << QStringLiteral("Button2") << QStringLiteral("x");
        QTest::newRow("join without a grid") << QStringLiteral("Button3") << QStringLiteral("x");
        QTest::newRow("join of a bad cell")
            << QStringLiteral("Button3") << QStringLiteral("02,xx,04,999");
        // Clearing an empty text area counts here as a case that must leave no undo step.
        QTest::newRow("clear of an empty text area") << QStringLiteral("Button5") << QString();
    }

    void failuresLeaveNoUndoStep()
    {
        QFETCH(QString, button);
        QFETCH(QString, input);
        m_window->setText(input);
        m_window->click(button);
        QCOMPARE(m_window->text(), input);
        // A command that changes nothing must not push an undo step.
        QVERIFY(!m_window->memo().document()->isUndoAvailable());
    }

private:
    // Owned by the test, replaced in init and released in cleanup.
    std::unique_ptr<WindowFixture> m_window;
};

QTEST_MAIN(TestCommands)
#include "commands_test.moc"
