// «Изменения» on the map with a game page open: the cells whose code differs from the page as
// the editor last read or wrote it are marked and counted, F8 and Shift+F8 go from one to the
// next row by row, and a save or «Перечитать» makes the page on disk the new base.
#include "tests/map/map_fixture.h"
#include "tests/window/page_test_base.h"
#include "window/open_save/page_actions.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 34;

// The cells the tests paint, in the order F8 meets them.
const std::vector<level::CellPosition> kPainted = {{2, 40}, {5, 3}, {5, 9}, {17, 30}, {33, 1}};

// Where the mark of a changed cell shows: the middle of its dot, in its lower right corner.
constexpr QRgb kChangeMark = 0xFFE000C0;

} // namespace

class MapChangesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MapFixture> m_map;
    QString m_page;

    QAction& command(const char* name)
    {
        return *m_map->window().findChild<QAction*>(QLatin1String(name));
    }
    QLabel& status()
    {
        return *m_map->window().findChild<QLabel*>(QStringLiteral("ChangesStatus"));
    }
    static QString counted(int cells) { return QStringLiteral("Изменено клеток: %1").arg(cells); }

    // The game's page written and opened, its level split into the grid the map shows.
    void openAndSplit()
    {
        QFile file(m_page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(page_test::gamePage(page_test::levelCodes(kWidth, kHeight)));
        file.close();
        QVERIFY(m_map->editor().form().pageActions().open(m_page));
        m_map->editor().click(QStringLiteral("Button2"));
        QCOMPARE(m_map->view().geometryNow().rows, kHeight);
        m_map->view().zoomTo(12, QPoint(0, 0));
        m_map->view().setFocus();
    }
    void paint(level::CellPosition cell)
    {
        m_map->click(static_cast<int>(cell.row), static_cast<int>(cell.column));
    }
    QRgb markColour(level::CellPosition cell)
    {
        m_map->view().setCellCursor(cell); // shown in sight
        QApplication::processEvents();
        const QRect rect = m_map->view().geometryNow().rectOf(cell);
        return m_map->viewport().grab().toImage().pixel(rect.bottomRight() - QPoint(2, 2));
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_page = m_folder->filePath(QStringLiteral("game1.htm"));
        m_map = std::make_unique<MapFixture>();
        m_map->view().setChoice({.code = 11, .stamp = {}});
    }
    void cleanup()
    {
        m_map.reset();
        m_folder.reset();
    }

    void disabledWhileNoPageIsOpen()
    {
        for (const char* name : {"ShowChanges", "NextChange", "PreviousChange"}) {
            QVERIFY2(!command(name).isEnabled(), name);
            QCOMPARE(command(name).toolTip(),
                     QStringLiteral("Сначала откройте страницу игры (Ctrl+O)"));
        }
        openAndSplit();
        QVERIFY(command("ShowChanges").isEnabled() && command("NextChange").isEnabled());
        m_map->key(Qt::Key_D, Qt::ControlModifier);
        QVERIFY(command("ShowChanges").isChecked());
        QVERIFY(status().isVisible());

        // The page left, the text stays and nothing is compared.
        m_map->editor().form().pageActions().closePage();
        QVERIFY(!command("ShowChanges").isEnabled());
        QVERIFY(!command("ShowChanges").isChecked());
        QVERIFY(!status().isVisible());
    }

    void marksEachChangedCell()
    {
        openAndSplit();
        m_map->key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(status().text(), counted(0));
        const level::CellPosition untouched{10, 10};
        const QRgb before = markColour(untouched);
        for (const level::CellPosition& cell : kPainted) {
            paint(cell);
        }
        QCOMPARE(status().text(), counted(5));
        for (const level::CellPosition& cell : kPainted) {
            QCOMPARE(QColor(markColour(cell)), QColor(kChangeMark));
        }
        QCOMPARE(markColour(untouched), before);

        // Hidden with Ctrl+D again, and counted no more.
        m_map->key(Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!status().isVisible());
        QVERIFY(QColor(markColour(kPainted[0])) != QColor(kChangeMark));
    }

    // An undo, a cell typed over in the text area, and a cell painted back to the page's code
    // are followed too.
    void followsEveryWayTheTextChanges()
    {
        openAndSplit();
        m_map->key(Qt::Key_D, Qt::ControlModifier);
        paint(kPainted[0]);
        paint(kPainted[1]);
        QCOMPARE(status().text(), counted(2));
        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(status().text(), counted(1));

        QTextDocument* document = m_map->editor().memo().document();
        const int firstRow = document->find(QStringLiteral("02,02,")).blockNumber();
        QTextCursor cursor(document->findBlockByNumber(firstRow + 7));
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 3 * 3);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 2);
        cursor.insertText(QStringLiteral("30"));
        QCOMPARE(status().text(), counted(2));

        m_map->view().setChoice({.code = 2, .stamp = {}});
        paint(kPainted[0]);
        QCOMPARE(status().text(), counted(1));
    }

    void f8GoesRowByRowAndRoundAgain()
    {
        openAndSplit();
        for (const level::CellPosition& cell : kPainted) {
            paint(cell);
        }
        m_map->view().setCellCursor({0, 0});
        // F8 turns the marks on where they were off.
        QVERIFY(!command("ShowChanges").isChecked());
        for (const level::CellPosition& cell : kPainted) {
            m_map->key(Qt::Key_F8);
            QCOMPARE(m_map->view().cellCursor(), cell);
        }
        QVERIFY(command("ShowChanges").isChecked());
        m_map->key(Qt::Key_F8);
        QCOMPARE(m_map->view().cellCursor(), kPainted.front());
        m_map->key(Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(m_map->view().cellCursor(), kPainted.back());
        m_map->key(Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(m_map->view().cellCursor(), kPainted[3]);
        // The text's cursor is on the cell too.
        QCOMPARE(m_map->editor().memo().textCursor().positionInBlock(), 30 * 3);
    }

    void f8WithoutChangesSaysSo()
    {
        openAndSplit();
        m_map->view().setCellCursor({4, 4});
        m_map->key(Qt::Key_F8);
        QCOMPARE(m_map->view().cellCursor(), (level::CellPosition{4, 4}));
        QCOMPARE(m_map->window().findChild<QLabel*>(QStringLiteral("PassingStatus"))->text(),
                 QStringLiteral("Изменённых клеток нет"));
    }

    // Ctrl+S writes the page: what is on disk now is the base, and the marks go.
    void aSaveIsTheNewBase()
    {
        openAndSplit();
        m_map->key(Qt::Key_D, Qt::ControlModifier);
        paint(kPainted[0]);
        paint(kPainted[1]);
        QCOMPARE(status().text(), counted(2));
        QVERIFY(m_map->editor().form().pageActions().save());
        QCOMPARE(status().text(), counted(0));
        QVERIFY(QColor(markColour(kPainted[0])) != QColor(kChangeMark));
        paint(kPainted[2]);
        QCOMPARE(status().text(), counted(1));
    }

    // «Перечитать» takes the page as it is on disk now, changed elsewhere: that is the base.
    void rereadIsTheNewBase()
    {
        openAndSplit();
        m_map->key(Qt::Key_D, Qt::ControlModifier);
        paint(kPainted[0]);
        std::vector<int> codes = page_test::levelCodes(kWidth, kHeight);
        codes[5 * kWidth + 3] = 30;
        QFile file(m_page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(page_test::gamePage(codes));
        file.close();
        auto* reread = m_map->editor().form().findChild<QPushButton*>(QStringLiteral("PageReread"));
        QTRY_VERIFY(reread->isVisible());
        m_map->editor().answers().setNextAnswer(2); // «Перечитать», the painted cell dropped
        reread->click();
        m_map->editor().click(QStringLiteral("Button2"));
        QCOMPARE(status().text(), counted(0));
        paint(kPainted[1]); // {5, 3}: 30 on disk, 11 now
        QCOMPARE(status().text(), counted(1));
    }
};

QTEST_MAIN(MapChangesTest)
#include "map_changes_test.moc"
