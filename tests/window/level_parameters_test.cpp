// «Параметры уровня…» through the real editor window: the dialog shows the two bug settings
// as the text has them, disables the box of a setting it cannot write over and says why, and
// «Записать» writes over those digits alone as one undo step. A saved page differs from the
// one opened only there.
#include "level/page_level/bug_setting_texts.h"
#include "tests/window/page_test_base.h"
#include "window/document/grid_document.h"
#include "window/level_parameters/level_parameters_command.h"
#include "window/level_parameters/level_parameters_dialog.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace page_test;

class LevelParametersTest : public PageTestBase {
    Q_OBJECT

private:
    QAction& action()
    {
        return *m_window->form().findChild<QAction*>(QStringLiteral("LevelParametersAction"));
    }
    LevelParametersCommand& command()
    {
        return LevelParametersCommand::of(GridDocument::of(m_window->memo().document()));
    }
    // The dialog Ctrl+Shift+P opens in the editor's window; none where it opened none.
    LevelParametersDialog* openDialog()
    {
        command().lookNow();
        if (!m_window->activate()) {
            return nullptr;
        }
        QTest::keyClick(&m_window->memo(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        return m_window->form().findChild<LevelParametersDialog*>();
    }
    static QSpinBox& box(LevelParametersDialog& dialog, const char* name)
    {
        return *dialog.findChild<QSpinBox*>(QLatin1String(name));
    }
    static void clickWrite(LevelParametersDialog& dialog)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("WriteParameters")),
                          Qt::LeftButton);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The pages that say something besides their numbers: a box is enabled only over a number
    // the editor can write over, and «Записать» writes there alone, everything else as it was.
    void writesOnlyOverTheSettingsDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("most");        // the box's value; -1 disabled
        QTest::addColumn<int>("start");       // the same
        QTest::addColumn<QString>("written"); // after 4321 and 7 are written
        QTest::addColumn<QString>("said");    // by «Записать», in passing

        QTest::newRow("blanks around the numbers")
            << QStringLiteral("var maxbugs= 20 ; // не больше\nfunction go() { "
                              "Bugs.ReCreateAll( 5 ); }\n")
            << 20 << 5
            << QStringLiteral("var maxbugs= 4321 ; // не больше\nfunction go() { "
                              "Bugs.ReCreateAll( 7 ); }\n")
            << QStringLiteral("maxbugs: 20 → 4321, Bugs.ReCreateAll: 5 → 7");
        QTest::newRow("maxbugs= without a number")
            << QStringLiteral("maxbugs=;\nBugs.ReCreateAll(5);") << -1 << 5
            << QStringLiteral("maxbugs=;\nBugs.ReCreateAll(7);")
            << QStringLiteral("Bugs.ReCreateAll: 5 → 7");
        QTest::newRow("a number of 30 digits")
            << QStringLiteral("maxbugs=123456789012345678901234567890;\nBugs.ReCreateAll(5);") << -1
            << 5 << QStringLiteral("maxbugs=123456789012345678901234567890;\nBugs.ReCreateAll(7);")
            << QStringLiteral("Bugs.ReCreateAll: 5 → 7");
        QTest::newRow("Bugs.ReCreateAll() empty")
            << QStringLiteral("maxbugs=20;\nBugs.ReCreateAll();") << 20 << -1
            << QStringLiteral("maxbugs=4321;\nBugs.ReCreateAll();")
            << QStringLiteral("maxbugs: 20 → 4321");
        QTest::newRow("in comments before the settings")
            << QStringLiteral(
                   "// maxbugs=5\n/* Bugs.ReCreateAll(1) */\nmaxbugs=20;Bugs.ReCreateAll(2)")
            << 20 << 2
            << QStringLiteral(
                   "// maxbugs=5\n/* Bugs.ReCreateAll(1) */\nmaxbugs=4321;Bugs.ReCreateAll(7)")
            << QStringLiteral("maxbugs: 20 → 4321, Bugs.ReCreateAll: 2 → 7");
        QTest::newRow("only in a comment")
            << QStringLiteral("<!-- maxbugs=5 -->\nBugs.ReCreateAll(3);") << -1 << 3
            << QStringLiteral("<!-- maxbugs=5 -->\nBugs.ReCreateAll(7);")
            << QStringLiteral("Bugs.ReCreateAll: 3 → 7");
        QTest::newRow("in a string")
            << QStringLiteral("s='maxbugs=5'; t=\"Bugs.ReCreateAll(1)\"; maxbugs=6") << 6 << -1
            << QStringLiteral("s='maxbugs=5'; t=\"Bugs.ReCreateAll(1)\"; maxbugs=4321")
            << QStringLiteral("maxbugs: 6 → 4321");
        QTest::newRow("twice: the first")
            << QStringLiteral("maxbugs=20;\nmaxbugs=30;\nBugs.ReCreateAll(1);Bugs.ReCreateAll(2)")
            << 20 << 1
            << QStringLiteral("maxbugs=4321;\nmaxbugs=30;\nBugs.ReCreateAll(7);Bugs.ReCreateAll(2)")
            << QStringLiteral("maxbugs: 20 → 4321, Bugs.ReCreateAll: 1 → 7");
        QTest::newRow("neither box can be changed")
            << QStringLiteral("maxbugs=n;\nBugs.ReCreateAll();") << -1 << -1
            << QStringLiteral("maxbugs=n;\nBugs.ReCreateAll();") << QString();
    }
    void writesOnlyOverTheSettingsDigits()
    {
        QFETCH(QString, text);
        QFETCH(int, most);
        QFETCH(int, start);
        QFETCH(QString, written);
        QFETCH(QString, said);
        m_window->setText(text);
        LevelParametersDialog* dialog = openDialog();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isModal());
        for (auto [name, value] : {std::pair{"MostBugsBox", most}, {"StartBugsBox", start}}) {
            QSpinBox& setting = box(*dialog, name);
            QCOMPARE(setting.isEnabled(), value >= 0);
            if (value >= 0) {
                QCOMPARE(setting.value(), value);
            } else {
                QVERIFY2(!setting.toolTip().isEmpty(), name); // it says why
            }
            QCOMPARE(setting.maximum(), 9999);
        }
        auto* write = dialog->findChild<QPushButton*>(QStringLiteral("WriteParameters"));
        QCOMPARE(write->isEnabled(), most >= 0 || start >= 0);
        box(*dialog, "MostBugsBox").setValue(4321);
        box(*dialog, "StartBugsBox").setValue(7);
        const bool writes = write->isEnabled();
        clickWrite(*dialog);
        if (!writes) {
            dialog->reject();
        }
        QTRY_VERIFY(m_window->form().findChild<LevelParametersDialog*>() == nullptr);
        QCOMPARE(m_window->text(), written);
        // The editor, which has no status line, says what changed for a moment above the
        // page's menu.
        auto& note = *m_window->form().findChild<QLabel*>(QStringLiteral("PassingNote"));
        QCOMPARE(note.isVisible(), writes);
        if (writes) {
            QCOMPARE(note.text(), said);
            QVERIFY(m_window->form().rect().contains(note.geometry()));
        }
        // One step: the undo puts back the text as it was.
        QCOMPARE(m_window->memo().document()->isUndoAvailable(), written != text);
        m_window->memo().undo();
        QCOMPARE(m_window->text(), text);
    }

    void cancelWritesNothing()
    {
        const QString text = QStringLiteral("maxbugs=20; Bugs.ReCreateAll(5);");
        m_window->setText(text);
        LevelParametersDialog* dialog = openDialog();
        QVERIFY(dialog != nullptr);
        box(*dialog, "MostBugsBox").setValue(30);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelParameters")),
                          Qt::LeftButton);
        QTRY_VERIFY(m_window->form().findChild<LevelParametersDialog*>() == nullptr);
        QCOMPARE(m_window->text(), text);
        QVERIFY(!m_window->memo().document()->isUndoAvailable());
    }

    // Disabled, saying why, while the text names neither setting; enabled a moment after it
    // does; on the page menu with its key.
    void commandFollowsTheText()
    {
        m_window->setText(QStringLiteral("var poleLen=60;"));
        command().lookNow();
        QVERIFY(!action().isEnabled());
        QCOMPARE(action().toolTip(), QString::fromStdString(level::bug_texts::noSettings()));
        QVERIFY(openDialog() == nullptr);

        QTextCursor end(m_window->memo().document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("\nmaxbugs=3;"));
        QTRY_VERIFY(action().isEnabled());
        QVERIFY(action().toolTip() != QString::fromStdString(level::bug_texts::noSettings()));
        QCOMPARE(action().shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        auto* menu =
            m_window->form().findChild<QToolButton*>(QStringLiteral("PageMenuButton"))->menu();
        QVERIFY(menu->actions().contains(&action()));
    }

    // Done as a designer would: a Windows-1251 page opened, both numbers changed, saved; the
    // page on disk differs from the one opened only in those digits.
    void savedPageDiffersOnlyInTheDigits()
    {
        QByteArray page = gamePage(levelCodes(60, 34));
        page.replace("</script>", "var maxbugs= 20;\r\nfunction start() { Bugs.ReCreateAll( 5 ); "
                                  "}\r\n</script>");
        const QString file = openedPage(QStringLiteral("game1.htm"), page);
        LevelParametersDialog* dialog = openDialog();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("FieldSizeLine"))->text(),
                 QStringLiteral("Размер поля: 60 x 34 (poleLen x poleVs)."));
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("Ins1Line"))->text(),
                 QStringLiteral("Функции ins1() на странице нет."));
        box(*dialog, "MostBugsBox").setValue(150);
        box(*dialog, "StartBugsBox").setValue(12);
        clickWrite(*dialog);
        save();
        QVERIFY2(messageTexts().isEmpty(), qPrintable(messageTexts().join(QLatin1Char('\n'))));
        QByteArray expected = page;
        expected.replace("maxbugs= 20;", "maxbugs= 150;");
        expected.replace("ReCreateAll( 5 )", "ReCreateAll( 12 )");
        QCOMPARE(contents(file), expected);
    }
};

QTEST_MAIN(LevelParametersTest)
#include "level_parameters_test.moc"
