// The real message box: kind, caption, icon, text and its one button, centred on the
// screen; and how much of a very long message it shows.
#include "tests/window/window_fixture.h"
#include "window/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<WindowFixture>();
        m_window->useRealMessageBox();
    }
    void cleanup() { m_window.reset(); }

    void realBox_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::newRow("warning") << QStringLiteral("Button2") << QStringLiteral("no level")
                                 << QStringLiteral("Warning") << int(QMessageBox::Warning);
        QTest::newRow("error") << QStringLiteral("Button3") << QStringLiteral("02,,04,999")
                               << QStringLiteral("Error") << int(QMessageBox::Critical);
        // A cell that looks like markup shows as the characters it is.
        QTest::newRow("error quoting markup")
            << QStringLiteral("Button3") << QStringLiteral("02,<b>1</b>,04,999")
            << QStringLiteral("Error") << int(QMessageBox::Critical);
    }

    void realBox()
    {
        QFETCH(QString, button);
        QFETCH(QString, input);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        m_window->setText(input);
        // The box shows the level core's message for the text, whose wording the core's
        // own tests pin.
        const QString message = messageText(m_window->coreOutcome(button).message());
        QVERIFY(!message.isEmpty());

        bool inspected = false;
        const bool opened = inspectMessageBox(
            [&] { m_window->click(button); },
            [&](QMessageBox& box) {
                QVERIFY(box.isModal());
                QCOMPARE(box.windowTitle(), caption);
                QCOMPARE(int(box.icon()), icon);
                QCOMPARE(box.text(), message);
                QCOMPARE(box.textFormat(), Qt::PlainText);
                QCOMPARE(box.accessibleDescription(), message);
                QCOMPARE(box.buttons().size(), 1);
                QCOMPARE(box.buttons().first()->text(), QStringLiteral("OK"));
                const QRect screen = box.screen()->availableGeometry();
                QVERIFY((box.frameGeometry().center() - screen.center()).manhattanLength() <= 2);
                inspected = true;
            });
        QVERIFY(opened);
        QVERIFY(inspected);
        QCOMPARE(m_window->text(), input);
    }

    void shownText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        const QString start = QStringLiteral("Ошибка! Неопознаное значение \"");
        const QString end = QStringLiteral("\" игрового поля.");
        QTest::newRow("short") << start + QStringLiteral("x") + end << true;
        QTest::newRow("a few lines") << start + QStringLiteral("a\r\nb\r\nc") + end << true;
        QTest::newRow("one long line") << start + QString(5000, QLatin1Char('7')) + end << false;
        QTest::newRow("a page of short lines")
            << start + QStringLiteral("<p>line</p>\r\n").repeated(400) + end << false;
        QTest::newRow("characters beyond 16 bits")
            << start + QStringLiteral("🐞").repeated(2000) + end << false;
    }

    // Long messages show their beginning and end, so that the quote marks around the cell
    // and the rest of the sentence stay in view.
    void shownText()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        const QString shown = shownMessageText(text);
        if (whole) {
            QCOMPARE(shown, text);
            return;
        }
        QVERIFY(shown.size() <= 1000);
        QVERIFY(shown.count(QLatin1Char('\n')) <= 10);
        const qsizetype ellipsis = shown.indexOf(QStringLiteral(" … "));
        QVERIFY(ellipsis > 0);
        QVERIFY(text.startsWith(shown.left(ellipsis)));
        QVERIFY(text.endsWith(shown.mid(ellipsis + 3)));
        QVERIFY(shown.endsWith(QStringLiteral("\" игрового поля.")));
        // No character is cut in half.
        QVERIFY(!shown.toUtf8().contains("\xEF\xBF\xBD"));
        QCOMPARE(QString::fromUtf8(shown.toUtf8()), shown);
    }

private:
    std::unique_ptr<WindowFixture> m_window;
};

QTEST_MAIN(TestMessageBox)
#include "message_box_test.moc"
