// The open page changed on disk by another program while the editor runs: the bar that
// says so, reading the page again, keeping the text, and the editor's own saves.
#include "tests/window/page_test_base.h"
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

private:
    [[nodiscard]] QWidget& bar() { return m_window->control(QStringLiteral("PageChangedBar")); }
};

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
    m_window->click(QStringLiteral("PageReread"));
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

    m_answers = {0};
    save();
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_questions.front().endsWith(QStringLiteral("[Перезаписать/Отмена]")));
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

QTEST_MAIN(PageWatchTest)
#include "page_watch_test.moc"
