// The window under what users paste: whole pages, tens of megabytes, and cells as long
// as a page. Nothing may crash, hang or lose the text.
#include "tests/window/test_levels.h"
#include "tests/window/window_fixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

namespace {

// About 20 MB of page text: markup without level markers, the largest level in array form
// in the middle, and a level in grid form near the end.
QString twentyMegabytePage()
{
    const QString junk =
        QStringLiteral("<p class=\"story\">Кримбы ползут по полю; lorem ipsum dolor sit amet, "
                       "consectetur adipiscing elit.</p>\r\n");
    const QString block = junk.repeated(1000);
    QString page;
    page.reserve(20'500'000);
    while (page.size() < 9'000'000) {
        page += block;
    }
    page += testlevels::arrayForm(testlevels::fieldCodes(230, 150)) + QStringLiteral(";\r\n");
    while (page.size() < 18'000'000) {
        page += block;
    }
    page +=
        testlevels::gridRows(testlevels::fieldCodes(230, 150), 230).join(QStringLiteral("\r\n")) +
        QStringLiteral("\r\n");
    while (page.size() < 20'000'000) {
        page += block;
    }
    return page;
}

} // namespace

class TestHostileInput : public QObject {
    Q_OBJECT

private slots:
    void init() { m_window = std::make_unique<WindowFixture>(); }
    void cleanup() { m_window.reset(); }

    // Every button in turn on a pasted page of 20 MB: a command that fails leaves the text
    // as it was; one that succeeds can be undone to it. Clicked twice: with settings that
    // fit the levels in the page, and with settings that do not.
    void twentyMegabytesThroughEveryButton()
    {
        QGuiApplication::clipboard()->setText(twentyMegabytePage());
        QPlainTextEdit& memo = m_window->memo();
        memo.paste();
        QGuiApplication::clipboard()->clear();
        const QString pasted = memo.toPlainText();
        QVERIFY(pasted.size() >= 19'000'000);

        const QStringList buttons{QStringLiteral("Button1"), QStringLiteral("Button2"),
                                  QStringLiteral("Button3"), QStringLiteral("Button4"),
                                  QStringLiteral("Button5"), QStringLiteral("Button6"),
                                  QStringLiteral("Button7")};
        int failures = 0;
        for (const QSize size : {QSize(230, 150), QSize(100, 40)}) {
            m_window->setSizes(size.width(), size.height());
            for (const QString& button : buttons) {
                const std::size_t messagesBefore = m_window->messages().size();
                const int stepsBefore = memo.document()->availableUndoSteps();
                m_window->click(button);
                if (m_window->messages().size() > messagesBefore) {
                    ++failures;
                    QCOMPARE(memo.document()->availableUndoSteps(), stepsBefore);
                } else {
                    QVERIFY2(memo.toPlainText() != pasted, qPrintable(button));
                    memo.undo();
                }
                QVERIFY2(memo.toPlainText() == pasted, qPrintable(button));
            }
        }
        // Split and join fail with the small settings and succeed with the fitting ones.
        QCOMPARE(failures, 2);
    }

    // The split quotes whatever stands between two commas: a cell of a megabyte still
    // gives a box that fits on the screen and closes with its button.
    void megabyteCellGivesABoxThatFitsTheScreen_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::newRow("one line") << QStringLiteral("7x").repeated(500'000);
        QTest::newRow("a page of lines")
            << QStringLiteral("<div>Кримбы</div>\n").repeated(1'000'000 / 18);
    }

    void megabyteCellGivesABoxThatFitsTheScreen()
    {
        QFETCH(QString, cell);
        m_window->useRealMessageBox();
        m_window->setSizes(60, 34);
        const QString input = QStringLiteral("urr=array (2,1,") + cell + QStringLiteral(",4,999)");
        m_window->setText(input);
        const level::Outcome core = m_window->coreOutcome(QStringLiteral("Button2"));
        QVERIFY(!core.isChanged());
        const QString expected = messageText(core.message());
        QVERIFY(
            expected.contains(cell.left(100).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));

        bool inspected = false;
        const bool opened =
            inspectMessageBox([&] { m_window->click(QStringLiteral("Button2")); },
                              [&](QMessageBox& box) {
                                  const QRect screen = box.screen()->availableGeometry();
                                  QVERIFY2(screen.contains(box.frameGeometry()),
                                           qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                          .arg(box.frameGeometry().width())
                                                          .arg(box.frameGeometry().height())
                                                          .arg(box.frameGeometry().x())
                                                          .arg(box.frameGeometry().y())));
                                  QCOMPARE(box.windowTitle(), QStringLiteral("Error"));
                                  QCOMPARE(box.accessibleDescription(), expected);
                                  QVERIFY(box.text().size() < 1000);
                                  inspected = true;
                              });
        QVERIFY(opened);
        QVERIFY(inspected);
        QCOMPARE(m_window->text(), input);
    }

private:
    std::unique_ptr<WindowFixture> m_window;
};

QTEST_MAIN(TestHostileInput)
#include "hostile_input_test.moc"
