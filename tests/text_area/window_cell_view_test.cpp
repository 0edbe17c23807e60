#include "tests/window/test_levels.h"
#include "tests/window/window_fixture.h"
#include "window/text_area/cell_highlighter.h"
#include "window/text_area/cell_tooltip.h"

#include <QTextBlock>
#include <QtTest>

// The cell view as the editor's window shows it in Memo1: the commands see the text as
// before, the grid they write is coloured, and its cells are explained under the mouse.
class WindowCellViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void splitAndJoinGiveTheSameTextWithTheGridColoured();
    void referenceTextsAroundTheGridStayPlain();
    void hintCountsRowsFromTheGridsFirstLine();

private:
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 34;

    [[nodiscard]] int gridRowCount();

    std::unique_ptr<WindowFixture> m_window;
};

void WindowCellViewTest::init()
{
    m_window = std::make_unique<WindowFixture>();
    m_window->setSizes(kWidth, kHeight);
}

void WindowCellViewTest::cleanup()
{
    m_window.reset();
}

int WindowCellViewTest::gridRowCount()
{
    int rows = 0;
    const QTextDocument& document = *m_window->memo().document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        rows += CellHighlighter::isGridRow(block) ? 1 : 0;
    }
    return rows;
}

void WindowCellViewTest::splitAndJoinGiveTheSameTextWithTheGridColoured()
{
    const std::vector<int> codes = testlevels::fieldCodes(kWidth, kHeight);
    const QString before = QStringLiteral("var poleLen=60;\n");
    const QString after = QStringLiteral(";\nfunction ins1() {}");
    const QString array = before + testlevels::arrayForm(codes) + after;
    m_window->setText(array);
    QCOMPARE(gridRowCount(), 0);

    m_window->click(QStringLiteral("Button2"));
    QVERIFY(m_window->messages().empty());
    QCOMPARE(m_window->text(),
             before + testlevels::gridRows(codes, kWidth).join(QLatin1Char('\n')) + after);
    QCOMPARE(gridRowCount(), kHeight);

    m_window->click(QStringLiteral("Button3"));
    QVERIFY(m_window->messages().empty());
    QCOMPARE(m_window->text(), array);
    QCOMPARE(gridRowCount(), 0);

    // Both commands are still single undo steps.
    m_window->memo().undo();
    QCOMPARE(gridRowCount(), kHeight);
    m_window->memo().undo();
    QCOMPARE(m_window->text(), array);
}

void WindowCellViewTest::referenceTextsAroundTheGridStayPlain()
{
    const std::vector<int> codes = testlevels::fieldCodes(kWidth, kHeight);
    m_window->setText(testlevels::arrayForm(codes));
    m_window->click(QStringLiteral("Button7"));
    m_window->click(QStringLiteral("Button2"));
    m_window->click(QStringLiteral("Button6"));
    QVERIFY(m_window->messages().empty());
    // The help text below the array, the grid in its place, the cell codes text after it:
    // only the grid's lines are rows.
    QCOMPARE(gridRowCount(), kHeight);
}

void WindowCellViewTest::hintCountsRowsFromTheGridsFirstLine()
{
    const std::vector<int> codes = testlevels::fieldCodes(kWidth, kHeight);
    m_window->setText(QStringLiteral("var poleLen=60;\n\n") + testlevels::arrayForm(codes));
    m_window->click(QStringLiteral("Button2"));
    QPlainTextEdit& memo = m_window->memo();

    // The big bug's cell: row kHeight - 6 counted from 0, column 5 from 0.
    const int row = kHeight - 6;
    const QTextBlock block = memo.document()->findBlockByNumber(2 + row);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + 3 * 5);
    memo.setTextCursor(cursor);
    memo.ensureCursorVisible();
    const QRect left = memo.cursorRect(cursor);
    const QPoint onCell(left.left() + 2, left.center().y());
    QCOMPARE(
        CellTooltip::hintAt(memo, onCell),
        QStringLiteral("Ряд %1, столбец 6: 49\n49 - ориентация вверх, левый верхний угол жука.")
            .arg(row + 1));
}

QTEST_MAIN(WindowCellViewTest)
#include "window_cell_view_test.moc"
