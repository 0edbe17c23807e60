// The real program killed with SIGKILL and started again: the text it held comes back byte
// for byte. Each run has its own data folder through XDG_DATA_HOME.
#include "level/commands/blank_level.h"
#include "tests/recovery/left_files.h"
#include "tests/window/window_fixture.h"
#include "window/dialogs/dialogs.h"
#include "window/document/memo_text.h"
#include "window/open_save/page_actions.h"
#include "window/recovery/recovery_store.h"

#include <QLockFile>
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

    void init() { QVERIFY(QDir(m_folder).removeRecursively()); }

    // The editor opens a page given on its command line; killed once it has kept the text,
    // it loses nothing, and the page file comes back with the text. (The page is changed on
    // disk afterwards: a text its page holds is not offered.)
    void killedEditorKeepsThePageItOpened()
    {
        QTemporaryDir pages;
        QVERIFY(pages.isValid());
        const QString page = pages.filePath(QStringLiteral("уровень 1.html"));
        const std::string text = "<script>\r\nurr=array (" + std::string(6000, '2') +
                                 ",4,999);\r\npoleLen=113; poleVs=54;\r\n</script>\r\n";
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text.data(), static_cast<qint64>(text.size())),
                 static_cast<qint64>(text.size()));
        file.close();

        QProcess editor;
        startEditor(editor, {page});
        // Kept about a second after the page was opened.
        QTRY_VERIFY_WITH_TIMEOUT(keptPageTexts().contains({page, text}), 30000);
        killEditor(editor);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        QCOMPARE(file.write("<!-- changed elsewhere -->\r\n"), 28);
        file.close();

        WindowFixture window;
        window.form().startRecovery(m_folder);
        window.click(QStringLiteral("RecoveryRestore"));
        QCOMPARE(memo::wholeText(window.memo()), text);
        QCOMPARE(window.form().pageActions().path(), page);
        QVERIFY(left_files::names(m_folder).size() == 1);
        // The restored text differs from the page on disk: the close asks, and is not saved.
        window.answers().setAnswerRule([](const Question&) { return 1; });
        window.form().close();
    }

    // The editor killed while it offers a text an earlier session left: the text is still
    // there to be offered at the next start.
    void killedEditorLosesNothing()
    {
        // The largest level, and characters outside ASCII, as the text area holds them.
        const std::string text =
            level::blankLevel(230, 150) + "\r\nурр\r\n\xF0\x9F\x90\x9B end\r\n";
        const QString earlier = left_files::leaveText(m_folder, QStringLiteral("earlier"), text,
                                                      QDateTime::currentDateTimeUtc());

        QProcess editor;
        startEditor(editor, {});
        // The running editor offers the earlier text and holds it while it does. The lock
        // file appears before its owner writes who holds it; killed in between, the lock
        // would not look stale for half a minute, so wait until it names its owner.
        QTRY_VERIFY_WITH_TIMEOUT(lockNamesItsOwner(earlier + QStringLiteral(".lock")), 30000);
        killEditor(editor);

        WindowFixture window;
        window.form().startRecovery(m_folder);
        window.click(QStringLiteral("RecoveryRestore"));
        QCOMPARE(memo::wholeText(window.memo()), text);
        QVERIFY(!QFile::exists(earlier));
    }

private:
    void startEditor(QProcess& editor, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(KRIMBY_EDITOR_PATH), arguments);
        QVERIFY(editor.waitForStarted());
    }

    static void killEditor(QProcess& editor)
    {
        editor.kill(); // SIGKILL
        QVERIFY(editor.waitForFinished());
        QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
    }

    [[nodiscard]] static bool lockNamesItsOwner(const QString& lockFile)
    {
        qint64 pid = 0;
        QString hostName;
        QString appName;
        return QLockFile(lockFile).getLockInfo(&pid, &hostName, &appName) && pid > 0;
    }

    // The page path and text of every readable recovery file.
    [[nodiscard]] QList<std::pair<QString, std::string>> keptPageTexts() const
    {
        QList<std::pair<QString, std::string>> kept;
        for (const QString& name : left_files::names(m_folder)) {
            if (const auto read = left_files::read(QDir(m_folder).filePath(name))) {
                kept.append({read->pagePath, read->text});
            }
        }
        return kept;
    }

    QTemporaryDir m_data;
    QString m_folder;
};

QTEST_MAIN(TestRecoveryProcess)
#include "recovery_process_test.moc"
