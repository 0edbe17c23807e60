// Saving the game's page through the real window, in temporary folders: written back byte
// for byte, the copy kept in NAME.bak, what cannot be written, and a file changed meanwhile.
#include "tests/files/permission_kit.h"
#include "tests/window/page_test_base.h"
#include "window/open_save/page_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QtTest>

using namespace page_test;

// Each test opens a page written into the temporary folder, edits it through the window's text
// area, saves with save(), and then compares the bytes on disk, the NAME.bak copy, the messages
// and the recorded questions.
class PageSaveTest : public PageTestBase {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void unchangedPageIsWrittenBackByteForByte_data();
    void unchangedPageIsWrittenBackByteForByte();
    void splitEditJoinAndSaveChangesOnlyTheLevel();
    void firstSaveKeepsThePageAsOpenedInBak();
    void linkNamedBakIsReplacedNotWrittenThrough_data();
    void linkNamedBakIsReplacedNotWrittenThrough();
    void pageThatCannotComeBackByteForByteIsNamedOnceAtOpen_data();
    void pageThatCannotComeBackByteForByteIsNamedOnceAtOpen();
    void characterWindows1251CannotHoldIsNamedAndNothingWritten();
    void failedWriteLeavesTextAndDiskAsTheyWere_data();
    void failedWriteLeavesTextAndDiskAsTheyWere();
    void fileChangedOnDiskAsksBeforeOverwriting_data();
    void fileChangedOnDiskAsksBeforeOverwriting();
};

void PageSaveTest::unchangedPageIsWrittenBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shownStart");

    // The usual game page from gamePage, a 60 × 34 level in Windows-1251 with CR LF. The text area
    // shows it in Unicode with LF breaks.
    QTest::newRow("Windows-1251, CR LF")
        << gamePage(levelCodes(60, 34)) << QStringLiteral("<html>\n<head><title>Кримбы");
    QTest::newRow("UTF-8, LF") << QByteArray("<p>Кримбы</p>\npoleLen=113\n\n")
                               << QStringLiteral("<p>Кримбы</p>\npoleLen");
    // The byte order mark is not shown in the text, and CR LF shows as LF. The unchanged save must
    // still put both back.
    QTest::newRow("UTF-8 with byte order mark, CR LF")
        << QByteArray("\xEF\xBB\xBF<p>Кримбы</p>\r\nurr=array (2,4,999)")
        << QStringLiteral("<p>Кримбы</p>\nurr");
    QTest::newRow("Windows-1251, LF, no last break")
        << QByteArray("\xA8\xB8\n\x88 \xB9") << QStringLiteral("Ёё\n€ №");
    // An empty file opens as an empty text, and saving it must leave it at zero bytes.
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("one line, no break")
        << QByteArray("urr=array (2,4,999)") << QStringLiteral("urr=");
    // The trailing breaks must all survive. The shown text keeps all three of them as LF.
    QTest::newRow("blank lines at the end")
        << QByteArray("a\r\n\r\n\r\n") << QStringLiteral("a\n\n\n");
}

// Opens the row's bytes, checks that opening raised no message and showed the expected start, then
// saves without an edit. The file must come back identical and no question may be asked.
void PageSaveTest::unchangedPageIsWrittenBackByteForByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shownStart);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), bytes);
    QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
    QVERIFY(m_window->text().startsWith(shownStart));
    QCOMPARE(m_window->form().pageActions().path(), filePath);

    save();
    QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
    QCOMPARE(contents(filePath), bytes);
    QVERIFY(m_questions.isEmpty());
}

// Button2 lays the level out as a grid in the text, and Button3 joins it back into the array. Only
// the array may differ in the saved page.
void PageSaveTest::splitEditJoinAndSaveChangesOnlyTheLevel()
{
    std::vector<int> codes = levelCodes(60, 34);
    const QByteArray original = gamePage(codes);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), original);
    m_window->click(QStringLiteral("Button2"));
    QVERIFY(m_window->messages().empty());

    // The grid's first row starts "02,02,02,": the second cell becomes 07.
    const qsizetype row = m_window->text().indexOf(QStringLiteral("02,02,02,"));
    QVERIFY(row > 0);
    QTextCursor cursor(m_window->memo().document());
    // Selects the second cell. In "02,02,02," the first cell is at offsets 0–1 and the comma at 2,
    // so offsets 3–5 cover the second "02".
    cursor.setPosition(static_cast<int>(row + 3));
    cursor.setPosition(static_cast<int>(row + 5), QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral("07"));
    m_window->click(QStringLiteral("Button3"));
    QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
    save();

    // The second cell of the first row is index 1 in the codes, and 7 is what was typed over it.
    codes[1] = 7;
    QByteArray expected = original;
    // expected is the original page with only the array text swapped for the array of the edited
    // codes.
    expected.replace(arrayForm(levelCodes(60, 34)), arrayForm(codes));
    const QByteArray saved = contents(filePath);
    const qsizetype arrayStart = original.indexOf("urr=array (");
    const qsizetype arrayEnd = original.indexOf("999)") + 4;
    // The bytes before "urr=array (" and after the closing "999)" are checked on their own before
    // the whole file is compared.
    QCOMPARE(saved.left(arrayStart), original.left(arrayStart));
    QCOMPARE(saved.mid(saved.indexOf("999)") + 4), original.mid(arrayEnd));
    QCOMPARE(saved, expected);
}

// The first save puts the page as opened into NAME.bak. A second save must leave that copy alone,
// even though the page on disk has changed since.
void PageSaveTest::firstSaveKeepsThePageAsOpenedInBak()
{
    const QByteArray original("urr=array (2,4,999)\r\n");
    const QString filePath = openedPage(QStringLiteral("game1.htm"), original);
    const QString backup = filePath + QStringLiteral(".bak");
    QVERIFY(!QFile::exists(backup));

    insertText(0, QStringLiteral("a"));
    save();
    QCOMPARE(contents(backup), original);
    QCOMPARE(contents(filePath), QByteArray("a") + original);

    insertText(0, QStringLiteral("b"));
    save();
    QCOMPARE(contents(backup), original);
    QCOMPARE(contents(filePath), QByteArray("ba") + original);
}

void PageSaveTest::pageThatCannotComeBackByteForByteIsNamedOnceAtOpen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("mixed breaks")
        << QByteArray("a\r\nb\nc\r\n")
        << QStringLiteral("переводы строк разного вида (CR LF и LF), впервые в строке 2")
        << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("lone CR") << QByteArray("a\nb\rc\n")
                             << QStringLiteral("одиночный CR без LF, впервые в строке 2")
                             << QByteArray("a\nb\nc\n");
    // The text area keeps NUL characters: such a page still comes back byte for byte.
    QTest::newRow("NUL") << QByteArray("a\r\nb\0c\r\n", 8)
                         << QStringLiteral(
                                "нулевые байты (NUL), в тексте невидимые, впервые в строке 2")
                         << QByteArray("a\r\nb\0c\r\n", 8);
    // The paragraph separator turns into an ordinary break when saved, like the frame mark in the
    // next row.
    QTest::newRow("paragraph separator")
        << QByteArray("a\nb\xE2\x80\xA9"
                      "c\n")
        << QStringLiteral("знак конца абзаца U+2029") << QByteArray("a\nb\nc\n");
    QTest::newRow("frame mark") << QByteArray("a\nb\xEF\xB7\x90"
                                              "c\n")
                                << QStringLiteral("знак U+FDD0 или U+FDD1")
                                << QByteArray("a\nb\nc\n");
}

// Opening such a page gives exactly one warning and touches nothing on disk. The save then writes
// the "saved" form and adds no second message.
void PageSaveTest::pageThatCannotComeBackByteForByteIsNamedOnceAtOpen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    QFETCH(QByteArray, saved);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), bytes);
    // messages() is compared with 1U, so its size is an unsigned count.
    QCOMPARE(m_window->messages().size(), 1U);
    QCOMPARE(m_window->messages().front().kind, level::MessageKind::Warning);
    QVERIFY2(messageTexts().front().contains(named), qPrintable(messageTexts().front()));
    QCOMPARE(contents(filePath), bytes);
    // The text as shown is the text as opened: no unsaved change is marked.
    QCoreApplication::processEvents();
    QVERIFY(!m_window->form().windowTitle().endsWith(QLatin1Char('*')));

    save();
    QCOMPARE(m_window->messages().size(), 1U);
    QCOMPARE(contents(filePath), saved);
}

void PageSaveTest::characterWindows1251CannotHoldIsNamedAndNothingWritten()
{
    const QByteArray original = "<p>" + kKrimby1251 + "</p>\r\n<p></p>\r\n";
    const QString filePath = openedPage(QStringLiteral("game1.htm"), original);
    insertText(static_cast<int>(m_window->text().indexOf(QStringLiteral("<p></p>")) + 3),
               QStringLiteral("Кот 日本"));
    save();
    QCOMPARE(messageTexts(), QStringList{QStringLiteral(
                                 "Символ «日» (U+65E5) в строке 2 нельзя записать в кодировке "
                                 "Windows-1251. Файл не сохранён.")});
    // Nothing is written when the text cannot be encoded: the page stays the same, no NAME.bak
    // appears, and the caption keeps its unsaved mark.
    QCOMPARE(contents(filePath), original);
    QVERIFY(!QFile::exists(filePath + QStringLiteral(".bak")));
    QTRY_VERIFY(m_window->form().windowTitle().endsWith(QLatin1Char('*')));
}

void PageSaveTest::failedWriteLeavesTextAndDiskAsTheyWere_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << QStringLiteral("folder");
    QTest::newRow("read-only file") << QStringLiteral("file");
    QTest::newRow("folder removed") << QStringLiteral("removed");
    QTest::newRow("a folder where the copy goes") << QStringLiteral("bak");
}

void PageSaveTest::failedWriteLeavesTextAndDiskAsTheyWere()
{
    QFETCH(QString, how);
    const PermissionsChecked permissions;
    // Only the permission rows depend on PermissionsChecked. A removed folder, or a folder
    // standing where the copy goes, blocks the write for any user.
    if ((how == QStringLiteral("folder") || how == QStringLiteral("file")) &&
        !permissions.holds()) {
        QSKIP("Permissions do not stop this user from writing");
    }
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("pages")));
    const QByteArray original("urr=array (2,4,999)\r\n");
    const QString filePath = openedPage(QStringLiteral("pages/game1.htm"), original);
    insertText(0, QStringLiteral("edit "));
    const QString edited = m_window->text();
    const QString folder = path(QStringLiteral("pages"));
    if (how == QStringLiteral("folder")) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else if (how == QStringLiteral("file")) {
        QVERIFY(QFile::setPermissions(filePath, QFile::ReadOwner));
    } else if (how == QStringLiteral("removed")) {
        QVERIFY(QDir(folder).removeRecursively());
    } else {
        // mkpath makes game1.htm.bak a folder that is not empty, so the copy cannot be put in its
        // place.
        QVERIFY(QDir(folder).mkpath(QStringLiteral("game1.htm.bak/inside")));
    }

    save();
    // In the "bak" row the write is tried and fails, and the error names the page's path in native
    // form. In every other row the problem is found before writing, so a question is asked
    // instead.
    if (how == QStringLiteral("bak")) {
        // Nothing stops the save beforehand: it fails, and says so.
        QCOMPARE(m_window->messages().size(), 1U);
        QCOMPARE(m_window->messages().front().kind, level::MessageKind::Error);
        QVERIFY2(messageTexts().front().contains(QDir::toNativeSeparators(filePath)),
                 qPrintable(messageTexts().front()));
    } else {
        // Known beforehand: «Сохранить как…» is offered, «Отмена» writes nothing.
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(m_questions.front().endsWith(QStringLiteral("[Сохранить как…/Отмена]")));
        QVERIFY(m_window->messages().empty());
    }
    // Neither kind of failure changes the text area, and the caption still shows unsaved changes.
    QCOMPARE(m_window->text(), edited);
    QTRY_VERIFY(m_window->form().windowTitle().contains(QLatin1Char('*')));
    if (how != QStringLiteral("removed")) {
        QCOMPARE(contents(filePath), original);
        // The write bits come back for the folder and the file. tearDown gives them back only on
        // the temporary folder itself.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(filePath, QFile::ReadOwner | QFile::WriteOwner);
    } else {
        // In the "removed" row the folder went with its file, so there is nothing to compare.
        QVERIFY(!QFile::exists(filePath));
    }
}

void PageSaveTest::fileChangedOnDiskAsksBeforeOverwriting_data()
{
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QByteArray>("expected");

    // The text changed too: «Объединить», «Перезаписать» (1), «Перечитать», «Отмена» (3).
    const QByteArray ours("mine\r\nurr=array (2,4,999)\r\n");
    // Overwriting writes our text. Cancelling leaves the other program's bytes on disk.
    QTest::newRow("changed, overwrite") << QByteArray("theirs\r\n") << 1 << true << ours;
    QTest::newRow("changed, cancel")
        << QByteArray("theirs\r\n") << 3 << true << QByteArray("theirs\r\n");
    // Same length as the opened bytes but different content: the change is found from the bytes,
    // not only from the size.
    QTest::newRow("same size, other bytes") << QByteArray("URR=ARRAY (2,4,999)\r\n") << 3 << true
                                            << QByteArray("URR=ARRAY (2,4,999)\r\n");
    // The same bytes written again do not count as a change, so the save goes ahead without a
    // question.
    QTest::newRow("written again unchanged")
        << QByteArray("urr=array (2,4,999)\r\n") << 1 << false << ours;
}

void PageSaveTest::fileChangedOnDiskAsksBeforeOverwriting()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QByteArray, expected);
    const QString filePath =
        openedPage(QStringLiteral("game1.htm"), QByteArray("urr=array (2,4,999)\r\n"));
    insertText(0, QStringLiteral("mine\n"));
    // Writes over the opened file as another program would, after the edit and before the save.
    std::ignore = writePage(QStringLiteral("game1.htm"), onDisk);

    m_answers = {answer};
    save();
    // Only rows with asked set get the four-answer question. Its text names the page's path in
    // native form.
    QCOMPARE(m_questions.size(), asked ? 1 : 0);
    if (asked) {
        QVERIFY(m_questions.front().contains(QDir::toNativeSeparators(filePath)));
        QVERIFY(m_questions.front().endsWith(
            QStringLiteral("[Объединить/Перезаписать/Перечитать/Отмена]")));
    }
    QCOMPARE(contents(filePath), expected);
    // The copy holds the page as it was opened, not what stood on disk at the save.
    if (expected == contents(filePath) && contents(filePath).startsWith("mine")) {
        QCOMPARE(contents(filePath + QStringLiteral(".bak")),
                 QByteArray("urr=array (2,4,999)\r\n"));
    }
}

void PageSaveTest::linkNamedBakIsReplacedNotWrittenThrough_data()
{
    QTest::addColumn<bool>("targetExists");
    // Both a link to an existing file and a dangling link must be replaced by a plain copy.
    QTest::newRow("link to a file") << true;
    QTest::newRow("link to nothing") << false;
}

// NAME.bak may be a link someone left to a file the user never chose: it is not followed.
void PageSaveTest::linkNamedBakIsReplacedNotWrittenThrough()
{
    QFETCH(bool, targetExists);
    const QString target = path(QStringLiteral("elsewhere.txt"));
    if (targetExists) {
        std::ignore = writePage(QStringLiteral("elsewhere.txt"), "precious\n");
    }
    const QByteArray original("urr=array (2,4,999)\r\n");
    const QString filePath = openedPage(QStringLiteral("game1.htm"), original);
    const QString backup = filePath + QStringLiteral(".bak");
    // Puts a symbolic link named NAME.bak in place before the first save.
    QVERIFY(QFile::link(target, backup));

    insertText(0, QStringLiteral("a"));
    save();
    QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
    QCOMPARE(contents(filePath), QByteArray("a") + original);
    // After the save, NAME.bak is an ordinary file holding the opened page, and the link's target
    // is untouched or still absent.
    QVERIFY(!QFileInfo(backup).isSymLink());
    QCOMPARE(contents(backup), original);
    if (targetExists) {
        QCOMPARE(contents(target), QByteArray("precious\n"));
    } else {
        QVERIFY(!QFileInfo::exists(target));
    }
}

QTEST_MAIN(PageSaveTest)
#include "page_save_test.moc"
