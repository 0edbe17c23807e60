// Opening the game's page through the real window, in temporary folders: what cannot be
// opened, the undo step, the caption, the sizes taken from the page, the shortcuts and a drop.
#include "tests/window/page_test_base.h"
#include "window/open_save/page_actions.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QTextCursor>
#include <QUrl>
#include <QtTest>

using namespace page_test;

class PageOpenTest : public PageTestBase {
    Q_OBJECT

private slots:
    // The init and cleanup slots run around every test function and around every data row, so each
    // case starts from a fresh window built by the base's setUp and ends with its tearDown.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void unopenableFileSaysWhyAndChangesNothing_data();
    void unopenableFileSaysWhyAndChangesNothing();
    void openingIsOneUndoStep();
    void reopeningTheOpenPageAsksThenReads_data();
    void reopeningTheOpenPageAsksThenReads();
    void captionNamesTheFileAndMarksUnsavedChanges();
    void sizesAreTakenFromThePage_data();
    void sizesAreTakenFromThePage();
    void shortcutsOpenSaveAndSaveUnderAName();
    void droppedFileIsOpened();
};

// Each row pairs a file name with the start of the error the window must show. The test function
// turns the name into one kind of file that cannot be opened. A "%1" marks where the native path
// goes when it does not simply follow the text.
void PageOpenTest::unopenableFileSaysWhyAndChangesNothing_data()
{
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
    // Here the path sits in the middle of the message, with the byte and its line after it, so the
    // row uses "%1" rather than relying on the path being appended.
    QTest::newRow("byte undefined in Windows-1251")
        << QStringLiteral("odd.htm") << QStringLiteral("Файл не открыт:\n%1\nБайт 0x98 в строке 2");
    QTest::newRow("pipe") << QStringLiteral("pipe.htm") << QStringLiteral("Это не обычный файл:\n");
}

void PageOpenTest::unopenableFileSaysWhyAndChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // Nothing is created for "missing.htm", so it stays absent in the temporary folder.
    const QString filePath = path(name);
    if (name == QStringLiteral("folder.htm")) {
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    } else if (name == QStringLiteral("huge.htm")) {
        QFile huge(filePath);
        // The size is 64 × 1024 × 1024 + 1 = 67108865 bytes, one byte over the limit, made by
        // resizing and not by writing. Both the open and the resize must succeed for the case to
        // mean anything.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(64LL * 1024 * 1024 + 1));
    } else if (name == QStringLiteral("secret.htm")) {
        if (runningAsRoot()) {
            // Root reads the file whatever its permissions, so the case could not fail the way it
            // is meant to.
            QSKIP("Permissions do not stop root from reading");
        }
        // Only WriteOwner is left, which takes away the owner's right to read.
        QVERIFY(QFile::setPermissions(writePage(name, "secret"), QFile::WriteOwner));
    } else if (name == QStringLiteral("odd.htm")) {
        std::ignore = writePage(name, "\xCA\r\n\x98");
    } else if (name == QStringLiteral("pipe.htm")) {
        // QProcess::execute returns the exit code, so 0 means mkfifo made the named pipe at the
        // path.
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {filePath}), 0);
    }
    // Another page is opened first, so the checks below can show that the failed open leaves both
    // its text and its path in place.
    const QString openPath = openedPage(QStringLiteral("open.htm"), "open\n");
    m_window->setText(QStringLiteral("kept"));

    // The unsaved change is not asked about: the file cannot replace it anyway.
    QVERIFY(!m_window->form().pageActions().open(filePath));
    QVERIFY(m_questions.isEmpty());
    // There is exactly one message, and its kind is Error.
    QCOMPARE(m_window->messages().size(), 1U);
    QCOMPARE(m_window->messages().front().kind, level::MessageKind::Error);
    // The message shows the path in native separators, so the expected text is built the same way.
    const QString shownPath = QDir::toNativeSeparators(filePath);
    const QString text = messageTexts().front();
    // Only the start is compared, since the message may go on after the path. For a row with "%1",
    // the path is put in its place.
    QVERIFY2(text.startsWith(expected.contains(QStringLiteral("%1")) ? expected.arg(shownPath)
                                                                     : expected + shownPath),
             qPrintable(text));
    QCOMPARE(m_window->text(), QStringLiteral("kept"));
    QCOMPARE(m_window->form().pageActions().path(), openPath);
}

void PageOpenTest::openingIsOneUndoStep()
{
    m_window->setText(QStringLiteral("pasted\nlines"));
    // The file's CR LF comes into the text area as plain "\n", as the compare below shows.
    std::ignore = openedPage(QStringLiteral("game1.htm"), "<html>\r\npoleLen=80\r\n");
    QCOMPARE(m_window->text(), QStringLiteral("<html>\npoleLen=80\n"));
    // One undo takes the whole open back to the two typed lines, and one redo brings the page
    // again, so the open is a single step.
    m_window->memo().undo();
    QCOMPARE(m_window->text(), QStringLiteral("pasted\nlines"));
    m_window->memo().redo();
    QCOMPARE(m_window->text(), QStringLiteral("<html>\npoleLen=80\n"));
}

void PageOpenTest::captionNamesTheFileAndMarksUnsavedChanges()
{
    TForm1& form = m_window->form();
    // With no page open the caption is kTitle alone, and typing adds no star, since there is no
    // file to differ from.
    QCOMPARE(form.windowTitle(), kTitle);
    insertText(0, QStringLiteral("typed"));
    // Waiting 0 ms lets queued caption updates run, so the unchanged title is checked after they
    // have had their chance.
    QTest::qWait(0);
    QCOMPARE(form.windowTitle(), kTitle);

    std::ignore = openedPage(QStringLiteral("game1.htm"), "abc\n");
    const QString named = kTitle + QStringLiteral(" — game1.htm");
    QCOMPARE(form.windowTitle(), named);
    insertText(1, QStringLiteral("x"));
    // The caption is updated later, so QTRY_COMPARE polls until the star appears.
    QTRY_COMPARE(form.windowTitle(), named + QLatin1Char('*'));
    m_window->memo().undo();
    // Undoing back to the text as opened takes the star away again.
    QTRY_COMPARE(form.windowTitle(), named);

    // The same length but other characters is still a change.
    QTextCursor cursor(m_window->memo().document());
    cursor.setPosition(0);
    // Selecting positions 0 to 1 and inserting "A" turns "abc\n" into "Abc\n", which has the same
    // length.
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral("A"));
    QTRY_COMPARE(form.windowTitle(), named + QLatin1Char('*'));
    save();
    QTRY_COMPARE(form.windowTitle(), named);
}

void PageOpenTest::sizesAreTakenFromThePage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("line");

    // Both "var poleLen = 120" with spaces and "poleVs=40" without them are read.
    QTest::newRow("within the ranges")
        << QByteArray("var poleLen = 120;\r\nvar poleVs=40;\r\n") << 120 << 40
        << QStringLiteral("Размеры взяты из страницы: 120 x 40");
    // A width of 300 is refused. The spin boxes then keep 113 x 54, the same pair the no-height
    // row expects, and the label names the refused pair.
    QTest::newRow("width out of range")
        << QByteArray("poleLen=300; poleVs=40;") << 113 << 54
        << QStringLiteral("Размеры страницы вне пределов: 300 x 40");
    // A page with a width but no height changes nothing and shows no line.
    QTest::newRow("no height") << QByteArray("poleLen=120;") << 113 << 54 << QString();
}

void PageOpenTest::sizesAreTakenFromThePage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, line);
    auto* label = m_window->form().findChild<QLabel*>(QStringLiteral("PageSizesLabel"));
    QVERIFY(label != nullptr);
    // The label is empty until a page has been opened.
    QVERIFY(label->text().isEmpty());

    std::ignore = openedPage(QStringLiteral("game1.htm"), bytes);
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown1")).value(), width);
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown2")).value(), height);
    QCOMPARE(label->text(), line);

    // Only opening a page sets them: editing the text does not.
    insertText(0, QStringLiteral("poleLen=100; poleVs=100;\n"));
    // Even after Button1 acts on the edited text, the width stays the one taken when the page was
    // opened.
    m_window->click(QStringLiteral("Button1"));
    QCOMPARE(m_window->upDown(QStringLiteral("UpDown1")).value(), width);
}

void PageOpenTest::shortcutsOpenSaveAndSaveUnderAName()
{
    // The window must be active for the key clicks to reach the form's shortcuts.
    QVERIFY(m_window->activate());
    TForm1& form = m_window->form();
    // Ctrl+S with no page asks for a name; a new page is UTF-8 with CR LF.
    m_window->setText(QStringLiteral("Кримбы\nurr"));
    // m_fileName is what the stubbed file dialog returns, and m_fileDialogs counts how many times
    // it was shown.
    m_fileName = path(QStringLiteral("new.htm"));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_fileDialogs, 1);
    // The "\n" is written as CR LF and the Cyrillic as UTF-8, the format of a page with no file
    // behind it.
    QCOMPARE(contents(m_fileName), QByteArray("Кримбы\r\nurr"));
    QCOMPARE(form.pageActions().path(), m_fileName);

    // Ctrl+O opens what the dialog gives.
    m_fileName = writePage(QStringLiteral("other.htm"), "<p>" + kKrimby1251 + "\n");
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_fileDialogs, 2);
    // The page written in Windows-1251 shows as Cyrillic text in the text area.
    QCOMPARE(m_window->text(), QStringLiteral("<p>Кримбы\n"));

    // Ctrl+S saves in place; Ctrl+Shift+S under another name, in the page's own format.
    insertText(0, QStringLiteral("1"));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    // The dialog count stays at 2, because Ctrl+S on an open page writes in place without asking
    // for a name.
    QCOMPARE(m_fileDialogs, 2);
    // The saved bytes keep the page's Windows-1251 and its lone "\n" ending.
    QCOMPARE(contents(m_fileName), "1<p>" + kKrimby1251 + "\n");
    insertText(0, QStringLiteral("2"));
    m_fileName = path(QStringLiteral("copy.htm"));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_fileDialogs, 3);
    QCOMPARE(contents(m_fileName), "21<p>" + kKrimby1251 + "\n");
    QCOMPARE(form.pageActions().path(), m_fileName);
    // Saving under a new name leaves no ".bak" beside the new file.
    QVERIFY(!QFile::exists(m_fileName + QStringLiteral(".bak")));
    QTRY_COMPARE(form.windowTitle(), kTitle + QStringLiteral(" — copy.htm"));

    // A cancelled dialog changes nothing.
    m_fileName.clear();
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    // The open path is still copy.htm, and there is no error message.
    QCOMPARE(form.pageActions().path(), path(QStringLiteral("copy.htm")));
    QVERIFY(m_window->messages().empty());
}

void PageOpenTest::droppedFileIsOpened()
{
    const QString filePath = writePage(QStringLiteral("dropped.htm"), "dropped\r\n");
    QMimeData data;
    // Both the URL list and the plain text are set, as a file manager's drag would carry them.
    data.setUrls({QUrl::fromLocalFile(filePath)});
    data.setText(filePath);
    QWidget* viewport = m_window->memo().viewport();
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    // The drag-enter must be accepted; otherwise the viewport would not take the drop.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());

    // The open may happen after the event returns, so the path is polled. The file's CR LF then
    // shows as "\n".
    QTRY_COMPARE(m_window->form().pageActions().path(), filePath);
    QCOMPARE(m_window->text(), QStringLiteral("dropped\n"));
}

void PageOpenTest::reopeningTheOpenPageAsksThenReads_data()
{
    QTest::addColumn<int>("answer"); // 0 save, 1 don't save, 2 cancel
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("onDisk");

    // With "save", the typed "x" is written first, so the reread shows it and the disk holds
    // "xabc\r\n". With "don't save", the edit is dropped and the file is read as it was. With
    // "cancel", open returns false and the text keeps the edit.
    QTest::newRow("save") << 0 << true << QStringLiteral("xabc\n") << QByteArray("xabc\r\n");
    QTest::newRow("don't save") << 1 << true << QStringLiteral("abc\n") << QByteArray("abc\r\n");
    QTest::newRow("cancel") << 2 << false << QStringLiteral("xabc\n") << QByteArray("abc\r\n");
}

// What the text area shows after the question is the file as it is after the answer.
void PageOpenTest::reopeningTheOpenPageAsksThenReads()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(QString, shown);
    QFETCH(QByteArray, onDisk);
    const QString filePath = openedPage(QStringLiteral("game1.htm"), "abc\r\n");
    insertText(0, QStringLiteral("x"));

    // One queued answer is given to the single question asked.
    m_answers = {answer};
    QCOMPARE(m_window->form().pageActions().open(filePath), opened);
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_window->text(), shown);
    QCOMPARE(contents(filePath), onDisk);
    // The star remains only when the open was cancelled and the typed edit still differs from the
    // file.
    QTRY_COMPARE(m_window->form().windowTitle().endsWith(QLatin1Char('*')), !opened);

    // The next save finds the file as the editor last read or wrote it: nothing to ask.
    save();
    // The question count stays at 1, so the save found nothing to ask about.
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_window->messages().empty());
}

QTEST_MAIN(PageOpenTest)
#include "page_open_test.moc"
