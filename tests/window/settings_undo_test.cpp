// Undo and redo carry the size settings: the steps that give the field a size (opening a
// page, «Перечитать», the blank level in a page) put the settings back as they were with the
// text they undo to, and give them again when redone.
#include "tests/window/page_test_base.h"
#include "tests/window/sized_pages.h"

#include <QFile>
#include <QtTest>

using sized_pages::Ins1;

namespace {

struct Sizes {
    int width;
    int height;
};

} // namespace

class SettingsUndoTest : public PageTestBase {
    Q_OBJECT

private:
    [[nodiscard]] Sizes settings()
    {
        return {m_window->upDown(QStringLiteral("UpDown1")).value(),
                m_window->upDown(QStringLiteral("UpDown2")).value()};
    }
    [[nodiscard]] bool settingsAre(int width, int height)
    {
        const Sizes now = settings();
        if (now.width == width && now.height == height) {
            return true;
        }
        qWarning("The settings are %d x %d, not %d x %d", now.width, now.height, width, height);
        return false;
    }
    void undo() { QTest::keyClick(&m_window->memo(), Qt::Key_Z, Qt::ControlModifier); }
    void redo()
    {
        QTest::keyClick(&m_window->memo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void openingAPageIsUndoneWithItsSizes()
    {
        m_window->setText(QStringLiteral("notes"));
        QVERIFY(settingsAre(113, 54));
        static_cast<void>(openedPage(QStringLiteral("game1.htm"), sized_pages::gamePage(80, 40)));
        const QString page = m_window->text();
        QVERIFY(settingsAre(80, 40));
        undo();
        QCOMPARE(m_window->text(), QStringLiteral("notes"));
        QVERIFY(settingsAre(113, 54));
        redo();
        QCOMPARE(m_window->text(), page);
        QVERIFY(settingsAre(80, 40));
    }

    void rereadIsUndoneWithItsSizes()
    {
        const QString filePath =
            openedPage(QStringLiteral("game1.htm"), sized_pages::gamePage(80, 40));
        const QString page = m_window->text();
        {
            QFile file(filePath);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(sized_pages::gamePage(100, 50));
        }
        QTRY_VERIFY(m_window->control(QStringLiteral("PageChangedBar")).isVisible());
        m_window->click(QStringLiteral("PageReread"));
        const QString reread = m_window->text();
        QVERIFY(reread != page);
        QVERIFY(settingsAre(100, 50));
        undo();
        QCOMPARE(m_window->text(), page);
        QVERIFY(settingsAre(80, 40));
        redo();
        QCOMPARE(m_window->text(), reread);
        QVERIFY(settingsAre(100, 50));
    }

    // The settings typed by hand before the blank level are the settings its undo keeps;
    // the open before it takes them back to where they were before the page.
    void blankLevelInAPageIsUndoneWithItsSizes()
    {
        static_cast<void>(openedPage(QStringLiteral("game1.htm"), sized_pages::gamePage(80, 40)));
        const QString page = m_window->text();
        m_window->setSizes(100, 50);
        m_window->click(QStringLiteral("Button1"));
        const QString blank = m_window->text();
        QVERIFY(blank.contains(QStringLiteral("poleLen=100; var poleVs=50;")));
        undo();
        QCOMPARE(m_window->text(), page);
        QVERIFY(settingsAre(100, 50));
        undo();
        QCOMPARE(m_window->text(), QString());
        QVERIFY(settingsAre(113, 54));
        redo();
        QVERIFY(settingsAre(80, 40));
        redo();
        QCOMPARE(m_window->text(), blank);
        QVERIFY(settingsAre(100, 50));
    }
};

QTEST_MAIN(SettingsUndoTest)
#include "settings_undo_test.moc"
