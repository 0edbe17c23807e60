// The one model over the text area's document: edits as one undo step, never applied to
// a text they were not made from.
#include "map/grid_document.h"

#include <QPlainTextEdit>
#include <QtTest>

class GridDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void editsFromAnOlderTextAreRefused()
    {
        QPlainTextEdit memo(QStringLiteral("x\n02,01,04,\n02,02,04,999"));
        GridDocument& model = GridDocument::of(memo.document());
        QCOMPARE(&GridDocument::of(memo.document()), &model);
        const std::vector<level::CellEdit> edits =
            level::paintCells(model.grid(), {{0, 1}}, 11, model.text());
        QTextCursor(memo.document()).insertText(QStringLiteral("yy"));
        QVERIFY(!model.apply(edits));
        QCOMPARE(memo.toPlainText(), QStringLiteral("yyx\n02,01,04,\n02,02,04,999"));
        QVERIFY(model.apply(level::paintCells(model.grid(), {{0, 1}}, 11, model.text())));
        QCOMPARE(memo.toPlainText(), QStringLiteral("yyx\n02,11,04,\n02,02,04,999"));
    }

    void aStepIsJoinedOnlyWhenNothingCameBetween()
    {
        QPlainTextEdit memo(QStringLiteral("02,01,01,04,\n02,02,02,04,999"));
        GridDocument& model = GridDocument::of(memo.document());
        const auto paint = [&model](std::size_t column, GridDocument::Step step) {
            return model.apply(level::paintCells(model.grid(), {{0, column}}, 30, model.text()),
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
};

QTEST_MAIN(GridDocumentTest)
#include "grid_document_test.moc"
