// The last guard before the page is written over, by «Сохранить» and by F5's copy: a text that
// lost the page's level or one of the game's settings, whose array the game cannot read, or
// that kept less than half the page's bytes is asked about first, and «Отмена» writes nothing.
#include "files/page_preview.h"
#include "level/commands/messages.h"
#include "testkit/level_texts.h"
#include "tests/window/page_test_base.h"
#include "tests/window/sized_pages.h"
#include "tests/window/url_catcher.h"
#include "window/dialogs/dialogs.h"
#include "window/open_save/page_actions.h"

#include <QDir>
#include <QDirIterator>
#include <QTextCursor>
#include <QUrl>
#include <QtTest>

namespace {

// Lists the preview-*.htm files now in page_preview::folder(); a cancelled F5 must leave this list
// exactly as it was before the key.
QStringList previewCopies()
{
    QStringList copies;
    QDirIterator found(page_preview::folder(), {QStringLiteral("preview-*.htm")}, QDir::Files);
    while (found.hasNext()) {
        copies.append(found.next());
    }
    return copies;
}

// The messages come as UTF-8 std::string, so they are turned into QString to compare with the
// question's text.
QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A page whose level is a small part of it: a long paragraph stands after the script.
QByteArray pageWithLongParagraph()
{
    // QByteArray::replace changes every "<p>", so a 30000-byte paragraph of x stands before each
    // one; the last row deletes the first run of x's, which must drop the page below half its
    // bytes.
    QByteArray page = sized_pages::gamePage(80, 40);
    return page.replace("<p>", "<p>" + QByteArray(30000, 'x') + "</p>\r\n<p>");
}

// The row's choice; the test maps Cancel to answer index 1 and SaveAsItIs to 0.
enum class Answer { Cancel, SaveAsItIs };

} // namespace

// Needed so Answer can be a QTest data column and be read by QFETCH.
Q_DECLARE_METATYPE(Answer)

class SaveGuardTest : public PageTestBase {
    Q_OBJECT

private:
    // Catches the URLs the window would open in a browser; cleanup deletes the local files they
    // point to.
    UrlCatcher m_browser;
    // Every Question the window asked, in order, recorded by the answer rule set in init.
    QList<Question> m_asked;
    // The index the answer rule returns: 1 is «Отмена» in the answers checked in the test, so a
    // question a test did not expect cancels.
    int m_answer = 1;

    // Opens page and makes the edit the row names: find replaced by replacement (both ASCII,
    // so the same in the file's bytes); with find empty, «Очистить». Gives the bytes a save
    // writes.
    QByteArray openAndEdit(const QString& name, const QByteArray& page, const QByteArray& find,
                           const QByteArray& replacement)
    {
        // Only the page's text in the window matters here, so the returned path is dropped.
        static_cast<void>(openedPage(name, page));
        if (find.isEmpty()) {
            m_window->click(QStringLiteral("Button5"));
            // A cleared text writes no bytes, so the expected save is empty.
            return {};
        }
        // QTextDocument::find from the start finds the first match, the same place
        // page.indexOf(find) finds below, so the text edit and the byte edit agree.
        QTextCursor cursor = m_window->memo().document()->find(QString::fromLatin1(find));
        if (cursor.isNull()) {
            // Stops the whole run at once, so a row whose find is not in the page fails loudly
            // instead of testing an unedited text.
            qFatal("The page holds no %s", find.constData());
        }
        cursor.insertText(QString::fromLatin1(replacement));
        return QByteArray(page).replace(page.indexOf(find), find.size(), replacement);
    }

private slots:
    void initTestCase() { m_browser.install(); }
    void cleanupTestCase() { UrlCatcher::uninstall(); }

    void init()
    {
        setUp();
        m_browser.urls.clear();
        m_asked.clear();
        // Each question is recorded and answered with m_answer, which a test sets before the key
        // that asks.
        m_window->answers().setAnswerRule([this](const Question& question) {
            m_asked.append(question);
            return m_answer;
        });
    }
    void cleanup()
    {
        // Removes the preview files F5 made, found through the URLs the catcher took.
        for (const QUrl& url : m_browser.urls) {
            QFile::remove(url.toLocalFile());
        }
        tearDown();
    }

    // Each case is added twice, once answered «Отмена» and once «Сохранить как есть», so every
    // reason is checked both for writing nothing and for writing the text.
    void riskyTextIsAskedAbout_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("find"); // empty: «Очистить»
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QString>("reason"); // the first paragraph of the question
        QTest::addColumn<QString>("lost");   // the paragraph naming the game's settings lost
        QTest::addColumn<bool>("shrunk");    // a second paragraph says how much shorter
        QTest::addColumn<Answer>("answer");

        const QByteArray page = sized_pages::gamePage(80, 40);
        const QByteArray level = sized_pages::levelLine(testkit::fieldCodes(80, 40));
        const QString lost = text(level::messages::textWithoutLevel());
        // Emptying the text loses all five of these at once, in this order.
        const QString allSettings = text(level::messages::settingsLost(
            {"poleLen=", "poleVs=", "maxbugs=", "Bugs.ReCreateAll(", "function ins1("}));
        for (const Answer answer : {Answer::Cancel, Answer::SaveAsItIs}) {
            const char* const asked = answer == Answer::Cancel ? ", «Отмена»" : ", as it is";
            // The level's text is still there but the game cannot read it, so the question names
            // the lost level without a shrink paragraph.
            QTest::addRow("level kept in a comment%s", asked)
                << page << QByteArray("urr=array (2,") << QByteArray("// urr=array (2,") << lost
                << QString() << false << answer;
            QTest::addRow("level deleted%s", asked)
                << page << level << QByteArray() << lost << QString() << true << answer;
            QTest::addRow("emptied%s", asked)
                << page << QByteArray() << QByteArray() << lost << allSettings << true << answer;
            QTest::addRow("poleLen deleted%s", asked)
                << page << QByteArray("var poleLen=80; ") << QByteArray() << QString()
                << text(level::messages::settingsLost({"poleLen="})) << false << answer;
            QTest::addRow("poleLen and poleVs in a comment%s", asked)
                << page << QByteArray("var poleLen=") << QByteArray("// var poleLen=") << QString()
                << text(level::messages::settingsLost({"poleLen=", "poleVs="})) << false << answer;
            QTest::addRow("letter typed into the array%s", asked)
                << page << QByteArray("urr=array (2,3,") << QByteArray("urr=array (2,3a,")
                << text(level::messages::notANumber("3a").message().text) << QString() << false
                << answer;
            // One more cell gives 80 * 40 + 1 = 3201 cells for an 80 x 40 field.
            QTest::addRow("cell added to the array%s", asked)
                << page << QByteArray("urr=array (2,") << QByteArray("urr=array (2,1,")
                << text(level::messages::wrongCellCount(80, 40, 80 * 40 + 1).message().text)
                << QString() << false << answer;
            QTest::addRow("last cell not a wall%s", asked)
                << page << QByteArray(",4,999)") << QByteArray(",1,999)")
                << text(level::messages::noArrayEnd().message().text) << QString() << false
                << answer;
            // Neither the level nor a setting is lost here: the question is only the shrink
            // paragraph.
            QTest::addRow("most of the page deleted%s", asked)
                << pageWithLongParagraph() << QByteArray(30000, 'x') << QByteArray() << QString()
                << QString() << true << answer;
        }
    }
    void riskyTextIsAskedAbout()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, find);
        QFETCH(QByteArray, replacement);
        QFETCH(QString, reason);
        QFETCH(QString, lost);
        QFETCH(bool, shrunk);
        QFETCH(Answer, answer);
        const QByteArray written =
            openAndEdit(QStringLiteral("game1.htm"), page, find, replacement);
        // The expected question: reason, lost settings and shrink paragraph, each only if the row
        // has it, joined by blank lines.
        QStringList paragraphs;
        if (!reason.isEmpty()) {
            paragraphs.append(reason);
        }
        if (!lost.isEmpty()) {
            paragraphs.append(lost);
        }
        if (shrunk) {
            paragraphs.append(text(level::messages::textShrunk(
                static_cast<std::size_t>(page.size()), static_cast<std::size_t>(written.size()))));
        }

        // Must be set before Ctrl+S, because the rule reads it when the question comes.
        m_answer = answer == Answer::Cancel ? 1 : 0;
        // The key click below reaches the form only once the window is active.
        QVERIFY(m_window->activate());
        QTest::keyClick(&m_window->form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_asked.size(), 1);
        const Question& question = m_asked.front();
        QCOMPARE(question.text, paragraphs.join(QStringLiteral("\n\n")));
        QCOMPARE(question.answers,
                 (QStringList{QStringLiteral("Сохранить как есть"), QStringLiteral("Отмена")}));
        // Both Escape and the default button give «Отмена», so a stray key never writes the risky
        // text.
        QCOMPARE(question.escapeAnswer, 1);
        QCOMPARE(question.defaultAnswer, 1);
        QCOMPARE(contents(path(QStringLiteral("game1.htm"))),
                 answer == Answer::Cancel ? page : written);
        // The '*' marks unsaved changes; the title may change after the click, hence QTRY.
        QTRY_COMPARE(m_window->form().windowTitle().endsWith(QLatin1Char('*')),
                     answer == Answer::Cancel);

        // F5 asks the same before it writes its copy.
        m_asked.clear();
        const QStringList copies = previewCopies();
        QTest::keyClick(&m_window->form(), Qt::Key_F5);
        if (answer == Answer::Cancel) {
            QCOMPARE(m_asked.size(), 1);
            QCOMPARE(m_asked.front().text, question.text);
            QVERIFY(m_browser.urls.isEmpty());
            QCOMPARE(previewCopies(), copies);
        } else {
            // The page on disk is the text now: nothing is left to lose.
            QVERIFY(m_asked.isEmpty() || m_asked.front().text == paragraphs.front());
            QCOMPARE(m_browser.urls.size(), 1);
        }
        // F5 writes only its copy and never touches the page on disk.
        QCOMPARE(contents(path(QStringLiteral("game1.htm"))),
                 answer == Answer::Cancel ? page : written);
    }

    void pageWithoutALevelIsNotAskedAbout()
    {
        // No level script to lose, and the edit keeps 27 of the 31 bytes, so saving asks nothing.
        const QByteArray page("<html>\r\n<p>notes</p>\r\n</html>\r\n");
        const QByteArray written = openAndEdit(QStringLiteral("notes.htm"), page, "notes", "n");
        save();
        QVERIFY(m_asked.isEmpty());
        QCOMPARE(contents(path(QStringLiteral("notes.htm"))), written);
    }
};

QTEST_MAIN(SaveGuardTest)
#include "save_guard_test.moc"
