// The map's single keys wherever the focus is in the map window: the palette and the check's
// list hand them to the map, a field that takes text keeps them, and so do the dialogs the map
// opens.
#include "tests/map/map_fixture.h"
#include "window/map/replace_code_dialog.h"
#include "window/session/session.h"

#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>

namespace {

const QString kBefore = QStringLiteral("var poleLen=8;\n");

// Where the focus rests when the key is pressed.
enum class Place { Map, Palette, CheckList, LineEdit, SpinBox, ReadOnlyText, Dialog };

} // namespace

Q_DECLARE_METATYPE(Place)

class MapSingleKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_map = std::make_unique<MapFixture>();
        m_map->setGrid(smallField(), kBefore);
        m_map->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_map->window()));
    }
    void cleanup() { m_map.reset(); }

    void keysByPlace_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<int>("key");
        // The tool the key leaves chosen (the brush: none chosen), whether it mirrored the
        // field, and what a field that takes text holds after it.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QString>("typed");
        const QString brush = QStringLiteral("BrushTool");
        const QString fill = QStringLiteral("FillTool");
        const QString rectangle = QStringLiteral("RectangleTool");
        const struct {
            const char* name;
            Place place;
            bool reaches;
        } places[] = {
            {"map", Place::Map, true},
            {"palette", Place::Palette, true},
            {"check list", Place::CheckList, true},
            {"read-only text", Place::ReadOnlyText, true},
            {"line edit", Place::LineEdit, false},
            {"spin box", Place::SpinBox, false},
            {"dialog's button", Place::Dialog, false},
        };
        for (const auto& at : places) {
            const QString name = QString::fromLatin1(at.name);
            QTest::addRow("%s: F", at.name)
                << at.place << int{Qt::Key_F} << (at.reaches ? fill : brush) << false
                << (at.place == Place::LineEdit ? QStringLiteral("f") : QString());
            QTest::addRow("%s: R", at.name)
                << at.place << int{Qt::Key_R} << (at.reaches ? rectangle : brush) << false
                << (at.place == Place::LineEdit ? QStringLiteral("r") : QString());
            QTest::addRow("%s: X", at.name)
                << at.place << int{Qt::Key_X} << brush << at.reaches
                << (at.place == Place::LineEdit ? QStringLiteral("x") : QString());
        }
    }
    void keysByPlace()
    {
        QFETCH(Place, place);
        QFETCH(int, key);
        QFETCH(QString, tool);
        QFETCH(bool, mirrored);
        QFETCH(QString, typed);
        const QString before = m_map->editor().text();
        QWidget* focus = focusIn(place);
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, static_cast<Qt::Key>(key));
        QCOMPARE(m_map->view().tool().name, tool);
        QCOMPARE(m_map->editor().text() != before, mirrored);
        if (auto* line = qobject_cast<QLineEdit*>(focus); line != nullptr && !typed.isEmpty()) {
            QCOMPARE(line->text(), typed);
        }
    }

    // As a designer works: the rule wall clicked in the palette, then F, and a click on the
    // map fills.
    void ruleWallThenFillFromThePalette()
    {
        auto* palette = m_map->window().findChild<QListWidget*>(QStringLiteral("PaletteList"));
        const QList<QListWidgetItem*> found =
            palette->findItems(QStringLiteral("Стена (тень по правилу)"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        palette->scrollToItem(found.first());
        QTest::mouseClick(palette->viewport(), Qt::LeftButton, {},
                          palette->visualItemRect(found.first()).center());
        QTRY_VERIFY(palette->hasFocus());
        QVERIFY(m_map->window().palette().choice().ruleWall);
        QTest::keyClick(palette, Qt::Key_F);
        QCOMPARE(m_map->view().tool().name, QStringLiteral("FillTool"));
        // The palette kept its choice: F chose no entry of its own.
        QVERIFY(m_map->window().palette().choice().ruleWall);
        // The bushes joined to (2, 2) become walls, (2, 3) too.
        m_map->click(2, 2);
        const std::optional<int> filled =
            m_map->editor().form().session().document().codeAt({2, 3});
        QVERIFY(filled.has_value() && *filled >= 2 && *filled <= 6);
    }

private:
    // Puts the focus on place and gives the widget it rests on.
    QWidget* focusIn(Place place)
    {
        MapWindow& window = m_map->window();
        QWidget* widget = nullptr;
        switch (place) {
        case Place::Map:
            widget = &m_map->view();
            break;
        case Place::Palette:
            widget = window.findChild<QListWidget*>(QStringLiteral("PaletteList"));
            break;
        case Place::CheckList:
            widget = window.findChild<QWidget*>(QStringLiteral("CheckList"));
            break;
        case Place::LineEdit:
            widget = new QLineEdit(&m_map->window().palette()); // as a search box would stand
            break;
        case Place::SpinBox:
            widget = new QSpinBox(&m_map->window().palette());
            break;
        case Place::ReadOnlyText: {
            auto* text = new QPlainTextEdit(QStringLiteral("прочесть"), &m_map->window().palette());
            text->setReadOnly(true);
            widget = text;
            break;
        }
        case Place::Dialog: {
            m_map->view().setFocus();
            QTest::keyClick(&m_map->view(), Qt::Key_H, Qt::ControlModifier);
            auto* dialog = window.findChild<ReplaceCodeDialog*>();
            if (dialog == nullptr || !QTest::qWaitForWindowActive(dialog)) {
                return nullptr;
            }
            widget = dialog->findChild<QWidget*>(QStringLiteral("CancelButton"));
            break;
        }
        }
        widget->show();
        widget->setFocus();
        return QTest::qWaitFor([widget] { return widget->hasFocus(); }) ? widget : nullptr;
    }

    std::unique_ptr<MapFixture> m_map;
};

QTEST_MAIN(MapSingleKeysTest)
#include "map_single_keys_test.moc"
