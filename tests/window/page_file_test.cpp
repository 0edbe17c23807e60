// Opening and saving the game's page through the real window, in temporary folders.
#include "form1.h"
#include "page/command_line.h"
#include "page/page_dialogs.h"
#include "window_fixture.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUrl>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {

const QString kTitle = QStringLiteral("Редактор уровней для игры Кримбы");

// "Кримбы" in Windows-1251.
const QByteArray kKrimby1251("\xCA\xF0\xE8\xEC\xE1\xFB");

// A level of width × height cells in the array form the join writes: 2 first, 4 last.
QByteArray arrayForm(const std::vector<int>& codes)
{
    // The result has the same shape as the page's level line: each code is followed by a comma,
    // then the 999 terminator closes it. For example, codes {2,4} give "urr=array (2,4,999)", the
    // same literal several rows below use, so tests can find and replace the whole array in one
    // step.
    QByteArray array("urr=array (");
    for (const int code : codes) {
        array += QByteArray::number(code) + ',';
    }
    return array + "999)";
}

std::vector<int> levelCodes(int width, int height)
{
    // Every cell starts as code 2 and only the last becomes 4. For 60 × 34 that is 2040 codes:
    // 2039 twos and a final 4.
    std::vector<int> codes(static_cast<std::size_t>(width * height), 2);
    codes.back() = 4;
    return codes;
}

// A page of the game as it is usually kept: Windows-1251, CR LF, the sizes and the level.
QByteArray gamePage(const std::vector<int>& codes)
{
    // The poleLen and poleVs values match the 60 × 34 level the tests pass in. Windows-1251 bytes
    // sit both before and after the array, so byte comparisons of a saved page cover encoded text
    // on both sides of the level.
    return "<html>\r\n<head><title>" + kKrimby1251 + "</title></head>\r\n<script>\r\n" +
           "var poleLen=60; var poleVs = 34;\r\n" + arrayForm(codes) + ";\r\n" +
           "</script>\r\n<p>" + kKrimby1251 + "</p>\r\n</html>\r\n";
}

bool runningAsRoot()
{
    // An effective user id of 0 means root, for whom file modes do not stop reading or writing, so
    // the permission rows use this check to skip themselves.
    return ::geteuid() == 0;
}

} // namespace

// Each slot runs against a fresh window and temporary folder, built by init and dropped by
// cleanup. Question and file dialogs are replaced by presenters that record what was asked and
// answer from m_answers and m_fileName. Only realQuestionBoxOffersTheAnswers swaps in a real box.
class PageFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Each _data slot supplies rows, and QtTest runs the paired slot once per row, with init and
    // cleanup around every row.
    void unchangedPageIsWrittenBackByteForByte_data();
    void unchangedPageIsWrittenBackByteForByte();
    void splitEditJoinAndSaveChangesOnlyTheLevel();
    void firstSaveKeepsThePageAsOpenedInBak();
    void pageThatCannotComeBackByteForByteIsNamedOnceAtOpen_data();
    void pageThatCannotComeBackByteForByteIsNamedOnceAtOpen();
    void characterWindows1251CannotHoldIsNamedAndNothingWritten();
    void failedWriteLeavesTextAndDiskAsTheyWere_data();
    void failedWriteLeavesTextAndDiskAsTheyWere();
    void fileChangedOnDiskAsksBeforeOverwriting_data();
    void fileChangedOnDiskAsksBeforeOverwriting();
    void unopenableFileSaysWhyAndChangesNothing_data();
    void unopenableFileSaysWhyAndChangesNothing();
    void openingIsOneUndoStep();
    void captionNamesTheFileAndMarksUnsavedChanges();
    void sizesAreTakenFromThePage_data();
    void sizesAreTakenFromThePage();
    void closingAsksAboutUnsavedChanges_data();
    void closingAsksAboutUnsavedChanges();
    void realQuestionBoxOffersTheAnswers();
    void shortcutsOpenSaveAndSaveUnderAName();
    void droppedFileIsOpened();
    void commandLineNamesThePage_data();
    void commandLineNamesThePage();
    void programAnswersHelpAndVersionWithoutADisplay();

private:
    // Every file the tests touch lives in the temporary folder, so names are joined onto its path,
    // and a name like "pages/game1.htm" reaches into a subfolder.
    [[nodiscard]] QString path(const QString& name) const { return m_dir->filePath(name); }
    // A failed or short write stops the whole run through qFatal rather than failing one row. The
    // full path of the written file is returned.
    [[nodiscard]] QString writePage(const QString& name, const QByteArray& bytes) const;
    [[nodiscard]] static QByteArray contents(const QString& filePath);
    // The page is written and then opened through the window's page actions. A failed open only
    // logs the window's messages, leaving each test's own checks to report the failure.
    [[nodiscard]] QString openedPage(const QString& name, const QByteArray& bytes);
    void insertText(int position, const QString& text);
    void save();
    // The window's messages come back formatted, mainly so failing checks can print what the
    // window said.
    [[nodiscard]] QStringList messageTexts() const;

    // m_dir and m_window are held through unique_ptr so init can rebuild them for every row and
    // cleanup can destroy them in a chosen order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WindowFixture> m_window;
    // Each question asked is stored as its text followed by its answers in brackets, joined by
    // slashes, for example "… [Перезаписать/Отмена]", which tests match exactly or with endsWith.
    QStringList m_questions;
    QList<int> m_answers; // given in turn; Cancel-like last answer when none is left
    // When cleared, the file dialog returns an empty name, which the last part of
    // shortcutsOpenSaveAndSaveUnderAName expects to change nothing.
    QString m_fileName;   // what the file dialog gives
    // This counts how often a file dialog was shown, so a test can tell a save in place (count
    // unchanged) from one that asked for a name.
    int m_fileDialogs = 0;
};

void PageFileTest::init()
{
    // A new temporary folder per row keeps files written by one row out of the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<WindowFixture>();
    m_questions.clear();
    m_answers.clear();
    m_fileName.clear();
    m_fileDialogs = 0;
    // The presenters are installed on the new window's page actions and capture this. Each
    // question is recorded, then answered from the front of m_answers, so a test queues answers in
    // the order the questions will come.
    m_window->form().pageActions().setQuestionPresenter([this](QWidget*, const Question& question) {
        m_questions.append(question.text + QStringLiteral(" [") +
                           question.answers.join(QStringLiteral("/")) + QStringLiteral("]"));
        return m_answers.isEmpty() ? question.escapeAnswer : m_answers.takeFirst();
    });
    m_window->form().pageActions().setFileNamePresenter(
        [this](QWidget*, FileDialogKind, const QString&) {
            ++m_fileDialogs;
            return m_fileName;
        });
}

void PageFileTest::cleanup()
{
    // Nothing may be left to ask when the window goes.
    m_window->form().pageActions().setQuestionPresenter(
        [](QWidget*, const Question&) { return 1; });
    // Destroying the window closes it, and closing may ask about unsaved text. The presenter set
    // just above answers 1, which the closing question takes as "don't save", so nothing is
    // written and nothing blocks.
    m_window.reset();
    // Some rows make the temporary folder read-only. Giving the owner full rights back first lets
    // m_dir.reset() remove the folder's contents.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

QString PageFileTest::writePage(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    // A short write counts as a failure, just like an error when opening.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("Cannot write the test page");
    }
    return file.fileName();
}

QByteArray PageFileTest::contents(const QString& filePath)
{
    QFile file(filePath);
    // A file that cannot be read yields the text "<missing>", so a comparison against expected
    // bytes fails with a visible value instead of an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString PageFileTest::openedPage(const QString& name, const QByteArray& bytes)
{
    const QString filePath = writePage(name, bytes);
    if (!m_window->form().pageActions().open(filePath)) {
        qWarning("The page did not open: %s", qPrintable(messageTexts().join(QLatin1Char('\n'))));
    }
    return filePath;
}

void PageFileTest::insertText(int position, const QString& text)
{
    // The position counts characters in the memo's document. The cursor inserts into the existing
    // document instead of replacing its text, so the edit joins the document's undo history.
    QTextCursor cursor(m_window->memo().document());
    cursor.setPosition(position);
    cursor.insertText(text);
}

void PageFileTest::save()
{
    // Clicking Button10 is what writes the page in these tests, as the file checks after each
    // save() show.
    m_window->click(QStringLiteral("Button10"));
}

QStringList PageFileTest::messageTexts() const
{
    QStringList texts;
    for (const level::Message& message : m_window->messages()) {
        // messageText turns each level::Message into the string that tests compare and print.
        texts.append(messageText(message));
    }
    return texts;
}

void PageFileTest::unchangedPageIsWrittenBackByteForByte_data()
{
    // Each row pairs the bytes on disk with how the shown text must begin once they are opened.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shownStart");

    // CR LF shows as plain \n, for example between <html> and <head>. Saving must put every CR
    // back and re-encode the title to the same bytes.
    QTest::newRow("Windows-1251, CR LF")
        << gamePage(levelCodes(60, 34)) << QStringLiteral("<html>\n<head><title>Кримбы");
    QTest::newRow("UTF-8, LF") << QByteArray("<p>Кримбы</p>\npoleLen=113\n\n")
                               << QStringLiteral("<p>Кримбы</p>\npoleLen");
    // The byte order mark is not part of the shown text, yet the save must write it back.
    QTest::newRow("UTF-8 with byte order mark, CR LF")
        << QByteArray("\xEF\xBB\xBF<p>Кримбы</p>\r\nurr=array (2,4,999)")
        << QStringLiteral("<p>Кримбы</p>\nurr");
    QTest::newRow("Windows-1251, LF, no last break")
        << QByteArray("\xA8\xB8\n\x88 \xB9") << QStringLiteral("Ёё\n€ №");
    // An empty file opens as empty text and must save as zero bytes.
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("one line, no break")
        << QByteArray("urr=array (2,4,999)") << QStringLiteral("urr=");
    // "a\r\n\r\n\r\n" shows as "a" and three \n, and all three breaks must come back with their
    // CRs.
    QTest::newRow("blank lines at the end")
        << QByteArray("a\r\n\r\n\r\n") << QStringLiteral("a\n\n\n");
}

void PageFileTest::unchangedPageIsWrittenBackByteForByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shownStart);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), bytes);
    // Opening any of these rows gives no message at all, so none of them counts as a page that
    // cannot come back unchanged.
    QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
    QVERIFY(m_window->text().startsWith(shownStart));
    // The window remembers the opened path, which is where save() writes.
    QCOMPARE(m_window->form().pageActions().path(), filePath);

    save();
    QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
    QCOMPARE(contents(filePath), bytes);
    // No question comes up because the file on disk is still what was opened.
    QVERIFY(m_questions.isEmpty());
}

void PageFileTest::splitEditJoinAndSaveChangesOnlyTheLevel()
{
    std::vector<int> codes = levelCodes(60, 34);
    const QByteArray original = gamePage(codes);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), original);
    // After Button2 the text holds the level as a grid whose rows begin with two-digit codes such
    // as "02".
    m_window->click(QStringLiteral("Button2"));
    QVERIFY(m_window->messages().empty());

    // The grid's first row starts "02,02,02,": the second cell becomes 07.
    const qsizetype row = m_window->text().indexOf(QStringLiteral("02,02,02,"));
    QVERIFY(row > 0);
    QTextCursor cursor(m_window->memo().document());
    // In "02,02,02," the first cell takes offsets 0–1 and its comma offset 2, so offsets 3 to 5
    // select the second cell's "02", and typing replaces exactly that cell.
    cursor.setPosition(static_cast<int>(row + 3));
    cursor.setPosition(static_cast<int>(row + 5), QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral("07"));
    // Button3 turns the edited grid back into the page before saving; no message may come from it.
    m_window->click(QStringLiteral("Button3"));
    QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
    save();

    // Index 1 is the second cell of the first row, the one set to 07. Every other code, and every
    // byte outside the array, must stay as it was.
    codes[1] = 7;
    QByteArray expected = original;
    expected.replace(arrayForm(levelCodes(60, 34)), arrayForm(codes));
    const QByteArray saved = contents(filePath);
    const qsizetype arrayStart = original.indexOf("urr=array (");
    const qsizetype arrayEnd = original.indexOf("999)") + 4;
    // The bytes before and after the array are compared on their own first, so a failure shows
    // whether the damage lies outside the level before the full comparison runs.
    QCOMPARE(saved.left(arrayStart), original.left(arrayStart));
    QCOMPARE(saved.mid(saved.indexOf("999)") + 4), original.mid(arrayEnd));
    QCOMPARE(saved, expected);
}

void PageFileTest::firstSaveKeepsThePageAsOpenedInBak()
{
    const QByteArray original("urr=array (2,4,999)\r\n");
    const QString filePath = openedPage(QStringLiteral("game1.htm"), original);
    const QString backup = filePath + QStringLiteral(".bak");
    // Opening alone makes no backup copy.
    QVERIFY(!QFile::exists(backup));

    insertText(0, QStringLiteral("a"));
    save();
    // The first save copies the file as it was on disk before writing over it.
    QCOMPARE(contents(backup), original);
    QCOMPARE(contents(filePath), QByteArray("a") + original);

    insertText(0, QStringLiteral("b"));
    save();
    // A second save leaves the copy alone: it still holds the page as opened, not the first saved
    // version beginning with "a".
    QCOMPARE(contents(backup), original);
    QCOMPARE(contents(filePath), QByteArray("ba") + original);
}

void PageFileTest::pageThatCannotComeBackByteForByteIsNamedOnceAtOpen_data()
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
    // The literal is split so "c" is not read as another hex digit of the escape. The separator
    // shows as a line break and is saved as LF.
    QTest::newRow("paragraph separator")
        << QByteArray("a\nb\xE2\x80\xA9"
                      "c\n")
        << QStringLiteral("знак конца абзаца U+2029") << QByteArray("a\nb\nc\n");
    // The literal is split for the same reason. The mark's bytes also come back as LF on save.
    QTest::newRow("frame mark") << QByteArray("a\nb\xEF\xB7\x90"
                                              "c\n")
                                << QStringLiteral("знак U+FDD0 или U+FDD1")
                                << QByteArray("a\nb\nc\n");
}

void PageFileTest::pageThatCannotComeBackByteForByteIsNamedOnceAtOpen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    QFETCH(QByteArray, saved);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), bytes);
    // Opening gives exactly one warning and leaves the file untouched.
    QCOMPARE(m_window->messages().size(), 1U);
    QCOMPARE(m_window->messages().front().kind, level::MessageKind::Warning);
    QVERIFY2(messageTexts().front().contains(named), qPrintable(messageTexts().front()));
    QCOMPARE(contents(filePath), bytes);
    // The text as shown is the text as opened: no unsaved change is marked.
    QCoreApplication::processEvents();
    QVERIFY(!m_window->form().windowTitle().endsWith(QLatin1Char('*')));

    save();
    // Saving adds no further message: the warning is given once, at open.
    QCOMPARE(m_window->messages().size(), 1U);
    QCOMPARE(contents(filePath), saved);
}

void PageFileTest::characterWindows1251CannotHoldIsNamedAndNothingWritten()
{
    // The Windows-1251 bytes make this a Windows-1251 page, which is the encoding the expected
    // message below names.
    const QByteArray original = "<p>" + kKrimby1251 + "</p>\r\n<p></p>\r\n";
    const QString filePath = openedPage(QStringLiteral("game1.htm"), original);
    insertText(static_cast<int>(m_window->text().indexOf(QStringLiteral("<p></p>")) + 3),
               QStringLiteral("Кот 日本"));
    save();
    QCOMPARE(messageTexts(), QStringList{QStringLiteral(
                                 "Символ «日» (U+65E5) в строке 2 нельзя записать в кодировке "
                                 "Windows-1251. Файл не сохранён.")});
    QCOMPARE(contents(filePath), original);
    // A refused save writes nothing at all, not even the backup copy.
    QVERIFY(!QFile::exists(filePath + QStringLiteral(".bak")));
    // The text keeps its unsaved mark, since nothing reached the disk.
    QTRY_VERIFY(m_window->form().windowTitle().endsWith(QLatin1Char('*')));
}

void PageFileTest::failedWriteLeavesTextAndDiskAsTheyWere_data()
{
    // The how column picks the way the write is made to fail.
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << QStringLiteral("folder");
    QTest::newRow("read-only file") << QStringLiteral("file");
    QTest::newRow("folder removed") << QStringLiteral("removed");
    // A non-empty folder sits at the backup copy's path, so making the copy fails even though the
    // page itself is writable.
    QTest::newRow("a folder where the copy goes") << QStringLiteral("bak");
}

void PageFileTest::failedWriteLeavesTextAndDiskAsTheyWere()
{
    QFETCH(QString, how);
    // Only the two permission rows depend on file modes, so only they are skipped for root.
    if ((how == QStringLiteral("folder") || how == QStringLiteral("file")) && runningAsRoot()) {
        QSKIP("Permissions do not stop root from writing");
    }
    // The page lives in a subfolder so that folder's rights can be taken away, or the folder
    // removed, without touching the temporary folder itself.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("pages")));
    const QByteArray original("urr=array (2,4,999)\r\n");
    const QString filePath = openedPage(QStringLiteral("pages/game1.htm"), original);
    insertText(0, QStringLiteral("edit "));
    const QString edited = m_window->text();
    m_answers = {0}; // where the file is gone, overwrite it
    const QString folder = path(QStringLiteral("pages"));
    if (how == QStringLiteral("folder")) {
        // Read and execute without write: the page can still be read, but nothing can be created,
        // renamed or removed in the folder.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else if (how == QStringLiteral("file")) {
        QVERIFY(QFile::setPermissions(filePath, QFile::ReadOwner));
    } else if (how == QStringLiteral("removed")) {
        QVERIFY(QDir(folder).removeRecursively());
    } else {
        QVERIFY(QDir(folder).mkpath(QStringLiteral("game1.htm.bak/inside")));
    }

    save();
    // Exactly one error comes up, and it shows the page's path with the platform's separators.
    QCOMPARE(m_window->messages().size(), 1U);
    QCOMPARE(m_window->messages().front().kind, level::MessageKind::Error);
    QVERIFY2(messageTexts().front().contains(QDir::toNativeSeparators(filePath)),
             qPrintable(messageTexts().front()));
    // The edited text stays in the window with its unsaved mark, so the user can try again.
    QCOMPARE(m_window->text(), edited);
    QTRY_VERIFY(m_window->form().windowTitle().endsWith(QLatin1Char('*')));
    if (how != QStringLiteral("removed")) {
        QCOMPARE(contents(filePath), original);
        // Rights are given back so cleanup can remove the subfolder and the file.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(filePath, QFile::ReadOwner | QFile::WriteOwner);
    } else {
        // A failed save in the removed case does not bring the file back.
        QVERIFY(!QFile::exists(filePath));
    }
}

void PageFileTest::fileChangedOnDiskAsksBeforeOverwriting_data()
{
    // onDisk is written over the page after it is opened. The answer is queued for the overwrite
    // question, and expected is the file's bytes after the save.
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QByteArray>("expected");

    // "mine\n" is typed before the opened text and saved with the page's CR LF breaks.
    const QByteArray ours("mine\r\nurr=array (2,4,999)\r\n");
    QTest::newRow("changed, overwrite") << QByteArray("theirs\r\n") << 0 << true << ours;
    QTest::newRow("changed, cancel")
        << QByteArray("theirs\r\n") << 1 << true << QByteArray("theirs\r\n");
    // The same size with other bytes still counts as changed, so the check cannot rest on file
    // size alone.
    QTest::newRow("same size, other bytes") << QByteArray("URR=ARRAY (2,4,999)\r\n") << 1 << true
                                            << QByteArray("URR=ARRAY (2,4,999)\r\n");
    // Writing the same bytes again counts as unchanged: no question comes up, and the save goes
    // ahead even though answer 1 is queued.
    QTest::newRow("written again unchanged")
        << QByteArray("urr=array (2,4,999)\r\n") << 1 << false << ours;
}

void PageFileTest::fileChangedOnDiskAsksBeforeOverwriting()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QByteArray, expected);
    const QString filePath =
        openedPage(QStringLiteral("game1.htm"), QByteArray("urr=array (2,4,999)\r\n"));
    insertText(0, QStringLiteral("mine\n"));
    // The file is rewritten after opening, which is the change on disk the save must notice.
    std::ignore = writePage(QStringLiteral("game1.htm"), onDisk);

    m_answers = {answer};
    save();
    QCOMPARE(m_questions.size(), asked ? 1 : 0);
    if (asked) {
        QVERIFY(m_questions.front().contains(QDir::toNativeSeparators(filePath)));
        // The question offers Перезаписать then Отмена, so answer 0 overwrites and 1 cancels.
        QVERIFY(m_questions.front().endsWith(QStringLiteral("[Перезаписать/Отмена]")));
    }
    QCOMPARE(contents(filePath), expected);
}

void PageFileTest::unopenableFileSaysWhyAndChangesNothing_data()
{
    // name picks how the file is prepared. expected is the start of the error, which the path
    // follows directly unless it carries %1.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("missing") << QStringLiteral("missing.htm")
                             << QStringLiteral("Файл не найден:\n");
    QTest::newRow("folder") << QStringLiteral("folder.htm")
                            << QStringLiteral("Это папка, а не файл:\n");
    QTest::newRow("over 64 MB") << QStringLiteral("huge.htm")
                                << QStringLiteral(
                                       "Файл больше 64 МБ, редактор его не открывает:\n");
    QTest::newRow("no permission")
        << QStringLiteral("secret.htm") << QStringLiteral("Нет прав на чтение файла:\n");
    QTest::newRow("byte undefined in Windows-1251")
        << QStringLiteral("odd.htm") << QStringLiteral("Файл не открыт:\n%1\nБайт 0x98 в строке 2");
    QTest::newRow("pipe") << QStringLiteral("pipe.htm") << QStringLiteral("Это не обычный файл:\n");
}

void PageFileTest::unopenableFileSaysWhyAndChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString filePath = path(name);
    if (name == QStringLiteral("folder.htm")) {
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    } else if (name == QStringLiteral("huge.htm")) {
        QFile huge(filePath);
        // One byte above 64 × 1024 × 1024 is the smallest size this row expects to be refused.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(64LL * 1024 * 1024 + 1));
    } else if (name == QStringLiteral("secret.htm")) {
        if (runningAsRoot()) {
            QSKIP("Permissions do not stop root from reading");
        }
        // The owner may only write, so the file exists but cannot be read.
        QVERIFY(QFile::setPermissions(writePage(name, "secret"), QFile::WriteOwner));
    } else if (name == QStringLiteral("odd.htm")) {
        std::ignore = writePage(name, "\xCA\r\n\x98");
    } else if (name == QStringLiteral("pipe.htm")) {
        // mkfifo makes a named pipe at the path; the row expects it refused as not a regular file.
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {filePath}), 0);
    }
    // A page is opened first and the text is then changed, so the test can check that a failed
    // open keeps both the text and the remembered path.
    const QString openPath = openedPage(QStringLiteral("open.htm"), "open\n");
    m_window->setText(QStringLiteral("kept"));

    // The unsaved change is not asked about: the file cannot replace it anyway.
    QVERIFY(!m_window->form().pageActions().open(filePath));
    QVERIFY(m_questions.isEmpty());
    QCOMPARE(m_window->messages().size(), 1U);
    QCOMPARE(m_window->messages().front().kind, level::MessageKind::Error);
    const QString shownPath = QDir::toNativeSeparators(filePath);
    const QString text = messageTexts().front();
    // Rows with %1 get the path put in place; the others get it appended to their expected start.
    QVERIFY2(text.startsWith(expected.contains(QStringLiteral("%1")) ? expected.arg(shownPath)
                                                                     : expected + shownPath),
             qPrintable(text));
    QCOMPARE(m_window->text(), QStringLiteral("kept"));
    QCOMPARE(m_window->form().pageActions().path(), openPath);
}

void PageFileTest::openingIsOneUndoStep()
{
    // This text is what undo must restore: one undo takes back the whole opening, and one redo
    // brings the page back.
    m_window->setText(QStringLiteral("pasted\nlines"));
    std::ignore = openedPage(QStringLiteral("game1.htm"), "<html>\r\npoleLen=80\r\n");
    // The page's CR LF breaks show as \n.
    QCOMPARE(m_window->text(), QStringLiteral("<html>\npoleLen=80\n"));
    m_window->memo().undo();
    QCOMPARE(m_window->text(), QStringLiteral("pasted\nlines"));
    m_window->memo().redo();
    QCOMPARE(m_window->text(), QStringLiteral("<html>\npoleLen=80\n"));
}

void PageFileTest::captionNamesTheFileAndMarksUnsavedChanges()
{
    TForm1& form = m_window->form();
    // With no page open the title is bare, even after typing: the file's name and the unsaved mark
    // come only with an open page.
    QCOMPARE(form.windowTitle(), kTitle);
    insertText(0, QStringLiteral("typed"));
    // qWait(0) runs queued events, so a delayed title change would already show here.
    QTest::qWait(0);
    QCOMPARE(form.windowTitle(), kTitle);

    std::ignore = openedPage(QStringLiteral("game1.htm"), "abc\n");
    const QString named = kTitle + QStringLiteral(" — game1.htm");
    QCOMPARE(form.windowTitle(), named);
    insertText(1, QStringLiteral("x"));
    // QTRY_COMPARE waits, since the mark may follow only after queued events.
    QTRY_COMPARE(form.windowTitle(), named + QLatin1Char('*'));
    m_window->memo().undo();
    // Undoing back to the text as opened clears the mark again.
    QTRY_COMPARE(form.windowTitle(), named);

    // The same length but other characters is still a change.
    QTextCursor cursor(m_window->memo().document());
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    // Replacing "a" with "A" keeps the length but still counts as a change.
    cursor.insertText(QStringLiteral("A"));
    QTRY_COMPARE(form.windowTitle(), named + QLatin1Char('*'));
    save();
    // After a save the mark goes away.
    QTRY_COMPARE(form.windowTitle(), named);
}

void PageFileTest::sizesAreTakenFromThePage_data()
{
    // Each row gives the page bytes, the values both spin boxes should show and the label's line.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("line");

    QTest::newRow("within the ranges")
        << QByteArray("var poleLen = 120;\r\nvar poleVs=40;\r\n") << 120 << 40
        << QStringLiteral("Размеры взяты из страницы: 120 x 40");
    // The width 300 is out of range, so the spin boxes show 113 and 54, and the label reports the
    // page's own values.
    QTest::newRow("width out of range")
        << QByteArray("poleLen=300; poleVs=40;") << 113 << 54
        << QStringLiteral("Размеры страницы вне пределов: 300 x 40");
    // Without poleVs, no sizes are taken and the label stays empty.
    QTest::newRow("no height") << QByteArray("poleLen=120;") << 113 << 54 << QString();
}

void PageFileTest::sizesAreTakenFromThePage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, line);
    // The label is found by object name and must be empty before any page is opened.
    auto* label = m_window->form().findChild<QLabel*>(QStringLiteral("PageSizesLabel"));
    QVERIFY(label != nullptr);
    QVERIFY(label->text().isEmpty());

    std::ignore = openedPage(QStringLiteral("game1.htm"), bytes);
    // UpDown1 shows the width and UpDown2 the height.
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown1")).value(), width);
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown2")).value(), height);
    QCOMPARE(label->text(), line);

    // Only opening a page sets them: editing the text does not.
    insertText(0, QStringLiteral("poleLen=100; poleVs=100;\n"));
    m_window->click(QStringLiteral("Button1"));
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown1")).value(), width);
}

void PageFileTest::closingAsksAboutUnsavedChanges_data()
{
    // Each row says whether a page is open and edited, which answer is queued, and whether the
    // question comes, the window closes and the file changes.
    QTest::addColumn<bool>("pageOpen");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer"); // 0 save, 1 don't save, 2 cancel
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");

    // Typed text with no page behind it is dropped on close without a question.
    QTest::newRow("no page, text typed") << false << true << 2 << false << true << false;
    // An open page with no edit closes without a question.
    QTest::newRow("page unchanged") << true << false << 2 << false << true << false;
    QTest::newRow("changed, save") << true << true << 0 << true << true << true;
    QTest::newRow("changed, don't save") << true << true << 1 << true << true << false;
    // Cancel keeps the window open and the file as it was.
    QTest::newRow("changed, cancel") << true << true << 2 << true << false << false;
}

void PageFileTest::closingAsksAboutUnsavedChanges()
{
    QFETCH(bool, pageOpen);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    const QByteArray original("abc\r\n");
    const QString filePath = writePage(QStringLiteral("game1.htm"), original);
    if (pageOpen) {
        QVERIFY(m_window->form().pageActions().open(filePath));
    }
    if (edited) {
        insertText(0, QStringLiteral("x"));
    }

    m_answers = {answer};
    // close() returns whether the window really closed, which Cancel prevents.
    QCOMPARE(m_window->form().close(), closed);
    QCOMPARE(m_questions.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(m_questions.front(),
                 QStringLiteral("В файле «game1.htm» есть несохранённые изменения. Сохранить "
                                "их? [Сохранить/Не сохранять/Отмена]"));
    }
    // Answer 0 writes the edited "xabc" with the page's own CR LF.
    QCOMPARE(contents(filePath), written ? QByteArray("xabc\r\n") : original);
}

void PageFileTest::realQuestionBoxOffersTheAnswers()
{
    const QString filePath = openedPage(QStringLiteral("game1.htm"), "abc\n");
    insertText(0, QStringLiteral("x"));
    // showQuestionBox replaces the recording presenter, so closing shows a real QMessageBox.
    // inspectMessageBox runs close() and checks the box's title and its three buttons in order.
    m_window->form().pageActions().setQuestionPresenter(showQuestionBox);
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
    // The first answer saves, so the window closed and the file holds the edit with its LF break
    // kept.
    QVERIFY(closed);
    QCOMPARE(contents(filePath), QByteArray("xabc\n"));
}

void PageFileTest::shortcutsOpenSaveAndSaveUnderAName()
{
    // Shortcuts are delivered to the active window, so activation must succeed before keys are
    // sent.
    QVERIFY(m_window->activate());
    TForm1& form = m_window->form();
    // Ctrl+S with no page asks for a name; a new page is UTF-8 with CR LF.
    m_window->setText(QStringLiteral("Кримбы\nurr"));
    m_fileName = path(QStringLiteral("new.htm"));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_fileDialogs, 1);
    // The byte literal holds the source's UTF-8 bytes, and the typed \n was written as CR LF.
    QCOMPARE(contents(m_fileName), QByteArray("Кримбы\r\nurr"));
    QCOMPARE(form.pageActions().path(), m_fileName);

    // Ctrl+O opens what the dialog gives.
    m_fileName = writePage(QStringLiteral("other.htm"), "<p>" + kKrimby1251 + "\n");
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    // Ctrl+O showed the second dialog, and the Windows-1251 page shows as Unicode text.
    QCOMPARE(m_fileDialogs, 2);
    QCOMPARE(m_window->text(), QStringLiteral("<p>Кримбы\n"));

    // Ctrl+S saves in place; Ctrl+Shift+S under another name, in the page's own format.
    insertText(0, QStringLiteral("1"));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    // Saving in place shows no dialog, so the count stays at 2, and the page keeps Windows-1251
    // and LF.
    QCOMPARE(m_fileDialogs, 2);
    QCOMPARE(contents(m_fileName), "1<p>" + kKrimby1251 + "\n");
    insertText(0, QStringLiteral("2"));
    m_fileName = path(QStringLiteral("copy.htm"));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_fileDialogs, 3);
    QCOMPARE(contents(m_fileName), "21<p>" + kKrimby1251 + "\n");
    QCOMPARE(form.pageActions().path(), m_fileName);
    // Saving under a new name makes no backup copy for the new file.
    QVERIFY(!QFile::exists(m_fileName + QStringLiteral(".bak")));
    QTRY_COMPARE(form.windowTitle(), kTitle + QStringLiteral(" — copy.htm"));

    // A cancelled dialog changes nothing.
    m_fileName.clear();
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(form.pageActions().path(), path(QStringLiteral("copy.htm")));
    QVERIFY(m_window->messages().empty());
}

void PageFileTest::droppedFileIsOpened()
{
    const QString filePath = writePage(QStringLiteral("dropped.htm"), "dropped\r\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(filePath)});
    // Both a URL and plain text are given; the test expects the local file behind the URL to be
    // opened.
    data.setText(filePath);
    QWidget* viewport = m_window->memo().viewport();
    const QPoint at(20, 20);
    // Both events go straight to the memo's viewport. The drag-enter must be accepted before the
    // drop, as in a real drag.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());

    // QTRY_COMPARE waits, since opening may only happen after queued events.
    QTRY_COMPARE(m_window->form().pageActions().path(), filePath);
    QCOMPARE(m_window->text(), QStringLiteral("dropped\n"));
}

void PageFileTest::commandLineNamesThePage_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row gives the arguments after the program name and the page path expected from them,
    // empty when none is given.
    QTest::addColumn<QString>("page");

    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one file") << QStringList{QStringLiteral("igra/game1.htm")}
                              << QStringLiteral("igra/game1.htm");
    // Every argument after "--" is positional, so "-game.htm" is read as a file name and not as an
    // option.
    QTest::newRow("a name like an option, after --")
        << QStringList{QStringLiteral("--"), QStringLiteral("-game.htm")}
        << QStringLiteral("-game.htm");
    // When several files are named, only the first is taken.
    QTest::newRow("more than one: the first")
        << QStringList{QStringLiteral("a.htm"), QStringLiteral("b.htm")} << QStringLiteral("a.htm");
}

void PageFileTest::commandLineNamesThePage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, page);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    addPageArgument(parser);
    // The first element is the program name, which parse skips.
    QVERIFY(parser.parse(QStringList{QStringLiteral("krimby-editor")} + arguments));
    QCOMPARE(pageArgument(parser), page);
}

// Asked in a terminal with no display at all, the program still answers.
void PageFileTest::programAnswersHelpAndVersionWithoutADisplay()
{
    // With these variables removed, the child has no display settings to use.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                QStringLiteral("WAYLAND_DISPLAY")}) {
        environment.remove(name);
    }
    const auto answer = [&](const QString& option) {
        QProcess program;
        program.setProcessEnvironment(environment);
        // KRIMBY_EDITOR_PATH is a build-time macro giving the program to run.
        program.start(QStringLiteral(KRIMBY_EDITOR_PATH), {option});
        // If the run does not finish within 10 seconds, crashes or exits non-zero, its error
        // output comes back prefixed with "failed: ", which fails the checks below and shows why.
        if (!program.waitForFinished(10000) || program.exitStatus() != QProcess::NormalExit ||
            program.exitCode() != 0) {
            return QStringLiteral("failed: ") + QString::fromUtf8(program.readAllStandardError());
        }
        return QString::fromUtf8(program.readAllStandardOutput());
    };
    const QString help = answer(QStringLiteral("--help"));
    // The help text must list the optional [FILE] argument.
    QVERIFY2(help.contains(QStringLiteral("[FILE]")), qPrintable(help));
    const QString version = answer(QStringLiteral("--version"));
    // The version line begins with the program's name and a space.
    QVERIFY2(version.startsWith(QStringLiteral("krimby-editor ")), qPrintable(version));
}

QTEST_MAIN(PageFileTest)
#include "page_file_test.moc"
