// The one grid document over the text area's document: edits as one undo step, never applied to
// a text they were not made from, each telling which rows it wrote; its text and grid kept up
// to date with every change as they would be read afresh.
#include "files/text_bridge.h"
#include "window/document/grid_document.h"

#include <QPlainTextEdit>
#include <QtTest>
#include <random>

namespace {

// A line before the grid, then three rows.
const QString kField = QStringLiteral("x\n02,01,01,04,\n02,01,01,04,\n02,02,02,04,999");

enum class Edit {
    PaintOneCell,
    PaintTwoRows,
    Fill,
    LayStamp,
    TypingBeforeTheGrid,
    TypingInARow,
    LineBreakTyped,
    Undo
};

// Types through a fresh cursor on the document itself, as a key in the text area would, so only
// the text changes and the document's own undo stack records the step.
void typeAt(QTextDocument* document, int position, const QString& text)
{
    QTextCursor cursor(document);
    cursor.setPosition(position);
    cursor.insertText(text);
}

// Positions in kField: "x" and its line break take 0 and 1, row 0 spans 2 to 13, its break is 14
// and row 1 starts at 15, so 17 is the comma after row 1's first cell; a "1" there makes "021" and
// a line break there splits row 1 in two.
void perform(Edit edit, GridDocument& gridDocument)
{
    // Code 11 with no stamp, so each paint writes a bare two-digit code.
    const PaintChoice eleven{.code = 11, .stamp = {}};
    switch (edit) {
    case Edit::PaintOneCell:
        gridDocument.paint({{1, 1}}, eleven, {1, 1});
        break;
    case Edit::PaintTwoRows:
        // Cells in rows 0 and 2 only, yet the expected range is rows 0 to 3: one span covering
        // both rows and row 1 between them.
        gridDocument.paint({{0, 1}, {2, 2}}, eleven, {0, 1});
        break;
    case Edit::Fill:
        // Fills from row 0 column 1, whose 01 reaches the four 01 cells of rows 0 and 1, so rows 0
        // to 2 are told.
        gridDocument.fill({0, 1}, eleven);
        break;
    case Edit::LayStamp:
        // The stamp's four codes land in rows 1 and 2, columns 1 and 2, as the "stamp" case's text
        // shows.
        gridDocument.lay({1, 1}, level::kBigStone);
        break;
    case Edit::TypingBeforeTheGrid:
        // Position 0 is in the line before the grid, so no row is written and the expected range
        // is the empty {0, 0}.
        typeAt(gridDocument.document(), 0, QStringLiteral("y"));
        break;
    case Edit::TypingInARow:
        typeAt(gridDocument.document(), 17, QStringLiteral("1"));
        break;
    case Edit::LineBreakTyped:
        typeAt(gridDocument.document(), 17, QStringLiteral("\n"));
        break;
    case Edit::Undo:
        gridDocument.document()->undo();
        break;
    }
}

} // namespace

// Lets addColumn and QFETCH carry Edit and GridRows values through the data table.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(GridRows)

class GridDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void editsFromAnOlderTextAreRefused()
    {
        QPlainTextEdit memo(QStringLiteral("x\n02,01,04,\n02,02,04,999"));
        GridDocument& gridDocument = GridDocument::of(memo.document());
        // of hands back the same object on every call for one document.
        QCOMPARE(&GridDocument::of(memo.document()), &gridDocument);
        // These edits are worked out against the text as it is now; the "yy" typed next shifts
        // every row two characters on, so apply must refuse them and leave the text as typed,
        // while edits worked out again from the new text go through.
        const std::vector<level::CellEdit> edits =
            level::paintCells(gridDocument.grid(), {{0, 1}}, 11, gridDocument.text());
        QTextCursor(memo.document()).insertText(QStringLiteral("yy"));
        QVERIFY(!gridDocument.apply(edits));
        QCOMPARE(memo.toPlainText(), QStringLiteral("yyx\n02,01,04,\n02,02,04,999"));
        QVERIFY(gridDocument.apply(
            level::paintCells(gridDocument.grid(), {{0, 1}}, 11, gridDocument.text())));
        QCOMPARE(memo.toPlainText(), QStringLiteral("yyx\n02,11,04,\n02,02,04,999"));
    }

    void aStepIsJoinedOnlyWhenNothingCameBetween()
    {
        QPlainTextEdit memo(QStringLiteral("02,01,01,04,\n02,02,02,04,999"));
        GridDocument& gridDocument = GridDocument::of(memo.document());
        const auto paint = [&gridDocument](std::size_t column, GridDocument::Step step) {
            return gridDocument.apply(
                level::paintCells(gridDocument.grid(), {{0, column}}, 30, gridDocument.text()),
                step);
        };
        QVERIFY(paint(1, GridDocument::Step::New));
        QTextCursor typing(memo.document());
        typing.movePosition(QTextCursor::End);
        typing.insertText(QStringLiteral(")"));
        // The typed ")" came between the two paints, so this one, though asked to join the last
        // step, makes a step of its own; one undo takes back only column 2, leaving column 1 at 30
        // and the ")".
        QVERIFY(paint(2, GridDocument::Step::SameAsLast));
        memo.document()->undo();
        QCOMPARE(memo.toPlainText(), QStringLiteral("02,30,01,04,\n02,02,02,04,999)"));
    }

    void changeTellsWhichRowsAnEditWrote_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<GridRows>("rows");
        // Each case's text is kField after that edit, and rows the first and end the one report
        // must carry; a line break, which splits row 1 and so changes the grid's height, expects
        // an empty GridRows.
        const struct {
            const char* name;
            Edit edit;
            const char* text;
            GridRows rows;
        } cases[] = {
            {"one cell",
             Edit::PaintOneCell,
             "x\n02,01,01,04,\n02,11,01,04,\n02,02,02,04,999",
             {1, 2}},
            {"cells of two rows",
             Edit::PaintTwoRows,
             "x\n02,11,01,04,\n02,01,01,04,\n02,02,11,04,999",
             {0, 3}},
            {"fill", Edit::Fill, "x\n02,11,11,04,\n02,11,11,04,\n02,02,02,04,999", {0, 2}},
            {"stamp", Edit::LayStamp, "x\n02,01,01,04,\n02,07,08,04,\n02,09,10,04,999", {1, 3}},
            {"a key before the grid",
             Edit::TypingBeforeTheGrid,
             "yx\n02,01,01,04,\n02,01,01,04,\n02,02,02,04,999",
             {0, 0}},
            {"a key in a row",
             Edit::TypingInARow,
             "x\n02,01,01,04,\n021,01,01,04,\n02,02,02,04,999",
             {1, 2}},
            {"a line break",
             Edit::LineBreakTyped,
             "x\n02,01,01,04,\n02\n,01,01,04,\n02,02,02,04,999",
             {}},
        };
        for (const auto& c : cases) {
            QTest::newRow(c.name) << c.edit << QString::fromLatin1(c.text) << c.rows;
        }
    }
    void changeTellsWhichRowsAnEditWrote()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, text);
        QFETCH(GridRows, rows);
        QPlainTextEdit memo(kField);
        GridDocument& gridDocument = GridDocument::of(memo.document());
        (void)gridDocument.grid(); // read, as the map reads it
        std::vector<GridRows> told;
        // Each report reads the grid again, as the map does, so every change is followed from a
        // grid that was read; exactly one report per edit is expected.
        connect(&gridDocument, &GridDocument::changed, this,
                [&told, &gridDocument](GridRows changed) {
                    told.push_back(changed);
                    (void)gridDocument.grid();
                });
        perform(edit, gridDocument);
        QCOMPARE(memo.toPlainText(), text);
        QCOMPARE(told.size(), std::size_t{1});
        QCOMPARE(told.front().first, rows.first);
        QCOMPARE(told.front().end, rows.end);
        // Taking the edit back tells the same rows.
        told.clear();
        // Undo must put back kField exactly and report the same range once more.
        perform(Edit::Undo, gridDocument);
        QCOMPARE(memo.toPlainText(), kField);
        QCOMPARE(told.size(), std::size_t{1});
        QCOMPARE(told.front().first, rows.first);
        QCOMPARE(told.front().end, rows.end);
    }

    // A change nobody read the grid after is not followed: the next reader locates it afresh.
    void aChangeUnreadIsReadAfresh()
    {
        QPlainTextEdit memo(kField);
        GridDocument& gridDocument = GridDocument::of(memo.document());
        std::vector<GridRows> told;
        connect(&gridDocument, &GridDocument::changed, this,
                [&told](GridRows changed) { told.push_back(changed); });
        // Nothing reads the grid between the two keys, so each report is one for which all()
        // holds; the second "1" lands at the same position, making row 1's first cell "0211", four
        // characters long, as a fresh read finds.
        perform(Edit::TypingInARow, gridDocument);
        perform(Edit::TypingInARow, gridDocument);
        QCOMPARE(told.size(), std::size_t{2});
        QVERIFY(told.front().all() && told.back().all());
        QCOMPARE(gridDocument.grid().rows[1].cells.front().length, std::size_t{4});
    }

    // Random edits of every kind the text area takes: after each, the text and the grid are
    // those read afresh, and the rows outside those told hold the cells they held.
    void followsEveryChangeAsReadAfresh()
    {
        // A line above the grid and one below, so edits also land outside the field.
        QPlainTextEdit memo(QStringLiteral("var poleLen=4;\n") + kField +
                            QStringLiteral("\n// end"));
        QTextDocument& document = *memo.document();
        GridDocument& gridDocument = GridDocument::of(&document);
        std::vector<GridRows> told;
        connect(&gridDocument, &GridDocument::changed, this,
                [&told](GridRows changed) { told.push_back(changed); });
        // A fixed seed makes the 3000 steps the same on every run; below(n) draws from 0 to n - 1.
        std::mt19937 random(37);
        const auto below = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        // Commas come five times so cell separators are typed often; the line break, space,
        // letters, no-break space and paragraph separator break rows and cells in other ways.
        const QString keys = QStringLiteral("0123456789,,,,,\n 9xa\u00A0\u2029");
        const auto someKeys = [&] {
            QString text;
            // i starts at 0 to 3 and counts down to 0, so each call types 1 to 4 keys.
            for (int i = below(4); i >= 0; --i) {
                text += keys.at(below(static_cast<int>(keys.size())));
            }
            return text;
        };
        for (int step = 0; step < 3000; ++step) {
            // One step in four leaves the grid unread before the edit, the case where the next
            // reader must locate the grid afresh.
            const bool read = below(4) != 0;
            level::LocatedGrid before;
            QString beforeText;
            if (read) {
                before = gridDocument.grid();
                // text() is read as UTF-16 units, the same way it is compared with the document's
                // plain text below.
                beforeText = QString(reinterpret_cast<const QChar*>(gridDocument.text().data()),
                                     static_cast<qsizetype>(gridDocument.text().size()));
            }
            told.clear();
            // characterCount includes the document's final paragraph separator, so size is the
            // last position a cursor can take.
            const int size = document.characterCount() - 1;
            QTextCursor cursor(&document);
            cursor.setPosition(below(size + 1));
            // The selection runs 0 to 14 characters from the start, clipped at the end, and is
            // often empty since either factor can be 0, so many inserts replace nothing.
            cursor.setPosition(std::min(size, cursor.position() + below(3) * below(8)),
                               QTextCursor::KeepAnchor);
            // Of nine draws: undo, redo, two inserts in one edit block, a format-only change, a
            // whole new text one time in twenty on 4, and typing on the rest.
            switch (below(9)) {
            case 0:
                document.undo();
                break;
            case 1:
                document.redo();
                break;
            case 2: {
                cursor.beginEditBlock();
                cursor.insertText(someKeys());
                // The second insert goes at a random place in the document as the first left it,
                // still inside the same block, so one change can touch two distant spots.
                QTextCursor other(&document);
                other.setPosition(below(document.characterCount()));
                other.insertText(someKeys());
                cursor.endEditBlock();
                break;
            }
            case 3: {
                // Bold changes formatting but no character; the text and grid must still match the
                // plain text.
                QTextCharFormat bold;
                bold.setFontWeight(QFont::Bold);
                cursor.mergeCharFormat(bold);
                break;
            }
            case 4:
                if (below(20) == 0) {
                    // Replaces the whole text at once rather than typing into it.
                    memo.setPlainText(kField);
                    break;
                }
                [[fallthrough]];
            default:
                cursor.insertText(someKeys());
                break;
            }
            // Whatever happened, the text held and the grid located must equal what reading the
            // plain text afresh gives.
            const QString plain = document.toPlainText();
            QCOMPARE(QStringView(reinterpret_cast<const QChar*>(gridDocument.text().data()),
                                 static_cast<qsizetype>(gridDocument.text().size())),
                     QStringView(plain));
            const level::LocatedGrid& after = gridDocument.grid();
            QVERIFY(after == level::locateGrid(textView(plain)));
            const bool anyRow =
                std::any_of(told.begin(), told.end(), [](GridRows rows) { return rows.all(); });
            // Row-by-row checks need a grid read before the step, at least one report, and no
            // report for which all() holds; otherwise rows may have moved.
            if (!read || anyRow || told.empty()) {
                continue;
            }
            // The height is unchanged, and each row outside every told range must hold the same
            // digits in each cell, read from the text before and after.
            QCOMPARE(after.height(), before.height());
            for (std::size_t r = 0; r < after.height(); ++r) {
                const bool toldOf = std::any_of(told.begin(), told.end(), [r](GridRows rows) {
                    return r >= rows.first && r < rows.end;
                });
                for (std::size_t c = 0; !toldOf && c < after.rows[r].cells.size(); ++c) {
                    QCOMPARE(level::cellDigits(after, {r, c}, textView(plain)),
                             level::cellDigits(before, {r, c}, textView(beforeText)));
                }
            }
        }
    }

    void aStrokeIsOneUndoStep()
    {
        QPlainTextEdit memo(kField);
        GridDocument& gridDocument = GridDocument::of(memo.document());
        const PaintChoice eleven{.code = 11, .stamp = {}};
        // Paints between beginStroke and endStroke form one undo step.
        gridDocument.beginStroke();
        QVERIFY(gridDocument.paint({{0, 1}}, eleven, {0, 1}));
        // Row 0 column 1 already holds 11, so paint reports nothing written.
        QVERIFY(!gridDocument.paint({{0, 1}}, eleven, {0, 1})); // nothing new to write
        QVERIFY(gridDocument.paint({{1, 2}}, eleven, {0, 1}));
        gridDocument.endStroke();
        // After endStroke this paint is its own step: the first undo takes back only row 2 column
        // 1, the second the whole stroke.
        QVERIFY(gridDocument.paint({{2, 1}}, eleven, {2, 1}));
        const QString stroke = QStringLiteral("x\n02,11,01,04,\n02,01,11,04,\n02,02,02,04,999");
        memo.document()->undo();
        QCOMPARE(memo.toPlainText(), stroke);
        memo.document()->undo();
        QCOMPARE(memo.toPlainText(), kField);
    }
};

QTEST_MAIN(GridDocumentTest)
#include "grid_document_test.moc"
