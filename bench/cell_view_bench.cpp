// The cost of showing cells by kind in the text area: the split of the largest level
// shown, one keystroke inside it, and a 20 MB paste, each with the colouring off and on.
// Run: QT_QPA_PLATFORM=offscreen build/bin/cell_view_bench
#include "level/commands/split.h"
#include "testkit/level_texts.h"
#include "window/text_area/cell_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;

// The largest level in array form, walls around a field of every kind of cell.
std::string largestLevelArray()
{
    static constexpr int kInner[] = {1,  1,  1,  1,  1,  1,  1,  1,  2,  3,  4,  5,  6,  7,  8, 9,
                                     10, 11, 12, 15, 18, 20, 23, 24, 25, 26, 27, 29, 30, 45, 47};
    std::uint32_t seed = 12345;
    std::vector<int> codes;
    codes.reserve(kWidth * kHeight);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            int code = 1;
            if (column == 0) {
                code = 2;
            } else if (column == kWidth - 1) {
                code = 4;
            } else if (row == 0 || row == kHeight - 1) {
                code = 3;
            } else {
                seed = seed * 1664525u + 1013904223u;
                code = kInner[(seed >> 16) % std::size(kInner)];
            }
            if (row == kHeight / 2 && column == kWidth / 2) {
                code = 49;
            }
            codes.push_back(code);
        }
    }
    return testkit::arrayForm(codes);
}

QString linesOf(const std::string& coreText)
{
    QString text = QString::fromStdString(coreText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString largestLevelGrid()
{
    return linesOf(level::splitLevel(largestLevelArray(), kWidth, kHeight).text());
}

} // namespace

class CellViewBench : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showTheSplitOfTheLargestLevel_data() { addColouringColumn(); }
    void showTheSplitOfTheLargestLevel();
    void typeOneKeyInTheMiddleOfTheLargestLevel_data() { addColouringColumn(); }
    void typeOneKeyInTheMiddleOfTheLargestLevel();
    void paste20MegabytesOnOneLine_data() { addColouringColumn(); }
    void paste20MegabytesOnOneLine();
    void paste20MegabytesOfGridRows_data() { addColouringColumn(); }
    void paste20MegabytesOfGridRows();

private:
    static void addColouringColumn();
    void paste(const QString& text);

    std::unique_ptr<QPlainTextEdit> m_edit;
};

void CellViewBench::addColouringColumn()
{
    QTest::addColumn<bool>("colouring");
    QTest::newRow("plain") << false;
    QTest::newRow("coloured") << true;
}

void CellViewBench::init()
{
    QFETCH(bool, colouring);
    m_edit = std::make_unique<QPlainTextEdit>();
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_edit->resize(1030, 620);
    if (colouring) {
        showCellKinds(m_edit.get());
    }
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
}

void CellViewBench::cleanup()
{
    m_edit.reset();
}

// From the array in the text area to the grid on the screen: the split itself, the
// text replaced in one edit step, and the text area painted.
void CellViewBench::showTheSplitOfTheLargestLevel()
{
    const std::string array = largestLevelArray();
    m_edit->setPlainText(QString::fromStdString(array));
    QBENCHMARK
    {
        const QString grid = linesOf(level::splitLevel(array, kWidth, kHeight).text());
        QTextCursor cursor(m_edit->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(grid);
        m_edit->viewport()->repaint();
    }
}

// One digit typed over a selected digit in the middle of the grid, and the repaint.
void CellViewBench::typeOneKeyInTheMiddleOfTheLargestLevel()
{
    m_edit->setPlainText(largestLevelGrid());
    const QTextBlock middle = m_edit->document()->findBlockByNumber(kHeight / 2);
    m_edit->centerCursor();
    int typed = 0;
    QBENCHMARK
    {
        QTextCursor cursor(middle);
        cursor.setPosition(middle.position() + 3 * (kWidth / 2) + 1);
        cursor.setPosition(cursor.position() + 1, QTextCursor::KeepAnchor);
        m_edit->setTextCursor(cursor);
        QTest::keyClick(m_edit.get(), typed++ % 2 == 0 ? Qt::Key_5 : Qt::Key_9);
        m_edit->viewport()->repaint();
    }
}

// Through the clipboard into an empty text area, and the repaint.
void CellViewBench::paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    m_edit->clear();
    QBENCHMARK_ONCE
    {
        m_edit->paste();
        m_edit->viewport()->repaint();
    }
    QCOMPARE(m_edit->document()->characterCount() - 1, text.size());
}

void CellViewBench::paste20MegabytesOnOneLine()
{
    // The array form of grids far larger than any field, on one line.
    const QString cells = QStringLiteral("49,30,12,");
    paste(QStringLiteral("urr=array (") + cells.repeated(20'000'000 / cells.size()) +
          QStringLiteral("999)"));
}

void CellViewBench::paste20MegabytesOfGridRows()
{
    const QString grid = largestLevelGrid() + QLatin1Char('\n');
    paste(grid.repeated(20'000'000 / grid.size()));
}

QTEST_MAIN(CellViewBench)
#include "cell_view_bench.moc"
