// Wall shadows set by the rule from the map: «Тени стен» on the selection or the whole
// field, and the palette's rule wall with every tool, each one undo step.
#include "level/field/wall_shadows.h"
#include "tests/map/map_fixture.h"
#include "window/document/grid_document.h"

#include <QLabel>
#include <memory>

namespace {

const QString kBefore = oddTextBefore();
const QString kAfter = oddTextAfter();

// A room drawn by hand, every wall 02 but the edges of the field's right column.
const QStringList kRoom = {
    QStringLiteral("02,02,02,02,02,02,"),    QStringLiteral("02,01,01,01,01,04,"),
    QStringLiteral("02,01,02,02,01,04,"),    QStringLiteral("02,01,01,01,01,04,"),
    QStringLiteral("02,02,02,02,02,04,999"),
};

// A blank field, which already follows the rule: 02 on the left edge, 04 on the right.
QStringList blankField()
{
    QStringList rows(6, QStringLiteral("02,01,01,01,01,01,01,04,"));
    rows.last() += QStringLiteral("999");
    return rows;
}

} // namespace

class MapWallShadowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MapFixture> m_map;

    GridDocument& document() { return GridDocument::of(m_map->editor().memo().document()); }

    // One undo puts back the text as it was.
    void undoGivesBack(const QString& before)
    {
        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), before);
    }

private slots:
    void cleanup() { m_map.reset(); }

    void wallShadowsOfTheSelectionOrTheField_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("status");
        // Right, down, left, up: the first side with free space inside the field; none: 06.
        // The first 02 and the last 04 stay.
        QTest::newRow("the whole field") << false
                                         << QStringList{QStringLiteral("02,03,03,03,03,06,"),
                                                        QStringLiteral("02,01,01,01,01,04,"),
                                                        QStringLiteral("02,01,03,02,01,04,"),
                                                        QStringLiteral("02,01,01,01,01,04,"),
                                                        QStringLiteral("06,05,05,05,05,04,999")}
                                         << QStringLiteral("Тени поправлены: 11 клеток");
        // Only the selected walls change, their neighbours read from the whole field.
        QTest::newRow("the top two rows selected")
            << true
            << QStringList{QStringLiteral("02,03,03,03,03,06,"), kRoom[1], kRoom[2], kRoom[3],
                           kRoom[4]}
            << QStringLiteral("Тени поправлены: 5 клеток");
    }
    void wallShadowsOfTheSelectionOrTheField()
    {
        QFETCH(bool, selection);
        QFETCH(QStringList, expected);
        QFETCH(QString, status);
        m_map = MapFixture::focusedOn(kRoom, kBefore, kAfter);
        if (selection) {
            m_map->view().selection().select(level::CellArea{{0, 0}, {1, 5}});
        }
        m_map->key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_map->editor().text(), gridText(expected, kBefore, kAfter));
        QCOMPARE(m_map->window().findChild<QLabel*>(QStringLiteral("PassingStatus"))->text(),
                 status);
        undoGivesBack(gridText(kRoom, kBefore, kAfter));
    }

    // Whatever the tool, the rule wall makes walls of the cells it paints and leaves the
    // whole field following the rule (the walls beside them set again), in one undo step.
    void ruleWallWithEveryTool_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QPoint>("from"); // (column, row)
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("walls");
        QTest::newRow("brush stroke along the left wall")
            << QStringLiteral("BrushTool") << QPoint(1, 1) << QPoint(1, 4)
            << QList<QPoint>{{1, 1}, {1, 2}, {1, 4}};
        QTest::newRow("rectangle") << QStringLiteral("RectangleTool") << QPoint(2, 1)
                                   << QPoint(4, 3) << QList<QPoint>{{2, 1}, {3, 2}, {4, 3}};
        QTest::newRow("line") << QStringLiteral("LineTool") << QPoint(1, 1) << QPoint(4, 4)
                              << QList<QPoint>{{1, 1}, {4, 4}};
        QTest::newRow("frame") << QStringLiteral("OutlineTool") << QPoint(1, 1) << QPoint(5, 4)
                               << QList<QPoint>{{1, 1}, {5, 4}, {3, 4}};
        QTest::newRow("fill of the free space")
            << QStringLiteral("FillTool") << QPoint(3, 2) << QPoint(3, 2)
            << QList<QPoint>{{1, 0}, {6, 5}, {3, 2}};
    }
    void ruleWallWithEveryTool()
    {
        QFETCH(QString, tool);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, walls);
        m_map = MapFixture::focusedOn(blankField(), kBefore, kAfter);
        const QString before = m_map->editor().text();
        m_map->choosePaletteEntry(QStringLiteral("Стена (тень по правилу)"));
        m_map->chooseTool(tool);
        m_map->drag(from.y(), from.x(), to.y(), to.x());

        for (const QPoint& cell : walls) {
            const std::optional<int> code = document().codeAt(
                {static_cast<std::size_t>(cell.y()), static_cast<std::size_t>(cell.x())});
            QVERIFY2(code && level::isWallCode(*code),
                     qPrintable(QStringLiteral("(%1, %2)").arg(cell.y()).arg(cell.x())));
        }
        QVERIFY(level::setWallShadows(document().grid(), std::nullopt, document().text()).empty());
        undoGivesBack(before);
    }
};

QTEST_MAIN(MapWallShadowsTest)
#include "map_wall_shadows_test.moc"
