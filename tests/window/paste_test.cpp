// What the text area takes from the clipboard and from a drop, whatever another program left
// there: the plain text as it stands, as one undo step, or nothing, and never a crash.
#include "tests/window/window_fixture.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

namespace {

using Formats = QList<QPair<QString, QByteArray>>;

// The clipboard as another program leaves it: its formats in its order.
QMimeData* mimeDataOf(const Formats& formats)
{
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : formats) {
        data->setData(format, bytes);
    }
    return data;
}

const QString kTextBefore = QStringLiteral("02,01,\n01,04,");

} // namespace

class TestPaste : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<WindowFixture>();
        m_window->setText(kTextBefore);
        QTextCursor cursor = m_window->memo().textCursor();
        cursor.setPosition(3);
        m_window->memo().setTextCursor(cursor);
        m_window->memo().setFocus();
    }
    void cleanup()
    {
        QGuiApplication::clipboard()->clear();
        m_window.reset();
    }

    void pastesThePlainTextAlone_data()
    {
        QTest::addColumn<Formats>("formats");
        QTest::addColumn<QString>("pasted");
        // Under X11 a clipboard nobody owns (a new session; the program that copied has
        // quit) is one of no formats at all.
        QTest::newRow("no formats") << Formats{} << QString();
        QTest::newRow("plain text")
            << Formats{{QStringLiteral("text/plain"), "07,\r\n08,"}} << QStringLiteral("07,\n08,");
        // The text area holds the level's text as it stands: markdown is not read as rich
        // text, nor is HTML.
        QTest::newRow("markdown first") << Formats{{QStringLiteral("text/markdown"), "**07**,"},
                                                   {QStringLiteral("text/plain"), "**07**,"}}
                                        << QStringLiteral("**07**,");
        QTest::newRow("markdown alone")
            << Formats{{QStringLiteral("text/markdown"), "**07**,"}} << QString();
        QTest::newRow("html alone")
            << Formats{{QStringLiteral("text/html"), "<b>07</b>,"}} << QString();
        QTest::newRow("a picture")
            << Formats{{QStringLiteral("image/png"), "\x89PNG"}} << QString();
    }

    void pastesThePlainTextAlone()
    {
        QFETCH(Formats, formats);
        QFETCH(QString, pasted);
        QGuiApplication::clipboard()->setMimeData(mimeDataOf(formats));
        QTest::keyClick(&m_window->memo(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_window->text(), QString(kTextBefore).insert(3, pasted));
        QCOMPARE(m_window->memo().textCursor().position(), 3 + pasted.size());
        if (!pasted.isEmpty()) {
            m_window->memo().undo();
            QCOMPARE(m_window->text(), kTextBefore);
        }
    }

    // A drop takes the same way in: markdown dropped from another program is its text.
    void dropsThePlainTextAlone()
    {
        const std::unique_ptr<QMimeData> data(
            mimeDataOf({{QStringLiteral("text/markdown"), "**07**,"},
                        {QStringLiteral("text/plain"), "**07**,"}}));
        QWidget* viewport = m_window->memo().viewport();
        const QPoint at = m_window->memo().cursorRect(m_window->memo().textCursor()).center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(m_window->text(), QString(kTextBefore).insert(3, QStringLiteral("**07**,")));
    }

    // A drop into a line already drawn, near the bottom of the text area: Qt 6.4's text
    // control, inserting it inside the drop's open edit block, read the line's layout from
    // before the drop to bring the cursor into view, and crashed (QTextLine::naturalTextRect).
    void dropsIntoALineAlreadyDrawn()
    {
        m_window->setSizes(60, 44);
        m_window->click(QStringLiteral("Button1"));
        QPlainTextEdit& memo = m_window->memo();
        memo.viewport()->repaint();
        const QString before = m_window->text();
        // On the last line the text area shows, as far right as a user would drop.
        const QPoint at(memo.viewport()->width() * 7 / 10, memo.viewport()->height() - 3);
        const int dropped = memo.cursorForPosition(at).position();
        const std::unique_ptr<QMimeData> data(
            mimeDataOf({{QStringLiteral("text/plain"), QByteArray(213, '7')}}));
        QWidget* viewport = memo.viewport();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QCOMPARE(m_window->text(), QString(before).insert(dropped, QString(213, u'7')));
        QCOMPARE(memo.textCursor().position(), dropped + 213);
        memo.undo();
        QCOMPARE(m_window->text(), before);
    }

private:
    std::unique_ptr<WindowFixture> m_window;
};

QTEST_MAIN(TestPaste)
#include "paste_test.moc"
