// Recovery in the editor window: the bar that offers back earlier texts, restoring as one
// undo step, declining, the text kept after changes and at a clean close, and a folder
// that cannot be written.
#include "level/commands/split.h"
#include "tests/recovery/left_files.h"
#include "tests/window/page_test_base.h"
#include "tests/window/window_fixture.h"
#include "window/dialogs/dialogs.h"
#include "window/document/memo_text.h"
#include "window/open_save/page_actions.h"
#include "window/recovery/recovery_bar.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// kNewest is three lines and kOlder is one. leaveEarlierTexts gives kNewest the later time, so it
// is offered first and the label reads "3 строки".
const std::string kNewest = "02,02,02\r\n02,00,02\r\n02,02,02";
const std::string kOlder = "urr=array (2,2,2,4,999)";

// A page of the game in Windows-1251 with CR LF, and its text as the text area holds it.
const QByteArray kPage = page_test::gamePage(page_test::levelCodes(60, 34));
// The replace works on a copy, so kPage keeps its original bytes for writePage while kPageText
// becomes UTF-8.
const std::string kPageText =
    QString::fromUtf8(QByteArray(kPage).replace(page_test::kKrimby1251, "Кримбы")).toStdString();

// kPageText with its level split into a grid, as «Разбить» leaves it.
std::string splitPageText()
{
    // The split uses 60 by 34, the same size kPage was built with through levelCodes(60, 34).
    return level::splitLevel(kPageText, 60, 34).text();
}

// The second cell of the grid's first row changed.
std::string editedGrid()
{
    std::string text = splitPageText();
    // The offset is found position + 5: two bytes skip CR LF and three skip the first "02,",
    // landing on the second cell. Its two characters become "07".
    const std::size_t first = text.find("\r\n02,02,") + 5;
    text.replace(first, 2, "07");
    return text;
}

} // namespace

class TestRecoveryWindow : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh folder and a fresh window. The recovery folder itself is not created
    // here.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->filePath(QStringLiteral("recovery"));
        m_window = std::make_unique<WindowFixture>();
    }

    // The window is reset first, so any keep it makes on its way out still finds the folder in
    // place.
    void cleanup()
    {
        m_window.reset();
        m_dir.reset();
    }

    // With no files present, startRecovery shows no bar, leaves the text empty with no undo
    // history, keeps the up-down defaults of 113 and 54, and writes nothing.
    void cleanStartShowsTheWindowAsBefore()
    {
        m_window->form().startRecovery(m_folder);
        QVERIFY(!bar().isVisible());
        QVERIFY(m_window->memo().document()->isEmpty());
        QVERIFY(!m_window->memo().document()->isUndoAvailable());
        QCOMPARE(m_window->upDown(QStringLiteral("UpDown1")).value(), 113);
        QCOMPARE(m_window->upDown(QStringLiteral("UpDown2")).value(), 54);
        QVERIFY(left_files::names(m_folder).isEmpty());
    }

    void barSitsBelowTheImageRowButton()
    {
        leaveEarlierTexts();
        m_window->form().startRecovery(m_folder);
        QVERIFY(bar().isVisible());
        // The bar is expected at a fixed spot. Growing the form by 200 pixels in width moves it
        // right by exactly 200 while its top stays at 275, so it follows the right edge. QTRY
        // waits for the layout to run after the resize.
        QCOMPARE(bar().geometry(), QRect(838, 275, 189, 71));
        const QRect button4 = m_window->control(QStringLiteral("Button4")).geometry();
        QVERIFY(!bar().geometry().intersects(button4));
        QVERIFY(
            !bar().geometry().intersects(m_window->control(QStringLiteral("Panel1")).geometry()));
        m_window->form().resize(m_window->form().size() + QSize(200, 100));
        QTRY_COMPARE(bar().geometry(), QRect(1038, 275, 189, 71));
    }

    void offersTheNewestWithoutTouchingTheText()
    {
        leaveEarlierTexts();
        m_window->form().startRecovery(m_folder);
        QVERIFY(bar().isVisible());
        QCOMPARE(m_window->button(QStringLiteral("RecoveryRestore")).accessibleName(),
                 QStringLiteral("Восстановить текст прошлого сеанса"));
        QCOMPARE(m_window->button(QStringLiteral("RecoveryDecline")).text(),
                 QStringLiteral("Отказаться"));
        // The label counts the offered text's lines and the texts still waiting behind it, here
        // the single kOlder.
        QVERIFY(label().text().startsWith(QStringLiteral("3 строки, сохранён ")));
        QVERIFY(label().text().endsWith(QStringLiteral(" Ждут ещё 1 текст.")));
        QVERIFY(m_window->memo().document()->isEmpty());
        QVERIFY(!m_window->memo().document()->isUndoAvailable());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void restoreIsOneUndoStep()
    {
        // The returned list holds the newest file first, so earlier.front() is the kNewest file.
        const QStringList earlier = leaveEarlierTexts();
        m_window->form().startRecovery(m_folder);
        m_window->setText(QStringLiteral("typed first"));

        m_window->click(QStringLiteral("RecoveryRestore"));
        QCOMPARE(memo::wholeText(m_window->memo()), kNewest);
        // The earlier file is gone, and this editor's own file already holds its text.
        QVERIFY(!QFile::exists(earlier.front()));
        // This editor's file is named by the time it started, so it sorts before the others.
        QCOMPARE(ownTexts(), (QList<std::string>{kNewest, kOlder}));
        QVERIFY(!label().text().contains(QStringLiteral("Ждут")));
        // After the restore, the bar offers kOlder (one line), with nothing more waiting behind
        // it.
        QVERIFY(label().text().startsWith(QStringLiteral("1 строка, ")));

        // A single undo returns to the typed text and leaves no further undo, so the restore was
        // one step.
        m_window->memo().undo();
        QCOMPARE(m_window->text(), QStringLiteral("typed first"));
        QVERIFY(!m_window->memo().document()->isUndoAvailable());
    }

    void restoreReopensItsPage_data()
    {
        QTest::addColumn<bool>("pageExists");
        QTest::newRow("page still there") << true;
        QTest::newRow("page gone") << false;
    }

    // The text comes back as it was kept, not as the page on disk now reads.
    void restoreReopensItsPage()
    {
        // When the page exists, its content differs from kNewest, which shows that the restored
        // text comes from the recovery file and not from disk.
        QFETCH(bool, pageExists);
        const QString page = m_dir->filePath(QStringLiteral("level.html"));
        if (pageExists) {
            QFile file(page);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("urr=array (2,2,4,999);\r\n");
        }
        left_files::leaveText(m_folder, QStringLiteral("a"), kNewest,
                              QDateTime::currentDateTimeUtc(), page);
        m_window->form().startRecovery(m_folder);

        m_window->click(QStringLiteral("RecoveryRestore"));
        QCOMPARE(memo::wholeText(m_window->memo()), kNewest);
        // The page is reopened only if it still exists, and no message appears in either case.
        QCOMPARE(m_window->form().pageActions().path(), pageExists ? page : QString());
        QVERIFY(m_window->messages().empty());
    }

    void textWhosePageIsGoneGoesIntoNoPage_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer"); // to the unsaved-changes question: 1 don't save, 2 cancel
        QTest::addColumn<bool>("restored");
        // In the unchanged row no question is asked, so the answer of 2 is never used.
        QTest::newRow("open page unchanged") << false << 2 << true;
        QTest::newRow("open page changed, don't save") << true << 1 << true;
        QTest::newRow("open page changed, cancel") << true << 2 << false;
    }

    // The restored text never lands in another page left open, where a save would write it.
    void textWhosePageIsGoneGoesIntoNoPage()
    {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(bool, restored);
        const QString gone = m_dir->filePath(QStringLiteral("gone.html"));
        const QString other = m_dir->filePath(QStringLiteral("other.html"));
        {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("other\r\n");
        }
        const QString left = left_files::leaveText(m_folder, QStringLiteral("a"), kNewest,
                                                   QDateTime::currentDateTimeUtc(), gone);
        PageActions& pages = m_window->form().pageActions();
        int questions = 0;
        // The counter captures a local variable by reference, which is why the rule is replaced at
        // the end of this function.
        m_window->answers().setAnswerRule([&](const Question&) {
            ++questions;
            return answer;
        });
        m_window->form().startRecovery(m_folder);
        // The other page is opened after recovery starts, so restoring must first give it up. That
        // asks a question only when its text was edited.
        QVERIFY(pages.open(other));
        if (edited) {
            m_window->setText(QStringLiteral("typed"));
        }

        m_window->click(QStringLiteral("RecoveryRestore"));
        QCOMPARE(questions, edited ? 1 : 0);
        QVERIFY(bar().isVisible());
        if (restored) {
            QCOMPARE(memo::wholeText(m_window->memo()), kNewest);
            QCOMPARE(pages.path(), QString());
            QVERIFY2(label().text().contains(
                         QStringLiteral("Страница «gone.html» не найдена; текст открыт без файла")),
                     qPrintable(label().text()));
            QVERIFY(!QFile::exists(left));
            // Saving asks for a name (cancelled here) instead of writing into the other page.
            m_window->click(QStringLiteral("Button10"));
            QFile file(other);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("other\r\n"));
        } else {
            QCOMPARE(m_window->text(), QStringLiteral("typed"));
            QCOMPARE(pages.path(), other);
            QVERIFY(m_window->button(QStringLiteral("RecoveryRestore")).isVisible());
            QVERIFY(QFile::exists(left));
        }
        // Replaces the rule with "don't save", so the window's close in cleanup is not cancelled
        // and no longer refers to the destroyed counter.
        m_window->answers().setAnswerRule([](const Question&) { return 1; });
    }

    void textItsPageHoldsIsNotOffered_data()
    {
        QTest::addColumn<std::string>("kept");
        QTest::addColumn<bool>("offered");
        // A text that matches its page, either as the page is or with its level split, is deleted
        // at start. Any other change keeps it offered.
        QTest::newRow("the page as it is") << kPageText << false;
        QTest::newRow("the page with its level split") << splitPageText() << false;
        QTest::newRow("the page changed") << kPageText + "<!-- more -->\r\n" << true;
        QTest::newRow("the split level changed") << editedGrid() << true;
    }

    // Only a text that would be lost is offered; one its page holds goes.
    void textItsPageHoldsIsNotOffered()
    {
        QFETCH(std::string, kept);
        QFETCH(bool, offered);
        const QString page = writePage();
        const QString left = left_files::leaveText(m_folder, QStringLiteral("a"), kept,
                                                   QDateTime::currentDateTimeUtc(), page);
        m_window->form().startRecovery(m_folder);
        QCOMPARE(bar().isVisible(), offered);
        // The file's existence must track the offer exactly: a text that is not offered is
        // removed.
        QCOMPARE(QFile::exists(left), offered);
        if (offered) {
            // The label names the page by its file name only.
            QVERIFY2(label().text().contains(QStringLiteral(" страницы game1.htm, сохранён ")),
                     qPrintable(label().text()));
        }
        QVERIFY(m_window->memo().document()->isEmpty());
    }

    void closingAPageLeavesNothingToOffer_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer"); // 0 save, 1 don't save, 2 cancel
        QTest::addColumn<bool>("closed");
        // In the unchanged row no question is asked, so the cancel answer is never given.
        QTest::newRow("unchanged") << false << 2 << true;
        QTest::newRow("changed, save") << true << 0 << true;
        QTest::newRow("changed, don't save") << true << 1 << true;
        QTest::newRow("changed, cancel") << true << 2 << false;
    }

    // A page's text is saved or given up at the close: nothing is left to offer back then,
    // unless the close is cancelled.
    void closingAPageLeavesNothingToOffer()
    {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        const QString page = writePage();
        PageActions& pages = m_window->form().pageActions();
        m_window->answers().setAnswerRule([answer](const Question&) { return answer; });
        m_window->form().startRecovery(m_folder);
        QVERIFY(pages.open(page));
        if (edited) {
            // The edit goes straight into the document, so no focus or key events are needed.
            QTextCursor(m_window->memo().document()).insertText(QStringLiteral("<!-- x -->"));
        }
        // Opening the page leads to a timed keep even without an edit, so one file appears within
        // five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(ownTexts().size(), 1, 5000);

        // close() returns false on a cancel. In that case the kept text stays on disk, and
        // otherwise it is gone.
        QCOMPARE(m_window->form().close(), closed);
        QCOMPARE(ownTexts().size(), closed ? 0 : 1);
        // Switches back to "don't save", so cleanup's close is not cancelled by answer 2.
        m_window->answers().setAnswerRule([](const Question&) { return 1; });
    }

    void declineRemovesTheFileAndOffersTheNext()
    {
        const QStringList earlier = leaveEarlierTexts();
        m_window->form().startRecovery(m_folder);
        // The window is activated so that the focus check at the end has an active window to look
        // at.
        QVERIFY(m_window->activate());

        m_window->click(QStringLiteral("RecoveryDecline"));
        // The first decline deletes the newest file and moves on to the one-line kOlder.
        QVERIFY(!QFile::exists(earlier.front()));
        QVERIFY(bar().isVisible());
        QVERIFY(label().text().startsWith(QStringLiteral("1 строка, ")));

        m_window->click(QStringLiteral("RecoveryDecline"));
        QVERIFY(!QFile::exists(earlier.back()));
        QVERIFY(!bar().isVisible());
        QVERIFY(m_window->memo().document()->isEmpty());
        QVERIFY(left_files::names(m_folder).isEmpty());
        // The user carries on where the text is, not in the size settings.
        QCOMPARE(QApplication::focusWidget(), &m_window->memo());
    }

    void keepsTheTextAfterAChangeAndAtClose()
    {
        m_window->form().startRecovery(m_folder);
        // The window is activated and the text area focused, so keyClicks reaches the text area as
        // typing.
        QVERIFY(m_window->activate());
        m_window->memo().setFocus();
        QTest::keyClicks(&m_window->memo(), QStringLiteral("02,"));
        // Not on the keystroke itself: the write follows about a second later.
        QVERIFY(left_files::names(m_folder).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(ownTexts(), QList<std::string>{"02,"}, 5000);

        QTest::keyClicks(&m_window->memo(), QStringLiteral("99"));
        // The close writes the latest text at once, which is why a plain QCOMPARE follows instead
        // of a QTRY.
        m_window->form().close();
        QCOMPARE(ownTexts(), QList<std::string>{"02,99"});
    }

    void clearedTextLeavesNothingToOffer()
    {
        m_window->form().startRecovery(m_folder);
        m_window->setText(QStringLiteral("02"));
        m_window->form().close();
        QCOMPARE(ownTexts(), QList<std::string>{"02"});
        // After the close the window is shown again. Once Button5 has run, the second close must
        // leave the folder empty.
        m_window->form().show();
        m_window->click(QStringLiteral("Button5"));
        m_window->form().close();
        QVERIFY(left_files::names(m_folder).isEmpty());
    }

    void unwritableFolderSaysSoOnce()
    {
        // A plain file takes the folder's place, so startRecovery is pointed at a path below it
        // that cannot be created.
        QFile blocker(m_folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_window->form().startRecovery(m_folder + QStringLiteral("/recovery"));

        QVERIFY(bar().isVisible());
        QCOMPARE(label().text(), QStringLiteral("Восстановление текста выключено: в папку для "
                                                "него нельзя записать."));
        // With the store off, the bar shows only the message, hides both buttons, and opens no
        // modal dialog.
        QVERIFY(!m_window->button(QStringLiteral("RecoveryRestore")).isVisible());
        QVERIFY(!m_window->button(QStringLiteral("RecoveryDecline")).isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // The editor works on.
        m_window->setSizes(60, 34);
        m_window->click(QStringLiteral("Button1"));
        QVERIFY(!m_window->memo().document()->isEmpty());
        QVERIFY(m_window->messages().empty());
    }

    void offerText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qsizetype>("more");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("waiting");
        // The rows cover Russian plural forms: 1 and 21 take "строка", 2 to 4 take "строки", 11
        // and 150 take "строк". For the waiting texts, 1 takes "текст", 3 takes "текста", and 5
        // and 12 take "текстов".
        QTest::newRow("1 line") << QByteArray("1") << qsizetype{0} << QStringLiteral("1 строка")
                                << QString();
        QTest::newRow("4 lines, 1 more")
            << QByteArray("1\r\n2\r\n3\r\n4") << qsizetype{1} << QStringLiteral("4 строки")
            << QStringLiteral(" Ждут ещё 1 текст.");
        // Ten line breaks make 11 lines, and twenty make 21.
        QTest::newRow("11 lines, 3 more")
            << QByteArray(10, '\n') << qsizetype{3} << QStringLiteral("11 строк")
            << QStringLiteral(" Ждут ещё 3 текста.");
        QTest::newRow("21 lines, 12 more")
            << QByteArray(20, '\n') << qsizetype{12} << QStringLiteral("21 строка")
            << QStringLiteral(" Ждут ещё 12 текстов.");
        QTest::newRow("150 lines, 5 more")
            << QByteArray(149, '\n') << qsizetype{5} << QStringLiteral("150 строк")
            << QStringLiteral(" Ждут ещё 5 текстов.");
    }

    void offerText()
    {
        QFETCH(QByteArray, text);
        QFETCH(qsizetype, more);
        QFETCH(QString, lines);
        QFETCH(QString, waiting);
        const QDateTime keptAt(QDate(2026, 12, 15), QTime(6, 5));
        const RecoveryText recovery{.text = text.toStdString(), .pagePath = {}, .keptAt = keptAt};
        // The expected label is the line count, then the kept time, then the waiting part, which
        // stays empty when more is 0.
        QCOMPARE(RecoveryBar::offerText(recovery, more),
                 lines + QStringLiteral(", сохранён 15.12.2026 в 06:05.") + waiting);
    }

    void offerNamesThePage()
    {
        const RecoveryText recovery{.text = "1\r\n2\r\n3",
                                    .pagePath = QStringLiteral("/levels/game1.htm"),
                                    .keptAt = QDateTime(QDate(2026, 12, 15), QTime(6, 5))};
        // A page path inserts "страницы" and the page's file name, without its folder, after the
        // line count.
        QCOMPARE(RecoveryBar::offerText(recovery, 0),
                 QStringLiteral("3 строки страницы game1.htm, сохранён 15.12.2026 в 06:05."));
    }

private:
    // The game's page in the test's folder.
    QString writePage() const
    {
        const QString page = m_dir->filePath(QStringLiteral("game1.htm"));
        QFile file(page);
        // Uses qFatal because QVERIFY's bare return cannot be used in a function that returns a
        // QString.
        if (!file.open(QIODevice::WriteOnly) || file.write(kPage) != kPage.size()) {
            qFatal("Cannot write the page");
        }
        return page;
    }

    // Two texts earlier editors left, the newest first.
    QStringList leaveEarlierTexts()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // "b" sorts before "a" in no listing, yet b is newer by 495 seconds. The expected offer
        // order therefore follows time, not names, and front() is kNewest.
        return {left_files::leaveText(m_folder, QStringLiteral("b"), kNewest, now.addSecs(-5)),
                left_files::leaveText(m_folder, QStringLiteral("a"), kOlder, now.addSecs(-500))};
    }

    // What the recovery files in the folder hold.
    QList<std::string> ownTexts() const
    {
        // Lists files in name order. A file that cannot be read appears as a placeholder instead
        // of vanishing from the comparison.
        QList<std::string> texts;
        for (const QString& name : left_files::names(m_folder)) {
            const auto read = left_files::read(QDir(m_folder).filePath(name));
            texts.append(read ? read->text : std::string("(damaged)"));
        }
        return texts;
    }

    QWidget& bar() { return m_window->control(QStringLiteral("RecoveryBar")); }
    QLabel& label()
    {
        // The label is dereferenced without a check, so a window without "RecoveryLabel" would
        // crash the test.
        return *m_window->form().findChild<QLabel*>(QStringLiteral("RecoveryLabel"));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    // The window is declared after the folder, so even the default destruction order ends the
    // window first.
    std::unique_ptr<WindowFixture> m_window;
};

QTEST_MAIN(TestRecoveryWindow)
#include "recovery_window_test.moc"
