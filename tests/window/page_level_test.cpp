// The level the game reads, through the real window with a page open: an old level kept in a
// comment above it is not the one «Разбить» splits, and what a save writes and F5 shows is
// the page with its comment as it stood and its real level edited. Without a page open, the
// split is as described.
#include "tests/window/page_test_base.h"
#include "tests/window/served_page.h"
#include "tests/window/url_catcher.h"

#include <QFile>
#include <QTextCursor>
#include <QUrl>
#include <QtTest>

using namespace page_test;

namespace {

const QByteArray kOldLevel = "// old: urr=array (2,1,1,4,999);";

// The game's page (Windows-1251, CR LF) with an old level kept in a comment above its own.
QByteArray pageWithOldLevel(const std::vector<int>& codes)
{
    QByteArray page = gamePage(codes);
    page.insert(page.indexOf("urr=array"), kOldLevel + "\r\n");
    return page;
}

} // namespace

class PageLevelTest : public PageTestBase {
    Q_OBJECT

private:
    UrlCatcher m_browser;

    // The split's grid of codes, one row a line, as the text area shows it.
    static QString gridOf(const std::vector<int>& codes, int width)
    {
        QStringList rows;
        QStringList row;
        for (const int code : codes) {
            row << QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
            if (row.size() == width) {
                rows << row.join(QLatin1Char(',')) + QLatin1Char(',');
                row.clear();
            }
        }
        return rows.join(QLatin1Char('\n')) + QStringLiteral("999");
    }

    // Gives the first row's cell at column (from 0) the code 11, as typing over it would.
    void retypeFirstRowCell(int column)
    {
        QTextDocument* document = m_window->memo().document();
        const QTextCursor grid = document->find(QStringLiteral("02,02,"));
        QVERIFY(!grid.isNull());
        QTextCursor cursor(document);
        cursor.setPosition(grid.selectionStart() + 3 * column);
        cursor.setPosition(grid.selectionStart() + 3 * column + 2, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("11"));
    }

private slots:
    void initTestCase() { m_browser.install(); }
    void cleanupTestCase() { UrlCatcher::uninstall(); }
    void init()
    {
        setUp();
        m_browser.urls.clear();
    }
    void cleanup() { tearDown(); }

    void splitTakesTheLevelTheGameReads()
    {
        const std::vector<int> codes = levelCodes(60, 34);
        const QString filePath = openedPage(QStringLiteral("game1.htm"), pageWithOldLevel(codes));
        const QString opened = m_window->text();
        m_window->click(QStringLiteral("Button2"));
        QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
        QString expected = opened;
        const qsizetype array = expected.indexOf(QStringLiteral("\nurr=array (")) + 1;
        expected.replace(array, expected.indexOf(QLatin1Char(')'), array) + 1 - array,
                         gridOf(codes, 60));
        QCOMPARE(m_window->text(), expected);
        QVERIFY(m_window->text().contains(QString::fromLatin1(kOldLevel) + QLatin1Char('\n')));
        QCOMPARE(contents(filePath), pageWithOldLevel(codes));
    }

    // Without a page open, the split is the described one: the first array start it finds.
    void withoutAPageTheSplitIsAsDescribed()
    {
        const QString text = QString::fromLatin1(pageWithOldLevel(levelCodes(60, 34)))
                                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m_window->setText(text);
        m_window->setSizes(60, 34);
        m_window->click(QStringLiteral("Button2"));
        QCOMPARE(m_window->text(), text);
        QCOMPARE(messageTexts(),
                 QStringList{QStringLiteral(
                     "Ошибка! Размеры уровня меньше заданных в текущих настройках 60 x 34")});
    }

    void saveWritesTheEditedLevelAndKeepsTheOldOne()
    {
        std::vector<int> codes = levelCodes(60, 34);
        const QString filePath = openedPage(QStringLiteral("game1.htm"), pageWithOldLevel(codes));
        m_window->click(QStringLiteral("Button2"));
        retypeFirstRowCell(5);
        save();
        QVERIFY2(m_window->messages().empty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
        QVERIFY(m_questions.isEmpty());
        codes[5] = 11;
        QCOMPARE(contents(filePath), pageWithOldLevel(codes));
    }

    void f5ShowsTheEditedLevelAndKeepsTheOldOne()
    {
        std::vector<int> codes = levelCodes(60, 34);
        const QString filePath = openedPage(QStringLiteral("game1.htm"), pageWithOldLevel(codes));
        m_window->click(QStringLiteral("Button2"));
        retypeFirstRowCell(5);
        QVERIFY(m_window->activate());
        QTest::keyClick(&m_window->form(), Qt::Key_F5);
        QCOMPARE(m_browser.urls.size(), 1);
        const QByteArray shown = served_page::fetch(m_browser.urls.front()).body;
        codes[5] = 11;
        QVERIFY(shown.contains(kOldLevel + "\r\n" + arrayForm(codes) + ";\r\n"));
        QCOMPARE(contents(filePath), pageWithOldLevel(levelCodes(60, 34)));
    }
};

QTEST_MAIN(PageLevelTest)
#include "page_level_test.moc"
