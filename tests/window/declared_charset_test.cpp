// A page of plain ASCII is saved in the encoding its <meta> declares, so that Cyrillic typed
// into it reads in the browser as it was typed.
#include "tests/window/window_fixture.h"
#include "window/form1.h"
#include "window/open_save/page_actions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>
#include <memory>

// Each row writes an ASCII-only page with a given head, opens it through the page actions, inserts
// Cyrillic text and saves it. The saved bytes are then compared with the expected encoding of that
// text.
class TestDeclaredCharset : public QObject {
    Q_OBJECT

private slots:
    void typedCyrillicIsSavedInTheDeclaredEncoding_data();
    void typedCyrillicIsSavedInTheDeclaredEncoding();
};

void TestDeclaredCharset::typedCyrillicIsSavedInTheDeclaredEncoding_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("typed"); // «Кримбы» as the page must hold it

    // Both rows that declare the Cyrillic code page share these bytes, so the two declaration
    // forms and the spellings windows-1251 and CP1251 must lead to the same encoding.
    const QByteArray krimby1251("\xCA\xF0\xE8\xEC\xE1\xFB");
    const QByteArray krimbyUtf8("Кримбы");
    QTest::newRow("meta charset windows-1251")
        << QByteArray("<meta charset=\"windows-1251\">") << krimby1251;
    QTest::newRow("http-equiv cp1251")
        << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=CP1251\">")
        << krimby1251;
    QTest::newRow("meta charset utf-8") << QByteArray("<meta charset=\"utf-8\">") << krimbyUtf8;
    // With a UTF-8 declaration or none at all, the saved text is expected to be the literal's
    // UTF-8 bytes.
    QTest::newRow("no declaration") << QByteArray("<title>game</title>") << krimbyUtf8;
}

void TestDeclaredCharset::typedCyrillicIsSavedInTheDeclaredEncoding()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, typed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("game1.htm"));
    // The page holds only ASCII, so its contents say nothing about the encoding; only the head's
    // declaration can decide it.
    const QByteArray before = "<html><head>" + head + "</head>\r\n<p>";
    const QByteArray after = "</p></html>\r\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(before + after) == before.size() + after.size());
    }
    WindowFixture window;
    QVERIFY(window.form().pageActions().open(path));
    QVERIFY(window.messages().empty());

    QTextCursor cursor(window.memo().document());
    // The cursor goes right after "<p>": its index plus 3, the tag's length.
    cursor.setPosition(static_cast<int>(window.text().indexOf(QStringLiteral("<p>")) + 3));
    cursor.insertText(QStringLiteral("Кримбы"));
    // Clicking Button10 is what writes the page back to path, as the read below checks.
    window.click(QStringLiteral("Button10"));
    QVERIFY(window.messages().empty());

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Everything around the typed text, including the CR LF line ends, must be saved exactly as it
    // was written.
    QCOMPARE(saved.readAll(), before + typed + after);
}

QTEST_MAIN(TestDeclaredCharset)
#include "declared_charset_test.moc"
