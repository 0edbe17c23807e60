// The cost of keeping the text for recovery, offscreen: one write of the largest level
// (230 x 150) as the timer makes it, the window's part and the writer thread's part apart,
// and a keystroke in that level with recovery on and off.
//
// Run: QT_QPA_PLATFORM=offscreen build/bin/recovery_bench
#include "level/commands/blank_level.h"
#include "window/document/memo_text.h"
#include "window/form1.h"
#include "window/recovery/recovery_file.h"
#include "window/recovery/recovery_store.h"
#include "window/recovery/recovery_writer.h"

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
    void keepLargestLevel_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("window: text read and handed to the writer") << QStringLiteral("window");
        QTest::newRow("writer: file bytes made and written") << QStringLiteral("file");
        QTest::newRow("of which the file bytes made") << QStringLiteral("encode");
    }

    // What the timer does about a second after a change: the window reads the text and hands
    // it to the writer's thread, which makes the file's bytes and replaces the file.
    void keepLargestLevel()
    {
        QFETCH(QString, part);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TForm1 form;
        auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        memo::replaceWholeText(*memo, level::blankLevel(kWidth, kHeight));
        const std::string text = memo::wholeText(*memo);
        const QString pagePath = QStringLiteral("/home/user/level.html");
        RecoveryStore store(dir.filePath(QStringLiteral("recovery")));
        QVERIFY(store.isOn());
        if (part == QStringLiteral("window")) {
            RecoveryWriter writer(store);
            QBENCHMARK
            {
                writer.write(memo::wholeText(*memo), pagePath);
            }
            writer.finish();
            QVERIFY(writer.isOn());
        } else if (part == QStringLiteral("file")) {
            QBENCHMARK
            {
                QVERIFY(store.keep(text, pagePath));
            }
        } else {
            QBENCHMARK
            {
                QVERIFY(!encodeRecoveryFile({.text = text,
                                             .pagePath = pagePath,
                                             .keptAt = QDateTime::currentDateTimeUtc()})
                             .isEmpty());
            }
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
