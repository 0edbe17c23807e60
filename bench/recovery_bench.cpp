// The cost of keeping the text for recovery, offscreen: one write of the largest level
// (230 x 150) as the timer makes it, from the text area to the file on disk, and a
// keystroke in that level with recovery on and off.
//
// Run: QT_QPA_PLATFORM=offscreen build/bin/recovery_bench
#include "blank_level.h"
#include "form1.h"
#include "memo_text.h"
#include "recovery/recovery_store.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;

} // namespace

class RecoveryBench : public QObject {
    Q_OBJECT

private slots:
    // What the timer does about a second after a change: read the text, write the file.
    void keepLargestLevel()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TForm1 form;
        auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        memo::replaceWholeText(*memo, level::blankLevel(kWidth, kHeight));
        RecoveryStore store(dir.filePath(QStringLiteral("recovery")));
        QVERIFY(store.isOn());
        QBENCHMARK
        {
            QVERIFY(store.keep(memo::wholeText(*memo), QStringLiteral("/home/user/level.html")));
        }
    }

    void typeInLargestLevel_data()
    {
        QTest::addColumn<bool>("recovery");
        QTest::newRow("recovery off") << false;
        QTest::newRow("recovery on") << true;
    }

    // A keystroke alone: with recovery on it only notes the change for the timer.
    void typeInLargestLevel()
    {
        QFETCH(bool, recovery);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TForm1 form;
        if (recovery) {
            form.startRecovery(dir.filePath(QStringLiteral("recovery")));
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        memo::replaceWholeText(*memo, level::blankLevel(kWidth, kHeight));
        memo->moveCursor(QTextCursor::End);
        QBENCHMARK
        {
            QTest::keyClick(memo, Qt::Key_1);
            memo->viewport()->repaint();
        }
    }
};

QTEST_MAIN(RecoveryBench)
#include "recovery_bench.moc"
