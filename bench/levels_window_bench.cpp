// «Уровни игры» on the folder of 100 pages of the largest level (230 x 150) with 40 of the
// game's pictures, the editor holding game1.htm, offscreen. Measured from the command (Ctrl+L):
// the names, sizes and dates in the list; every picture drawn; the longest the window's thread
// went without running its events while the pictures came in, the list scrolled a row every
// frame; and the memory the open window takes (RSS after every picture, less RSS before).
// Budgets: 200 ms, 2 s on 2 cores, 16 ms, 100 MB. Each run opens a new window; the memory is
// measured first thing in a process of its own:
//   QT_QPA_PLATFORM=offscreen build/bin/levels_window_bench memoryWithTheWindowOpen
//
// Run: QT_QPA_PLATFORM=offscreen build/bin/levels_window_bench [-median N]
#include "app/long_text_memory.h"
#include "bench/levels_folder.h"
#include "window/dialogs/dialog_answers.h"
#include "window/form1.h"
#include "window/levels/level_list_model.h"
#include "window/levels/levels_window.h"
#include "window/open_save/page_actions.h"
#include "window/session/session.h"
#include "window/session/session_commands.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

namespace {

// The resident memory of this process, from /proc; 0 where it cannot be read.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return 0;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return 0;
}

// The longest time the thread went between two turns of its event loop, while it lives.
class FrameGaps : public QObject {
public:
    FrameGaps()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        connect(&m_tick, &QTimer::timeout, this,
                [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_since.start();
        m_tick.start();
    }
    [[nodiscard]] qint64 longestMs() const { return m_longest; }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

} // namespace

class LevelsWindowBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        keepMemoryForLongTexts(); // as the editor does
        QVERIFY(m_folder.isValid());
        QVERIFY(m_settings.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("krimby-editor-bench"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QVERIFY(levels_folder::fill(QDir(m_folder.path())));
        qInfo("%d pages of %d x %d, %d pictures, %d threads", levels_folder::kPages,
              levels_folder::kWidth, levels_folder::kHeight, levels_folder::kPictures,
              QThread::idealThreadCount());
    }
    void init()
    {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QVERIFY(m_form->pageActions().open(m_folder.filePath(QStringLiteral("game1.htm"))));
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        m_form.reset();
        for (const level::Message& message : m_answers.messages()) {
            qFatal("unexpected message: %s", message.text.c_str());
        }
    }

    // Budget: 200 ms from the command to the names, sizes and dates listed.
    void listShown()
    {
        QBENCHMARK_ONCE
        {
            LevelsWindow& levels = open();
            QSignalSpy listed(&levels, &LevelsWindow::listShown);
            QVERIFY(listed.wait(10000));
        }
        QCOMPARE(levels().model().rowCount(), levels_folder::kPages);
    }

    // Budget: 2 s from the command to every picture drawn.
    void everyPictureDrawn()
    {
        QBENCHMARK_ONCE
        {
            LevelsWindow& levels = open();
            QSignalSpy read(&levels, &LevelsWindow::allRead);
            QVERIFY(read.wait(60000));
        }
        checkEveryPicture();
    }

    // Budget: 16 ms; the list scrolled a row every 16 ms meanwhile, so that new rows are
    // painted as pictures come.
    void longestFrameGapWhilePicturesComeIn()
    {
        QTimer scroll;
        scroll.setInterval(16);
        LevelsWindow& levels = open();
        QSignalSpy listed(&levels, &LevelsWindow::listShown);
        QVERIFY(listed.wait(10000));
        // From the list shown: the pictures come in, drawn on the pool's threads.
        const FrameGaps gaps;
        QScrollBar& bar = *levels.list().verticalScrollBar();
        connect(&scroll, &QTimer::timeout, this,
                [&bar] { bar.setValue(bar.value() >= bar.maximum() ? 0 : bar.value() + 40); });
        scroll.start();
        QSignalSpy read(&levels, &LevelsWindow::allRead);
        QVERIFY(read.wait(60000));
        const qint64 whileReading = gaps.longestMs();
        // For scale: the same scrolling with nothing left to read, and a scroll's own paint.
        const FrameGaps idle;
        QTest::qWait(1000);
        QElapsedTimer paint;
        paint.start();
        for (int step = 0; step < 20; ++step) {
            bar.setValue(bar.value() >= bar.maximum() ? 0 : bar.value() + 40);
            levels.list().viewport()->repaint();
        }
        qInfo("longest gap: %lld ms while reading, %lld ms scrolling alone; a scroll's paint "
              "%.1f ms",
              static_cast<long long>(whileReading), static_cast<long long>(idle.longestMs()),
              double(paint.elapsed()) / 20);
        scroll.stop();
        checkEveryPicture();
        QTest::setBenchmarkResult(static_cast<qreal>(whileReading), QTest::WalltimeMilliseconds);
    }

    // Budget: 100 MB more with the window open than without it.
    void memoryWithTheWindowOpen()
    {
        // Qt Test runs a function that sets its result more than once, and the second window
        // finds the heap grown by the first: the first figure is the one reported.
        if (m_memory) {
            QTest::setBenchmarkResult(static_cast<qreal>(*m_memory), QTest::BytesAllocated);
            return;
        }
        QCoreApplication::processEvents();
        const qint64 before = residentBytes();
        LevelsWindow& levels = open();
        QSignalSpy read(&levels, &LevelsWindow::allRead);
        QVERIFY(read.wait(60000));
        QCoreApplication::processEvents();
        const qint64 after = residentBytes();
        qInfo("RSS before %.1f MB, with the window open %.1f MB (pictures kept: %.1f MB)",
              double(before) / 1e6, double(after) / 1e6,
              double(levels.model().pictureBytes()) / 1e6);
        m_memory = after - before;
        QTest::setBenchmarkResult(static_cast<qreal>(*m_memory), QTest::BytesAllocated);
    }

private:
    LevelsWindow& open()
    {
        m_form->session().commands().action(SessionCommand::Levels).trigger();
        return levels();
    }
    LevelsWindow& levels() const { return *m_form->findChild<LevelsWindow*>(); }

    void checkEveryPicture() const
    {
        const LevelListModel& model = levels().model();
        QCOMPARE(model.rowCount(), levels_folder::kPages);
        for (int row = 0; row < model.rowCount(); ++row) {
            QVERIFY(!model.shown(row).picture->isNull());
        }
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_settings;
    DialogAnswers m_answers;
    std::unique_ptr<TForm1> m_form;
    std::optional<qint64> m_memory;
};

QTEST_MAIN(LevelsWindowBench)
#include "levels_window_bench.moc"
