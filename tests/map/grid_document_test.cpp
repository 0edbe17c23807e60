// The one grid document over the text area's document: edits as one undo step, never applied to
// a text they were not made from, each telling which rows it wrote.
#include "window/document/grid_document.h"

#include <QPlainTextEdit>
#include <QtTest>

namespace {

// A line before the grid, then three rows.
const QString kField = QStringLiteral("x\n02,01,01,04,\n02,01,01,04,\n02,02,02,04,999");

enum class Edit { PaintOneCell, PaintTwoRows, Fill, LayStamp, Typing, Undo };

void perform(Edit edit, GridDocument& gridDocument)
{
    const PaintChoice eleven{.code = 11, .stamp = {}};
    switch (edit) {
    case Edit::PaintOneCell:
        gridDocument.paint({{1, 1}}, eleven, {1, 1});
        break;
    case Edit::PaintTwoRows:
        gridDocument.paint({{0, 1}, {2, 2}}, eleven, {0, 1});
        break;
    case Edit::Fill:
        gridDocument.fill({0, 1}, eleven);
        break;
    case Edit::LayStamp:
        gridDocument.lay({1, 1}, level::kBigStone);
        break;
    case Edit::Typing:
        QTextCursor(gridDocument.document()).insertText(QStringLiteral("y"));
        break;
    case Edit::Undo:
        gridDocument.document()->undo();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class GridDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void editsFromAnOlderTextAreRefused()
    {
        QPlainTextEdit memo(QStringLiteral("x\n02,01,04,\n02,02,04,999"));
        GridDocument& gridDocument = GridDocument::of(memo.document());
        QCOMPARE(&GridDocument::of(memo.document()), &gridDocument);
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
        QVERIFY(paint(2, GridDocument::Step::SameAsLast));
        memo.document()->undo();
        QCOMPARE(memo.toPlainText(), QStringLiteral("02,30,01,04,\n02,02,02,04,999)"));
    }

    void changeTellsWhichRowsAnEditWrote_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allRows");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("end");
        const auto rows = [](int first, int end) { return std::pair{first, end}; };
        const struct {
            const char* name;
            Edit edit;
            const char* text;
            std::pair<int, int> rows; // {0, 0}: any row
        } cases[] = {
            {"one cell", Edit::PaintOneCell, "x\n02,01,01,04,\n02,11,01,04,\n02,02,02,04,999",
             rows(1, 2)},
            {"cells of two rows", Edit::PaintTwoRows,
             "x\n02,11,01,04,\n02,01,01,04,\n02,02,11,04,999", rows(0, 3)},
            {"fill", Edit::Fill, "x\n02,11,11,04,\n02,11,11,04,\n02,02,02,04,999", rows(0, 2)},
            {"stamp", Edit::LayStamp, "x\n02,01,01,04,\n02,07,08,04,\n02,09,10,04,999", rows(1, 3)},
            {"typing", Edit::Typing, "yx\n02,01,01,04,\n02,01,01,04,\n02,02,02,04,999", rows(0, 0)},
        };
        for (const auto& c : cases) {
            QTest::newRow(c.name) << c.edit << QString::fromLatin1(c.text) << (c.rows.second == 0)
                                  << c.rows.first << c.rows.second;
        }
    }
    void changeTellsWhichRowsAnEditWrote()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, text);
        QFETCH(bool, allRows);
        QFETCH(int, first);
        QFETCH(int, end);
        QPlainTextEdit memo(kField);
        GridDocument& gridDocument = GridDocument::of(memo.document());
        std::vector<GridRows> told;
        connect(&gridDocument, &GridDocument::changed, this,
                [&told](GridRows rows) { told.push_back(rows); });
        perform(edit, gridDocument);
        QCOMPARE(memo.toPlainText(), text);
        QCOMPARE(told.size(), std::size_t{1});
        QCOMPARE(told.front().all(), allRows);
        if (!allRows) {
            QCOMPARE(told.front().first, static_cast<std::size_t>(first));
            QCOMPARE(told.front().end, static_cast<std::size_t>(end));
        }
        // Taking the edit back may move anything.
        told.clear();
        perform(Edit::Undo, gridDocument);
        QCOMPARE(memo.toPlainText(), kField);
        QVERIFY(!told.empty() && told.back().all());
    }

    void aStrokeIsOneUndoStep()
    {
        QPlainTextEdit memo(kField);
        GridDocument& gridDocument = GridDocument::of(memo.document());
        const PaintChoice eleven{.code = 11, .stamp = {}};
        gridDocument.beginStroke();
        QVERIFY(gridDocument.paint({{0, 1}}, eleven, {0, 1}));
        QVERIFY(!gridDocument.paint({{0, 1}}, eleven, {0, 1})); // nothing new to write
        QVERIFY(gridDocument.paint({{1, 2}}, eleven, {0, 1}));
        gridDocument.endStroke();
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
