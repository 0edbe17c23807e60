// A page opened as the game keeps it, its level one line of array: the map shows it at once,
// a cell painted there is one step of Ctrl+Z with the text, the check reads it, and a page
// saved without an edit comes back byte for byte.
#include "tests/window/page_test_base.h"
#include "tests/window/sized_pages.h"
#include "window/document/grid_document.h"
#include "window/map/check_panel.h"
#include "window/map/map_palette.h"
#include "window/map/map_view.h"
#include "window/map/map_window.h"

#include <QPushButton>
#include <QtTest>

class PageMapTest : public PageTestBase {
    Q_OBJECT

private:
    MapWindow& openMap()
    {
        QTest::keyClick(&m_window->form(), Qt::Key_M, Qt::ControlModifier);
        auto* map = m_window->form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
        if (map == nullptr || !QTest::qWaitForWindowExposed(map)) {
            qFatal("The map did not open");
        }
        return *map;
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void theLevelShowsAtOnceAndOneUndoTakesBackAPaintedCell()
    {
        const QByteArray page = sized_pages::gamePage(80, 40);
        const QString filePath = openedPage(QStringLiteral("game1.htm"), page);
        const QString opened = m_window->text();
        MapWindow& map = openMap();
        QCOMPARE(map.view().geometryNow().rows, 40);
        QCOMPARE(map.view().geometryNow().columns, 80);
        QVERIFY(!map.view().findChild<QPushButton*>(QStringLiteral("MapSplitButton"))->isVisible());

        // The check reads the level as it reads a grid: its counts are those of the split's.
        auto& panel = *map.findChild<CheckPanel*>();
        panel.refresh();
        const std::vector<level::Finding> onTheArray = panel.findings();
        m_window->click(QStringLiteral("Button2"));
        panel.refresh();
        QVERIFY(panel.findings() == onTheArray);
        m_window->memo().undo();
        QCOMPARE(m_window->text(), opened);

        // One cell painted on the map, then one Ctrl+Z: the cell and the text are back.
        GridDocument& document = GridDocument::of(m_window->memo().document());
        const int before = *document.codeAt({5, 7});
        map.view().setChoice({.code = before == 30 ? 11 : 30, .stamp = {}});
        const QRect cell = map.view().geometryNow().rectOf(level::CellPosition{5, 7});
        QTest::mouseClick(map.view().viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(document.codeAt({5, 7}), before == 30 ? 11 : 30);
        QVERIFY(m_window->text() != opened);
        // Still the array, written in place.
        QVERIFY(m_window->text().contains(QStringLiteral("urr=array (2,")));
        QTest::keyClick(&map.view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.codeAt({5, 7}), before);
        QCOMPARE(m_window->text(), opened);

        // Saved without an edit: the page's own bytes.
        QFile::remove(filePath + QStringLiteral(".bak"));
        save();
        QCOMPARE(contents(filePath), page);
    }

    // Painted and saved: only the cell's digits differ, the array kept on its line.
    void aPaintedCellIsSavedInThePagesArray()
    {
        const std::vector<int> codes = page_test::levelCodes(60, 34);
        const QByteArray page = sized_pages::gamePage(60, 34, codes);
        const QString filePath = openedPage(QStringLiteral("game1.htm"), page);
        MapWindow& map = openMap();
        map.view().setChoice({.code = 30, .stamp = {}});
        const QRect cell = map.view().geometryNow().rectOf(level::CellPosition{2, 3});
        QTest::mouseClick(map.view().viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        save();
        std::vector<int> painted = codes;
        painted[2 * 60 + 3] = 30;
        QCOMPARE(contents(filePath), sized_pages::gamePage(60, 34, painted));
    }
};

QTEST_MAIN(PageMapTest)
#include "page_map_test.moc"
