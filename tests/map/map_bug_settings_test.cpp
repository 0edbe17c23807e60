// The game's bug settings from the map window: a finding of the check about one of the page's
// numbers selects that number in the text area, and «Параметры уровня…» (Ctrl+Shift+P) writes
// them as one undo step of the map's too.
#include "level/page_level/bug_setting_texts.h"
#include "tests/map/map_fixture.h"
#include "window/document/grid_document.h"
#include "window/level_parameters/level_parameters_command.h"
#include "window/level_parameters/level_parameters_dialog.h"
#include "window/map/check_list_model.h"
#include "window/map/check_panel.h"

#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>

class MapBugSettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MapFixture> m_map;

    QTreeView& list() { return m_map->window().findChild<CheckPanel*>()->list(); }
    // The check's row whose text is text; -1 where none is.
    int rowOf(const std::string& text)
    {
        QApplication::processEvents();
        for (int row = 0; row < list().model()->rowCount(); ++row) {
            if (list().model()->index(row, CheckListModel::TextColumn).data().toString() ==
                QString::fromStdString(text)) {
                return row;
            }
        }
        return -1;
    }
    // The map offers the session's own «Параметры уровня…».
    QAction& parametersAction()
    {
        for (QAction* action : m_map->window().actions()) {
            if (action->objectName() == QStringLiteral("LevelParametersAction")) {
                return *action;
            }
        }
        qFatal("The map offers no «Параметры уровня…»");
    }

private slots:
    void init() { m_map = std::make_unique<MapFixture>(); }
    void cleanup() { m_map.reset(); }

    void aFindingAboutANumberSelectsIt_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("finding");
        QTest::addColumn<QString>("selected");
        const QString noBugs = QString::fromStdString(level::bug_texts::noBugsOnField());
        const QString above = QString::fromStdString(level::bug_texts::startAboveMost(25, 3));
        for (const bool byEnter : {false, true}) {
            const char* how = byEnter ? "Enter" : "click";
            QTest::addRow("%s, maxbugs=0", how) << byEnter << QStringLiteral("\nvar maxbugs= 0;\n")
                                                << noBugs << QStringLiteral("0");
            QTest::addRow("%s, more at the start than on the field", how)
                << byEnter << QStringLiteral("\nmaxbugs=3;\nBugs.ReCreateAll( 25 );\n") << above
                << QStringLiteral("25");
        }
    }
    void aFindingAboutANumberSelectsIt()
    {
        QFETCH(bool, byEnter);
        QFETCH(QString, page);
        QFETCH(QString, finding);
        QFETCH(QString, selected);
        m_map->setGrid(smallField(), QString(), page);
        const int row = rowOf(finding.toStdString());
        QVERIFY(row >= 0);
        const QModelIndex index = list().model()->index(row, CheckListModel::TextColumn);
        if (byEnter) {
            list().setFocus();
            list().setCurrentIndex(index);
            QTest::keyClick(&list(), Qt::Key_Return);
        } else {
            QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier,
                              list().visualRect(index).center());
        }
        QPlainTextEdit& memo = m_map->editor().memo();
        QCOMPARE(memo.textCursor().selectedText(), selected);
        QCOMPARE(memo.textCursor().selectionStart(),
                 static_cast<int>(m_map->editor().text().lastIndexOf(selected)));
        // The map's cursors stay where they were: the finding has no cell.
        QCOMPARE(m_map->view().cellCursor(), (level::CellPosition{0, 0}));
        QTRY_COMPARE(QApplication::activeWindow(), &m_map->editor().form());
        QVERIFY(memo.hasFocus());
    }

    // The same command as the editor's: disabled without a setting, and writing as one step
    // that Ctrl+Z in the map undoes.
    void levelParametersFromTheMap()
    {
        m_map->setGrid(smallField());
        LevelParametersCommand& command =
            LevelParametersCommand::of(GridDocument::of(m_map->editor().memo().document()));
        command.lookNow();
        QVERIFY(!parametersAction().isEnabled());
        QCOMPARE(parametersAction().toolTip(),
                 QString::fromStdString(level::bug_texts::noSettings()));

        // One setting above the grid and one below: a step that spans the grid and leaves
        // every row of it as it was.
        const QString above = QStringLiteral("var maxbugs= 20;\n");
        const QString below = QStringLiteral("\nfunction go() { Bugs.ReCreateAll(5); }\n");
        m_map->setGrid(smallField(), above, below);
        command.lookNow();
        QVERIFY(parametersAction().isEnabled());
        m_map->view().setFocus();
        m_map->key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = m_map->window().findChild<LevelParametersDialog*>();
        QVERIFY(dialog != nullptr);
        dialog->findChild<QSpinBox*>(QStringLiteral("MostBugsBox"))->setValue(140);
        dialog->findChild<QSpinBox*>(QStringLiteral("StartBugsBox"))->setValue(12);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("WriteParameters")),
                          Qt::LeftButton);
        const QString before = gridText(smallField(), above, below);
        QCOMPARE(m_map->editor().text(),
                 gridText(smallField(), QStringLiteral("var maxbugs= 140;\n"),
                          QStringLiteral("\nfunction go() { Bugs.ReCreateAll(12); }\n")));
        // The map's status line says what changed.
        QCOMPARE(m_map->window().findChild<QLabel*>(QStringLiteral("PassingStatus"))->text(),
                 QStringLiteral("maxbugs: 20 → 140, Bugs.ReCreateAll: 5 → 12"));
        m_map->view().setFocus();
        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), before);
    }
};

QTEST_MAIN(MapBugSettingsTest)
#include "map_bug_settings_test.moc"
