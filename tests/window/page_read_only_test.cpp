// A page that cannot be written where it is: marked at open in the caption, Ctrl+S offering
// «Сохранить как…», and a failed write said in the user's words with the system's after them.
#include "tests/files/permission_kit.h"
#include "tests/window/page_test_base.h"

#include <QFile>
#include <QtTest>

using namespace page_test;

// Every test here skips unless PermissionsChecked holds, because permission bits alone may not
// stop this user from writing, and then no read-only case would be real.
class PageReadOnlyTest : public PageTestBase {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void aReadOnlyPageIsMarkedAndOffersSaveAs_data()
    {
        // A true row makes the page's folder read-only and leaves the file as written; a false row
        // does the opposite.
        QTest::addColumn<bool>("folder"); // the folder read-only, else the file
        QTest::addColumn<QString>("cause");
        QTest::newRow("file") << false << QStringLiteral("Файл помечен «только для чтения».");
        QTest::newRow("folder") << true << QStringLiteral("В папку страницы нельзя записывать");
    }
    void aReadOnlyPageIsMarkedAndOffersSaveAs()
    {
        QFETCH(bool, folder);
        QFETCH(QString, cause);
        const PermissionsChecked permissions;
        if (!permissions.holds()) {
            QSKIP("permissions do not hold for this user");
        }
        const QString filePath = writePage(QStringLiteral("ro.htm"), "<p>abc</p>\r\n");
        // No write bit for anyone. For the folder, ExeOwner is added so the file inside it can
        // still be reached and opened.
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(folder ? m_dir->path() : filePath,
                                      folder ? readOnly | QFile::ExeOwner : readOnly));
        QVERIFY(m_window->form().pageActions().open(filePath));
        // QTRY_COMPARE waits, because the caption may change only once the window has handled its
        // events.
        QTRY_COMPARE(m_window->form().windowTitle(),
                     kTitle + QStringLiteral(" — ro.htm (только чтение)"));

        insertText(0, QStringLiteral("x"));
        // m_answers is empty at this point, so the answer rule returns the question's escape
        // answer. The checks that follow show that such an answer writes nothing and opens no file
        // dialog.
        save(); // Esc: nothing written, no dialog
        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions.front().contains(cause), qPrintable(m_questions.front()));
        QVERIFY(m_questions.front().endsWith(QStringLiteral("[Сохранить как…/Отмена]")));
        QCOMPARE(m_fileDialogs, 0);
        QCOMPARE(contents(filePath), QByteArray("<p>abc</p>\r\n"));

        // Answer 0 picks «Сохранить как…». With m_fileName empty, the file dialog gives back an
        // empty name, which counts as a cancel, so the page on disk stays as it was.
        m_answers = {0};
        m_fileName.clear(); // the dialog cancelled
        save();
        QCOMPARE(m_fileDialogs, 1);
        QCOMPARE(contents(filePath), QByteArray("<p>abc</p>\r\n"));
    }

    // «Сохранить как…» where the page cannot go: the message names the cause in words.
    void aFailedWriteSaysWhy_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a folder that is gone")
            << QStringLiteral("gone/game1.htm") << QStringLiteral("Папки страницы больше нет.");
        QTest::newRow("a read-only folder") << QStringLiteral("locked/game1.htm")
                                            << QStringLiteral("В папку страницы нельзя записывать");
    }
    void aFailedWriteSaysWhy()
    {
        QFETCH(QString, target);
        QFETCH(QString, cause);
        const PermissionsChecked permissions;
        if (!permissions.holds()) {
            QSKIP("permissions do not hold for this user");
        }
        // "locked" has read and search bits but no write bit. "gone" is never made, so each row's
        // target folder either refuses the write or does not exist.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("locked")));
        QVERIFY(QFile::setPermissions(path(QStringLiteral("locked")),
                                      QFile::ReadOwner | QFile::ExeOwner));
        const QString filePath = openedPage(QStringLiteral("game1.htm"), "<p>abc</p>\r\n");
        m_fileName = path(target);
        // saveAs returns false when the page could not be written. Exactly one message must then
        // name the cause.
        QVERIFY(!m_window->form().pageActions().saveAs());
        const QStringList said = messageTexts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.front().contains(cause), qPrintable(said.front()));
        QVERIFY(!QFile::exists(path(target)));
        // The owner's write bit on "locked" is given back before the test ends.
        QVERIFY(QFile::setPermissions(path(QStringLiteral("locked")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(contents(filePath), QByteArray("<p>abc</p>\r\n"));
    }
};

QTEST_MAIN(PageReadOnlyTest)
#include "page_read_only_test.moc"
