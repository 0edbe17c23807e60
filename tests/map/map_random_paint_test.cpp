// The palette's «Случайно»: every painting tool paints each cell with one of the codes chosen
// (click, Ctrl+click) as often as its weight, the code the stroke's seed gives the cell, one
// undo step a stroke; with no code chosen it paints nothing and says why.
#include "level/changes/level_codes.h"
#include "level/field/random_paint.h"
#include "level/field/scatter_messages.h"
#include "tests/map/map_fixture.h"
#include "window/document/grid_document.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <memory>
#include <set>

namespace {

enum class Tool { Brush, Rectangle, Line, Frame, Fill, Space };

} // namespace

Q_DECLARE_METATYPE(Tool)

class MapRandomPaintTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MapFixture> m_map;

    GridDocument& document() { return GridDocument::of(m_map->editor().memo().document()); }
    level::LevelCodes codes() { return level::levelCodes(document().grid(), document().text()); }
    QListWidget& list()
    {
        return *m_map->window().findChild<QListWidget*>(QStringLiteral("PaletteList"));
    }
    QListWidgetItem& entry(const QString& text)
    {
        const QList<QListWidgetItem*> items = list().findItems(text, Qt::MatchExactly);
        if (items.size() != 1) {
            qFatal("The palette has no one entry %s", qPrintable(text));
        }
        return *items.first();
    }
    // A click on the palette's entry, with modifiers held.
    void clickEntry(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QListWidgetItem& item = entry(text);
        list().scrollToItem(&item);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers,
                          list().visualItemRect(&item).center());
    }
    void setRandom(bool on)
    {
        auto* box = m_map->window().findChild<QCheckBox*>(QStringLiteral("RandomMode"));
        if (box->isChecked() != on) {
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                              QPoint(box->height() / 2, box->height() / 2));
        }
    }
    // A blank 80 x 40 level in grid form, the map focused.
    void blankLevel() { m_map = MapFixture::onBlankLevel(80, 40); }
    // «Случайно» with 24, 25 and 26 of weights 1, 1 and 2.
    void chooseBushes()
    {
        setRandom(true);
        clickEntry(QStringLiteral("24"));
        clickEntry(QStringLiteral("25"), Qt::ControlModifier);
        clickEntry(QStringLiteral("26"), Qt::ControlModifier);
        m_map->window().findChild<QSpinBox*>(QStringLiteral("RandomWeight26"))->setValue(2);
        const std::vector<level::WeightedCode> bushes = {{24, 1}, {25, 1}, {26, 2}};
        QVERIFY(m_map->view().choice().random);
        QCOMPARE(m_map->view().choice().random->codes, bushes);
    }
    // The cells whose codes differ from before's.
    std::vector<level::PlacedCode> changedFrom(const level::LevelCodes& before)
    {
        const level::LevelCodes now = codes();
        std::vector<level::PlacedCode> changed;
        for (std::size_t index = 0; index < now.cells.size(); ++index) {
            if (now.cells[index] != before.cells[index]) {
                changed.push_back({{index / now.width, index % now.width}, now.cells[index]});
            }
        }
        return changed;
    }

private slots:
    void cleanup() { m_map.reset(); }

    void brushOfFiftyCellsPaintsTheWeightedCodes()
    {
        blankLevel();
        chooseBushes();
        const QString before = m_map->editor().text();
        const level::LevelCodes blank = codes();
        const RandomCodes random = *m_map->view().choice().random;
        // The cursor's preview: the cell under the mouse shows the code it will take.
        const QRgb free = m_map->shownColour(5, 10);
        m_map->moveMouse(5, 10);
        QVERIFY(m_map->shownColour(5, 10) != free);

        m_map->drag(5, 10, 5, 59);
        std::vector<level::CellPosition> cells;
        for (std::size_t column = 10; column < 60; ++column) {
            cells.push_back({5, column});
        }
        const std::vector<level::PlacedCode> painted = changedFrom(blank);
        QCOMPARE(painted, level::randomCodes(random.codes, random.seed, cells));
        std::set<int> used;
        for (const level::PlacedCode& cell : painted) {
            used.insert(cell.code);
        }
        QCOMPARE(used, (std::set<int>{24, 25, 26}));
        // The next stroke draws from a seed of its own.
        QVERIFY(m_map->view().choice().random->seed != random.seed);

        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), before);
    }

    void everyToolPaintsOnlyTheChosenCodes_data()
    {
        QTest::addColumn<Tool>("tool");
        QTest::addColumn<int>("cells");
        QTest::newRow("brush click") << Tool::Brush << 1;
        QTest::newRow("rectangle") << Tool::Rectangle << 12;
        QTest::newRow("line") << Tool::Line << 5;
        QTest::newRow("frame") << Tool::Frame << 10;
        // A blank level: walls down the left and right edges, free space between.
        QTest::newRow("fill") << Tool::Fill << 78 * 40;
        QTest::newRow("space") << Tool::Space << 1;
    }
    void everyToolPaintsOnlyTheChosenCodes()
    {
        QFETCH(Tool, tool);
        QFETCH(int, cells);
        blankLevel();
        chooseBushes();
        const QString before = m_map->editor().text();
        const level::LevelCodes blank = codes();
        switch (tool) {
        case Tool::Brush:
            m_map->click(3, 3);
            break;
        case Tool::Rectangle:
            m_map->chooseTool(QStringLiteral("RectangleTool"));
            m_map->drag(3, 3, 5, 6);
            break;
        case Tool::Line:
            m_map->chooseTool(QStringLiteral("LineTool"));
            m_map->drag(3, 3, 3, 7);
            break;
        case Tool::Frame:
            m_map->chooseTool(QStringLiteral("OutlineTool"));
            m_map->drag(3, 3, 5, 6);
            break;
        case Tool::Fill:
            m_map->chooseTool(QStringLiteral("FillTool"));
            m_map->click(3, 3);
            break;
        case Tool::Space:
            m_map->moveCursorTo(3, 3);
            m_map->key(Qt::Key_Space);
            break;
        }
        const std::vector<level::PlacedCode> painted = changedFrom(blank);
        // A few of the cells may keep 01 only where they held a bush already: none here.
        QCOMPARE(static_cast<int>(painted.size()), cells);
        for (const level::PlacedCode& cell : painted) {
            QVERIFY2(cell.code >= 24 && cell.code <= 26, qPrintable(QString::number(cell.code)));
        }
        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), before);
    }

    void noCodeChosenPaintsNothingAndSaysWhy()
    {
        blankLevel();
        // A stamp is no code «Случайно» paints: the mode starts with none chosen.
        m_map->choosePaletteEntry(QStringLiteral("Большой камень (07 08 / 09 10)"));
        setRandom(true);
        for (const QString& notOffered : {QStringLiteral("Стена (тень по правилу)"),
                                          QStringLiteral("Большой камень (07 08 / 09 10)"),
                                          QStringLiteral("07"), QStringLiteral("49")}) {
            QVERIFY(!(entry(notOffered).flags() & Qt::ItemIsEnabled));
            clickEntry(notOffered, Qt::ControlModifier);
        }
        QVERIFY(m_map->view().choice().random);
        QVERIFY(m_map->view().choice().random->codes.empty());
        const QString why = QString::fromStdString(level::scatter_messages::noCodeChosen());
        QCOMPARE(m_map->window().findChild<QLabel*>(QStringLiteral("CurrentCode"))->toolTip(), why);

        const QString before = m_map->editor().text();
        m_map->click(3, 3);
        m_map->moveCursorTo(4, 4);
        m_map->key(Qt::Key_Space);
        QCOMPARE(m_map->editor().text(), before);
        QCOMPARE(m_map->window().findChild<QLabel*>(QStringLiteral("PassingStatus"))->text(), why);

        // The eyedropper adds the code it takes.
        m_map->click(3, 0, Qt::RightButton);
        QCOMPARE(m_map->view().choice().random->codes, (std::vector<level::WeightedCode>{{2, 1}}));

        // Off again, the stamp comes back.
        setRandom(false);
        QVERIFY(!m_map->view().choice().random);
        QVERIFY(m_map->view().choice().stamp);
    }
};

QTEST_MAIN(MapRandomPaintTest)
#include "map_random_paint_test.moc"
