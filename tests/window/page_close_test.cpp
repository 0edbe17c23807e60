// Closing the window over an open page: the question about unsaved changes, answered
// through the seam and in the real box; what counts as a change («*» and the question); and
// the map window, which closes with the editor and stays where the close is cancelled.
#include "tests/window/page_test_base.h"
#include "window/dialogs/dialogs.h"
#include "window/map/map_window.h"
#include "window/open_save/page_actions.h"

#include <QMessageBox>
#include <QtTest>

using namespace page_test;

// The base fixture supplies the seam: each test fills m_answers with the answers to give, as 0
// save, 1 don't save and 2 cancel, and reads back in m_questions every question the close asked.
class PageCloseTest : public PageTestBase {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void closingAsksAboutUnsavedChanges_data();
    void closingAsksAboutUnsavedChanges();
    void realQuestionBoxOffersTheAnswers();
    void changeIsWhatASaveWouldWrite_data();
    void changeIsWhatASaveWouldWrite();
    void cancelKeepsEveryWindow();

private:
    // Replaces the two digits at position with digits.
    void retypeCell(int position, const QString& digits);
};

// A question comes only when a page is open and edited. Typed text with no page open closes
// without asking, cancel is the only answer that keeps the window open, and only save writes the
// file.
void PageCloseTest::closingAsksAboutUnsavedChanges_data()
{
    QTest::addColumn<bool>("pageOpen");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer"); // 0 save, 1 don't save, 2 cancel
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");

    QTest::newRow("no page, text typed") << false << true << 2 << false << true << false;
    QTest::newRow("page unchanged") << true << false << 2 << false << true << false;
    QTest::newRow("changed, save") << true << true << 0 << true << true << true;
    QTest::newRow("changed, don't save") << true << true << 1 << true << true << false;
    QTest::newRow("changed, cancel") << true << true << 2 << true << false << false;
}

void PageCloseTest::closingAsksAboutUnsavedChanges()
{
    QFETCH(bool, pageOpen);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    // Inserting "x" at position 0 turns this into "xabc\r\n", which is what a save must write with
    // the line end kept.
    const QByteArray original("abc\r\n");
    const QString filePath = writePage(QStringLiteral("game1.htm"), original);
    if (pageOpen) {
        QVERIFY(m_window->form().pageActions().open(filePath));
    }
    if (edited) {
        insertText(0, QStringLiteral("x"));
    }

    // Exactly one answer is queued, so a row that expects one question gets one answer for it.
    m_answers = {answer};
    QCOMPARE(m_window->form().close(), closed);
    QCOMPARE(m_questions.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(m_questions.front(),
                 QStringLiteral("В файле «game1.htm» есть несохранённые изменения. Сохранить "
                                "их? [Сохранить/Не сохранять/Отмена]"));
    }
    // The file is compared byte for byte. A row that doesn't save must leave the bytes exactly as
    // writePage wrote them, even with no page open.
    QCOMPARE(contents(filePath), written ? QByteArray("xabc\r\n") : original);
}

void PageCloseTest::realQuestionBoxOffersTheAnswers()
{
    const QString filePath = openedPage(QStringLiteral("game1.htm"), "abc\n");
    insertText(0, QStringLiteral("x"));
    // The question goes to a real QMessageBox instead of the queued answers. inspectMessageBox
    // runs the close and checks the box while it is open.
    m_window->answers().showRealQuestions(true);
    bool closed = false;
    // The box's first answer, «Сохранить», is clicked.
    QVERIFY(inspectMessageBox([&] { closed = m_window->form().close(); },
                              [](QMessageBox& box) {
                                  QCOMPARE(box.windowTitle(), QStringLiteral("Confirm"));
                                  QStringList answers;
                                  for (QAbstractButton* button : box.buttons()) {
                                      answers.append(button->text());
                                  }
                                  QCOMPARE(answers, (QStringList{QStringLiteral("Сохранить"),
                                                                 QStringLiteral("Не сохранять"),
                                                                 QStringLiteral("Отмена")}));
                              }));
    QVERIFY(closed);
    // The page was opened with "\n" line ends, and the save keeps them rather than writing "\r\n".
    QCOMPARE(contents(filePath), QByteArray("xabc\n"));
}

void PageCloseTest::retypeCell(int position, const QString& digits)
{
    // Selecting the two characters with KeepAnchor and then inserting replaces them. For example,
    // position 10 with "07" puts "07" where characters 10 and 11 stood.
    QTextCursor cursor(m_window->memo().document());
    cursor.setPosition(position);
    cursor.setPosition(position + 2, QTextCursor::KeepAnchor);
    cursor.insertText(digits);
}

void PageCloseTest::changeIsWhatASaveWouldWrite_data()
{
    // The edits are a space-separated list applied in order. "sizes" and "join" are commands, and
    // any other word is the digits retyped into the cell. In "07 02" the cell is set to 07 and
    // then back to its original 02.
    QTest::addColumn<QString>("edits"); // after «Разбить»
    QTest::addColumn<bool>("changed");
    QTest::newRow("split alone") << QString() << false;
    QTest::newRow("a cell changed") << QStringLiteral("07") << true;
    QTest::newRow("a cell changed and changed back") << QStringLiteral("07 02") << false;
    QTest::newRow("other sizes set, the join refuses") << QStringLiteral("sizes") << true;
    QTest::newRow("joined again") << QStringLiteral("join") << false;
}

// The «*» and the close question compare what a save would write (a grid joined) with the
// page as opened or saved: the split alone changes nothing a save would write.
void PageCloseTest::changeIsWhatASaveWouldWrite()
{
    QFETCH(QString, edits);
    QFETCH(bool, changed);
    // A 60×34 page; Button2 then splits its level into a grid.
    const QByteArray original = gamePage(levelCodes(60, 34));
    const QString filePath = openedPage(QStringLiteral("game1.htm"), original);
    m_window->click(QStringLiteral("Button2"));
    // The second cell of the grid's first row.
    const int cell =
        m_window->memo().document()->find(QStringLiteral("02,02,")).selectionStart() + 3;
    for (const QString& edit : edits.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (edit == QStringLiteral("sizes")) {
            // At 61×34, which differs from the 60×34 grid, the row expects the page to count as
            // changed.
            m_window->setSizes(61, 34);
        } else if (edit == QStringLiteral("join")) {
            m_window->click(QStringLiteral("Button3"));
        } else {
            retypeCell(cell, edit);
        }
    }
    QVERIFY(m_window->messages().empty());
    // Pending events are processed before the window title is read.
    QTest::qWait(0);
    QCOMPARE(m_window->form().windowTitle().endsWith(QLatin1Char('*')), changed);
    QCOMPARE(m_window->form().pageActions().isModified(), changed);

    // Cancel is queued, so a changed page keeps the window open while an unchanged one closes
    // without asking; either way the file keeps its original bytes.
    m_answers = {2};
    QCOMPARE(m_window->form().close(), !changed);
    QCOMPARE(m_questions.size(), changed ? 1 : 0);
    QCOMPARE(contents(filePath), original);
}

void PageCloseTest::cancelKeepsEveryWindow()
{
    std::ignore = openedPage(QStringLiteral("game1.htm"), "abc\r\n");
    insertText(0, QStringLiteral("x"));
    // Button8 opens the map window, found below by its object name and waited for until it is
    // exposed.
    m_window->click(QStringLiteral("Button8"));
    auto* map = m_window->form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
    QVERIFY(QTest::qWaitForWindowExposed(map));

    // Cancelling the close leaves both the editor and the map window visible.
    m_answers = {2};
    QVERIFY(!m_window->form().close());
    QVERIFY(m_window->form().isVisible());
    QVERIFY(map->isVisible());

    // "Don't save" closes the editor, and the map window is hidden with it.
    m_answers = {1};
    QVERIFY(m_window->form().close());
    QVERIFY(!m_window->form().isVisible());
    QVERIFY(!map->isVisible());
}

QTEST_MAIN(PageCloseTest)
#include "page_close_test.moc"
