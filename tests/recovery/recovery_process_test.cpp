// The real program killed with SIGKILL and started again: the text it held comes back byte
// for byte. Each run has its own data folder through XDG_DATA_HOME.
#include "blank_level.h"
#include "left_files.h"
#include "memo_text.h"
#include "recovery/recovery_store.h"
#include "window_fixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestRecoveryProcess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("krimby-editor"));
        QVERIFY(m_data.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        m_folder = RecoveryStore::defaultFolder();
        QVERIFY(m_folder.startsWith(m_data.path()));
    }

    void killedEditorLosesNothing()
    {
        // The largest level, and characters outside ASCII, as the text area holds them.
        const std::string text =
            level::blankLevel(230, 150) + "\r\nурр\r\n\xF0\x9F\x90\x9B end\r\n";
        const QString earlier = left_files::leaveText(
            m_folder, QStringLiteral("earlier"), text, QDateTime::currentDateTimeUtc());

        QProcess editor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(KRIMBY_EDITOR_PATH), {});
        QVERIFY(editor.waitForStarted());
        // The running editor offers the earlier text and holds it while it does.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(earlier + QStringLiteral(".lock")), 30000);
        editor.kill();
        QVERIFY(editor.waitForFinished());
        QCOMPARE(editor.exitStatus(), QProcess::CrashExit);

        WindowFixture window;
        window.form().startRecovery(m_folder);
        window.click(QStringLiteral("RecoveryRestore"));
        QCOMPARE(memo::wholeText(window.memo()), text);
        QVERIFY(!QFile::exists(earlier));
    }

private:
    QTemporaryDir m_data;
    QString m_folder;
};

QTEST_MAIN(TestRecoveryProcess)
#include "recovery_process_test.moc"
