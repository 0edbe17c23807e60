// The open page changed on disk by another program while the editor runs: the bar that
// says so, reading the page again, keeping the text, and the editor's own saves.
#include "level/grid/cell_edits.h"
#include "tests/window/page_test_base.h"
#include "window/document/grid_document.h"
#include "window/open_save/page_actions.h"

#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QtTest>

using namespace page_test;

namespace {

// Writes bytes over the file at path as another program would: in place, or to a new file
// renamed over the old one as many editors do.
void changeOnDisk(const QString& path, const QByteArray& bytes, bool atomically)
{
    if (atomically) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            qFatal("Cannot replace the test page");
        }
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        qFatal("Cannot write the test page");
    }
}

// Long enough for the watcher to have reported a change, had there been one.
constexpr int kSettleMs = 600;

} // namespace

class PageWatchTest : public PageTestBase {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void changedPageShowsTheBarAndRereads_data();
    void changedPageShowsTheBarAndRereads();
    void keepLeavesTheTextAndTheNextSaveAsks();
    void ownSavesAndUnchangedBytesShowNothing();
    void rereadAskedWithEditsKeepsThemOnEscape();
    void mergeTakesBothSidesAndTheSaveWritesThem();
    void conflictsAreListedAndTakenFromOneSide_data();
    void conflictsAreListedAndTakenFromOneSide();

private:
    [[nodiscard]] QWidget& bar() { return m_window->control(QStringLiteral("PageChangedBar")); }
    // Gives the cells of the text's level their codes, as painting them would: one step.
    void paintInText(const std::vector<level::PlacedCode>& cells);
    [[nodiscard]] int codeInText(level::CellPosition cell);
};

void PageWatchTest::paintInText(const std::vector<level::PlacedCode>& cells)
{
    GridDocument& document = GridDocument::of(m_window->memo().document());
    QVERIFY(document.apply(level::placeCodes(document.grid(), cells, document.text())));
}

int PageWatchTest::codeInText(level::CellPosition cell)
{
    return GridDocument::of(m_window->memo().document()).codeAt(cell).value_or(-1);
}

void PageWatchTest::changedPageShowsTheBarAndRereads_data()
{
    QTest::addColumn<bool>("atomically");
    QTest::newRow("written in place") << false;
    QTest::newRow("replaced by a renamed file") << true;
}

void PageWatchTest::changedPageShowsTheBarAndRereads()
{
    QFETCH(bool, atomically);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), "abc\r\n");
    QVERIFY(!bar().isVisible());
    insertText(0, QStringLiteral("x"));

    changeOnDisk(filePath, "theirs\r\n", atomically);
    QTRY_VERIFY(bar().isVisible());
    auto* label = bar().findChild<QLabel*>(QStringLiteral("PageChangedLabel"));
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), QStringLiteral("Страница изменена на диске"));
    QCOMPARE(m_window->text(), QStringLiteral("xabc\n"));
    QVERIFY(m_questions.isEmpty());

    QVERIFY(m_window->activate());
    // The text's own change is not dropped unasked: the question says what it is.
    m_answers = {2};
    m_window->click(QStringLiteral("PageReread"));
    QCOMPARE(m_questions.size(), 1);
    QVERIFY2(m_questions.front().contains(QStringLiteral("Ваши изменения: 1 строка вне уровня")),
             qPrintable(m_questions.front()));
    QVERIFY(m_questions.front().endsWith(
        QStringLiteral("[Объединить/Перезаписать/Перечитать/Отмена]")));
    QCOMPARE(m_window->text(), QStringLiteral("theirs\n"));
    QVERIFY(!bar().isVisible());
    // The user carries on in the text area, not in whatever control came next.
    QCOMPARE(QApplication::focusWidget(), &m_window->memo());
    QTRY_COMPARE(m_window->form().windowTitle(), kTitle + QStringLiteral(" — game1.htm"));
    m_window->memo().undo();
    QCOMPARE(m_window->text(), QStringLiteral("xabc\n"));

    // The page is still watched after it was replaced: a second change shows the bar again.
    changeOnDisk(filePath, "theirs again\r\n", atomically);
    QTRY_VERIFY(bar().isVisible());
}

void PageWatchTest::keepLeavesTheTextAndTheNextSaveAsks()
{
    const QString filePath = openedPage(QStringLiteral("game1.htm"), "abc\r\n");
    insertText(0, QStringLiteral("x"));
    changeOnDisk(filePath, "theirs\r\n", true);
    QTRY_VERIFY(bar().isVisible());

    m_window->click(QStringLiteral("PageKeep"));
    QVERIFY(!bar().isVisible());
    QCOMPARE(m_window->text(), QStringLiteral("xabc\n"));
    // Told once: the same bytes do not bring the bar back.
    QTest::qWait(kSettleMs);
    QVERIFY(!bar().isVisible());

    m_answers = {1};
    save();
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_questions.front().endsWith(
        QStringLiteral("[Объединить/Перезаписать/Перечитать/Отмена]")));
    QCOMPARE(contents(filePath), QByteArray("xabc\r\n"));
    QTest::qWait(kSettleMs);
    QVERIFY(!bar().isVisible());
}

void PageWatchTest::ownSavesAndUnchangedBytesShowNothing()
{
    const QString filePath = openedPage(QStringLiteral("game1.htm"), "abc\r\n");
    insertText(0, QStringLiteral("x"));
    save();
    m_fileName = path(QStringLiteral("copy.htm"));
    m_window->form().pageActions().saveAs();
    insertText(0, QStringLiteral("y"));
    save();
    // Another program writes the same bytes again.
    changeOnDisk(m_fileName, "yxabc\r\n", false);
    changeOnDisk(filePath, "changed, but no longer the open page\r\n", false);
    QTest::qWait(kSettleMs);
    QVERIFY(!bar().isVisible());
    QVERIFY(m_questions.isEmpty());
}

void PageWatchTest::rereadAskedWithEditsKeepsThemOnEscape()
{
    const std::vector<int> codes = levelCodes(60, 34);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), gamePage(codes));
    paintInText({{{1, 1}, 30}, {{1, 2}, 30}, {{1, 3}, 30}});
    insertText(0, QStringLiteral("<!-- mine -->\n"));
    const QString edited = m_window->text();
    std::vector<int> theirs = codes;
    theirs[60 * 5 + 5] = 45;
    changeOnDisk(filePath, gamePage(theirs), true);
    QTRY_VERIFY(bar().isVisible());

    m_window->click(QStringLiteral("PageReread"));
    QCOMPARE(m_questions.size(), 1);
    QVERIFY2(m_questions.front().contains(
                 QStringLiteral("Ваши изменения: 3 клетки уровня и 1 строка вне уровня")),
             qPrintable(m_questions.front()));
    QVERIFY2(m_questions.front().contains(QStringLiteral("Изменения на диске: 1 клетка уровня")),
             qPrintable(m_questions.front()));
    QCOMPARE(m_window->text(), edited);
    QVERIFY(bar().isVisible());
}

void PageWatchTest::mergeTakesBothSidesAndTheSaveWritesThem()
{
    const std::vector<int> codes = levelCodes(60, 34);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), gamePage(codes));
    paintInText({{{1, 1}, 30}, {{2, 2}, 30}, {{3, 3}, 30}});
    std::vector<int> theirs = codes;
    theirs[60 * 10 + 10] = 45;
    changeOnDisk(filePath, gamePage(theirs), true);
    QTRY_VERIFY(bar().isVisible());

    // Ctrl+S asks; «Объединить» writes nothing yet.
    m_answers = {0};
    save();
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(contents(filePath), gamePage(theirs));
    for (const level::CellPosition cell : {level::CellPosition{1, 1}, {2, 2}, {3, 3}}) {
        QCOMPARE(codeInText(cell), 30);
    }
    QCOMPARE(codeInText({10, 10}), 45);
    QVERIFY(!bar().isVisible());
    // One step: its undo gives the editor's text again.
    m_window->memo().undo();
    QCOMPARE(codeInText({10, 10}), codes[60 * 10 + 10]);
    m_window->memo().redo();

    save();
    QCOMPARE(m_questions.size(), 1); // the page on disk is the merge's: no question
    std::vector<int> both = theirs;
    for (const int at : {60 + 1, 2 * 60 + 2, 3 * 60 + 3}) {
        both[static_cast<std::size_t>(at)] = 30;
    }
    QCOMPARE(contents(filePath), gamePage(both));
}

void PageWatchTest::conflictsAreListedAndTakenFromOneSide_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("code");
    QTest::newRow("«Взять мои»") << 0 << 30;
    QTest::newRow("«Взять с диска»") << 1 << 45;
}

void PageWatchTest::conflictsAreListedAndTakenFromOneSide()
{
    QFETCH(int, answer);
    QFETCH(int, code);
    const std::vector<int> codes = levelCodes(60, 34);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), gamePage(codes));
    paintInText({{{4, 7}, 30}, {{6, 6}, 30}});
    std::vector<int> theirs = codes;
    theirs[60 * 4 + 7] = 45;
    changeOnDisk(filePath, gamePage(theirs), true);
    QTRY_VERIFY(bar().isVisible());

    m_answers = {0, answer};
    m_window->click(QStringLiteral("PageReread"));
    QCOMPARE(m_questions.size(), 2);
    QVERIFY2(m_questions[1].contains(QStringLiteral("клетка 5:8: у вас 30, на диске 45")),
             qPrintable(m_questions[1]));
    QVERIFY(m_questions[1].endsWith(QStringLiteral("[Взять мои/Взять с диска/Отмена]")));
    QCOMPARE(codeInText({4, 7}), code);
    QCOMPARE(codeInText({6, 6}), 30); // no conflict: the editor's own change stays
    QCOMPARE(contents(filePath), gamePage(theirs));
}

QTEST_MAIN(PageWatchTest)
#include "page_watch_test.moc"
