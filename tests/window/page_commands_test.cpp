// The described commands with the game's page open: «Сгенерировать пустой» replaces only the
// page's level, «Помощь» and «Миниподсказки» show their texts in a window of their own, and
// «Сгенерировать теги img» rewrites the page's ins1() or shows the function beside it. The
// page read back after a save is whole.
#include "level/commands/blank_level.h"
#include "level/commands/image_row.h"
#include "level/commands/messages.h"
#include "level/commands/reference_texts.h"
#include "testkit/level_texts.h"
#include "tests/window/page_test_base.h"
#include "tests/window/sized_pages.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using sized_pages::Ins1;

// Registers Ins1 as a metatype so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Ins1)

namespace {

QString latin(const std::string& text)
{
    // Converts the core's std::string to QString, reading its bytes as UTF-8.
    return QString::fromStdString(text);
}

// The core's text as the text area shows it: the lines joined by "\n".
QString shown(const std::string& text)
{
    // For example, "a\r\nb" becomes "a\nb".
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The visible top-level windows captioned caption.
QList<QWidget*> windowsCaptioned(const QString& caption)
{
    // Only visible windows count, so a window that has been closed no longer matches its caption.
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == caption) {
            found.append(widget);
        }
    }
    return found;
}

} // namespace

class PageCommandsTest : public PageTestBase {
    Q_OBJECT

private:
    // Tests compare this count before and after a command to check how many undo steps it added.
    [[nodiscard]] int undoSteps() { return m_window->memo().document()->availableUndoSteps(); }

    // The one reference window captioned caption, its text as it shows it.
    [[nodiscard]] QString referenceText(const QString& caption)
    {
        // Returns placeholder texts instead of failing, so the caller's comparison fails with a
        // readable value. Two windows with the same caption also fail, as when a second click
        // opens another window.
        const QList<QWidget*> windows = windowsCaptioned(caption);
        if (windows.size() != 1) {
            qWarning("%lld windows captioned %s", static_cast<long long>(windows.size()),
                     qPrintable(caption));
            return QStringLiteral("<no window>");
        }
        auto* text = windows.front()->findChild<QPlainTextEdit*>(QStringLiteral("ReferenceText"));
        // The text must be read-only and selectable by both keyboard and mouse, and its window
        // must not be modal.
        if (text == nullptr || !text->isReadOnly() ||
            !(text->textInteractionFlags() & Qt::TextSelectableByKeyboard) ||
            !(text->textInteractionFlags() & Qt::TextSelectableByMouse) ||
            windows.front()->windowModality() != Qt::NonModal) {
            return QStringLiteral("<not a read-only, selectable text in a non-modal window>");
        }
        return text->toPlainText();
    }

private slots:
    void init() { setUp(); }
    void cleanup()
    {
        // Reference windows are closed by object name before tearDown so that none stays visible
        // into the next test, where windowsCaptioned would count it.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("ReferenceWindow")) {
                widget->close();
            }
        }
        tearDown();
    }

    void blankLevelReplacesOnlyThePagesLevel_data()
    {
        // The page is always 80×40. The sizes set at press time decide the blank grid's size, and
        // the ins1 rows show the rest of the page is kept whatever its ins1 is.
        QTest::addColumn<Ins1>("ins1");
        QTest::addColumn<bool>("splitFirst");
        QTest::addColumn<int>("width"); // the settings when the button is pressed
        QTest::addColumn<int>("height");
        QTest::newRow("the page's size") << Ins1::ImageRow << false << 80 << 40;
        QTest::newRow("another size") << Ins1::ImageRow << false << 100 << 50;
        QTest::newRow("level split into a grid") << Ins1::ImageRow << true << 60 << 34;
        QTest::newRow("ins1() of another form") << Ins1::Other << false << 100 << 50;
        QTest::newRow("without ins1()") << Ins1::Absent << false << 100 << 50;
    }
    void blankLevelReplacesOnlyThePagesLevel()
    {
        QFETCH(Ins1, ins1);
        QFETCH(bool, splitFirst);
        QFETCH(int, width);
        QFETCH(int, height);
        const QString filePath =
            openedPage(QStringLiteral("game1.htm"), sized_pages::gamePage(80, 40, ins1));
        if (splitFirst) {
            // Splits the level first; the blank still replaces the grid.
            m_window->click(QStringLiteral("Button2"));
            QVERIFY(m_window->messages().empty());
        }
        m_window->setSizes(width, height);
        const QString before = m_window->text();
        const int steps = undoSteps();

        m_window->click(QStringLiteral("Button1"));
        QVERIFY(m_window->messages().empty());
        // The page's head stays, the old field text is gone, and a blank grid of the set size
        // stands in its place with "\n" line ends.
        QVERIFY(m_window->text().startsWith(QStringLiteral("<html>\n<head><title>Кримбы")));
        QVERIFY(!m_window->text().contains(QStringLiteral("Игровое поле")));
        QVERIFY(m_window->text().contains(shown(level::blankGrid(width, height))));
        // The window is activated so the Ctrl+S shortcut reaches the form. The save asks no
        // question and writes a blank width×height level with the page's ins1 kept.
        QVERIFY(m_window->activate());
        QTest::keyClick(&m_window->form(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(m_questions.isEmpty());
        QCOMPARE(contents(filePath),
                 sized_pages::gamePage(width, height, testkit::blankCodes(width, height), ins1));

        // One step: the page as it was comes back whole, and goes again.
        const QString blank = m_window->text();
        // Ctrl+Z undoes the whole replacement in a single step, bringing back the text and the
        // undo count from before; Ctrl+Shift+Z redoes it.
        QTest::keyClick(&m_window->memo(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_window->text(), before);
        QCOMPARE(undoSteps(), steps);
        QTest::keyClick(&m_window->memo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_window->text(), blank);
    }

    void blankLevelInAPageWithoutALevelSaysSo()
    {
        static_cast<void>(
            openedPage(QStringLiteral("notes.htm"), "<html>\r\n<p>urr=array</p>\r\n</html>\r\n"));
        const QString before = m_window->text();
        const int steps = undoSteps();
        // With no level in the page, the text and the undo count stay unchanged. Exactly one
        // message is shown, with the same text and kind as the core's noLevelInPage.
        m_window->click(QStringLiteral("Button1"));
        QCOMPARE(m_window->text(), before);
        QCOMPARE(undoSteps(), steps);
        QCOMPARE(m_window->messages().size(), std::size_t{1});
        const level::Message expected = level::messages::noLevelInPage().message();
        QCOMPARE(messageText(m_window->messages().front()), messageText(expected));
        QVERIFY(m_window->messages().front().kind == expected.kind);
    }

    void referenceTextsShowInAWindowOfTheirOwn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        std::string help;
        // The core appends each reference text into an empty string.
        level::appendHelpText(help);
        std::string codes;
        level::appendCellCodesText(codes);
        // The empty lines that part the text from what stands above it in the text area
        // have nothing to part it from here.
        const auto withoutLeadingLines = [](const std::string& text) {
            // For example, "\r\n\r\nHelp" becomes "Help".
            return shown(text.substr(text.find_first_not_of("\r\n")));
        };
        QTest::newRow("«Помощь»") << QStringLiteral("Button7") << QStringLiteral("Помощь")
                                  << withoutLeadingLines(help);
        QTest::newRow("«Миниподсказки»")
            << QStringLiteral("Button6") << QStringLiteral("Миниподсказки")
            << withoutLeadingLines(codes);
    }
    void referenceTextsShowInAWindowOfTheirOwn()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        const QString filePath =
            openedPage(QStringLiteral("game1.htm"), sized_pages::gamePage(80, 40, Ins1::ImageRow));
        const QString page = m_window->text();
        const int steps = undoSteps();
        // A second click must still leave exactly one window. Neither click may touch the page or
        // add an undo step, and the page saves unchanged.
        m_window->click(button);
        m_window->click(button);
        QCOMPARE(m_window->text(), page);
        QCOMPARE(undoSteps(), steps);
        QCOMPARE(referenceText(caption), text);
        // The reference window is not modal, so no modal widget is active while it shows.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        save();
        QCOMPARE(contents(filePath), sized_pages::gamePage(80, 40, Ins1::ImageRow));
    }

    // Every reference window has a button that closes it, and Esc closes it too.
    void referenceWindowsClose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Ins1>("ins1");
        QTest::addColumn<bool>("byEsc");
        // Each command gets one row closed by Esc and one by its close button. Button4 is given a
        // page with another ins1, so it shows its window instead of rewriting the page.
        for (const bool byEsc : {true, false}) {
            const char* how = byEsc ? "Esc" : "«Закрыть»";
            QTest::addRow("«Помощь», %s", how)
                << QStringLiteral("Button7") << QStringLiteral("Помощь") << Ins1::ImageRow << byEsc;
            QTest::addRow("«Миниподсказки», %s", how)
                << QStringLiteral("Button6") << QStringLiteral("Миниподсказки") << Ins1::ImageRow
                << byEsc;
            QTest::addRow("«Сгенерировать теги img», %s", how)
                << QStringLiteral("Button4") << QStringLiteral("Сгенерировать теги img")
                << Ins1::Other << byEsc;
        }
    }
    void referenceWindowsClose()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(Ins1, ins1);
        QFETCH(bool, byEsc);
        std::ignore = openedPage(QStringLiteral("game1.htm"), sized_pages::gamePage(80, 40, ins1));
        // 90 differs from the page's 80, so Button4 has a function for a new width to show.
        m_window->setSizes(90, 40);
        m_window->click(button);
        const QList<QWidget*> shown = windowsCaptioned(caption);
        QCOMPARE(shown.size(), 1);
        // A QPointer turns null once the widget is deleted, so the final QTRY_VERIFY waits for the
        // window to be destroyed, not merely hidden.
        QPointer<QWidget> window = shown.front();
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        window->activateWindow();
        // Waits until the window is really active, so Esc goes to a focus widget inside it.
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        if (byEsc) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            auto* close = window->findChild<QPushButton*>(QStringLiteral("ReferenceClose"));
            QVERIFY(close != nullptr);
            QCOMPARE(close->text(), QStringLiteral("Закрыть"));
            QTest::mouseClick(close, Qt::LeftButton);
        }
        QTRY_VERIFY(window == nullptr);
    }

    void imageRowRewritesThePagesIns1()
    {
        const QByteArray page = sized_pages::gamePage(80, 40, Ins1::ImageRow);
        const QString filePath = openedPage(QStringLiteral("game1.htm"), page);
        const QString before = m_window->text();
        m_window->setSizes(90, 40);
        m_window->click(QStringLiteral("Button4"));
        QString expected = before;
        // The expected text is the page with the 80-width function swapped for the 90-width one;
        // no window opens.
        expected.replace(latin(level::imageRowScript(80)), latin(level::imageRowScript(90)));
        QCOMPARE(m_window->text(), expected);
        QVERIFY(windowsCaptioned(QStringLiteral("Сгенерировать теги img")).isEmpty());
        // The function is shown selected where it stands.
        QCOMPARE(m_window->memo().textCursor().selectedText(), latin(level::imageRowScript(90)));
        save();
        // The saved page keeps the 80×40 field codes and carries the ins1() written for width 90.
        QCOMPARE(contents(filePath),
                 sized_pages::gamePage(80, 40, testkit::fieldCodes(80, 40), Ins1::ImageRow, 90));

        m_window->memo().undo();
        QCOMPARE(m_window->text(), before);
        // Written for that width already: nothing to change, and no step.
        m_window->setSizes(80, 40);
        const int steps = undoSteps();
        m_window->click(QStringLiteral("Button4"));
        QCOMPARE(m_window->text(), before);
        QCOMPARE(undoSteps(), steps);
    }

    void imageRowOfAPageWithAnotherIns1ShowsTheFunction_data()
    {
        QTest::addColumn<Ins1>("ins1");
        QTest::addColumn<bool>("pageHasIns1");
        QTest::newRow("ins1() of another form") << Ins1::Other << true;
        QTest::newRow("without ins1()") << Ins1::Absent << false;
    }
    void imageRowOfAPageWithAnotherIns1ShowsTheFunction()
    {
        QFETCH(Ins1, ins1);
        QFETCH(bool, pageHasIns1);
        const QString filePath =
            openedPage(QStringLiteral("game1.htm"), sized_pages::gamePage(80, 40, ins1));
        const QString before = m_window->text();
        const int steps = undoSteps();
        m_window->setSizes(90, 40);
        m_window->click(QStringLiteral("Button4"));
        // With another ins1, or none, the page and undo count stay unchanged. The window starts
        // with the core's replace-by-hand text for whether the page has ins1, and holds the
        // 90-width function on lines of its own plus its width line.
        QCOMPARE(m_window->text(), before);
        QCOMPARE(undoSteps(), steps);
        const QString reference = referenceText(QStringLiteral("Сгенерировать теги img"));
        QVERIFY2(reference.startsWith(latin(level::messages::replaceIns1ByHand(pageHasIns1))),
                 qPrintable(reference));
        QVERIFY(reference.contains(QLatin1Char('\n') + latin(level::imageRowScript(90)) +
                                   QLatin1Char('\n')));
        QVERIFY(reference.contains(latin(level::imageRowWidthLine(90))));
        save();
        // The page saves exactly as it was opened.
        QCOMPARE(contents(filePath), sized_pages::gamePage(80, 40, ins1));
    }
};

QTEST_MAIN(PageCommandsTest)
#include "page_commands_test.moc"
