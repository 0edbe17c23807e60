// The field width and height settings: their ranges, typed values valid and not, and the
// arrows stopping at the bounds.
#include "tests/window/window_fixture.h"
#include "window/field_settings.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QtTest>

namespace {

// The first line of the blank level names the size it was made with.
QString blankLevelHeader(const QString& text)
{
    // The text before the first line break, or all of it when there is none.
    return text.section(QLatin1Char('\n'), 0, 0);
}

// Asks the box's own style where the given arrow lies, describing a box that shows both arrows,
// and clicks the centre of that rectangle as a user would.
void clickArrow(QSpinBox& setting, QStyle::SubControl arrow)
{
    QStyleOptionSpinBox option;
    option.initFrom(&setting);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect rect =
        setting.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &setting);
    QTest::mouseClick(&setting, Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestSizeSettings : public QObject {
    Q_OBJECT

private slots:
    // Each test function gets a new window, so none sees the sizes or text another left behind;
    // activation is needed for focus and key clicks to reach the controls.
    void init()
    {
        m_window = std::make_unique<WindowFixture>();
        QVERIFY(m_window->activate());
    }
    // Destroying the window here lets the next test start again from the new window's width 113
    // and height 54, which the typedValue rows expect.
    void cleanup() { m_window.reset(); }

    void ranges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // UpDown1 holds the width and UpDown2 the height; the Edit1 and Edit2 boxes typed into
        // below belong to the same two settings.
        QTest::newRow("width") << QStringLiteral("UpDown1") << 60 << 230;
        QTest::newRow("height") << QStringLiteral("UpDown2") << 34 << 150;
    }

    void ranges()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        const QSpinBox& setting = m_window->upDown(name);
        QCOMPARE(setting.minimum(), minimum);
        QCOMPARE(setting.maximum(), maximum);
        // A step of 1 with no wrapping is what makes the arrows stop at the bounds rather than
        // jump to the other end, as stopsAtTheBounds checks.
        QCOMPARE(setting.singleStep(), 1);
        QVERIFY(!setting.wrapping());
    }

    // Whatever is typed, the blank level is made with the last valid value, and the box
    // shows the value in force once the button is clicked.
    void typedValue_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownWhileTyping");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("shownAfterClick");
        // The box refuses a keystroke that would push the number past the maximum or add a
        // non-digit, but lets a number below the minimum stand while typing: "500" stops at "50"
        // since 500 > 230, "151" at "15" since 151 > 150, "5" stays, and "abc" leaves nothing.
        QTest::newRow("width 500 is out of range")
            << QStringLiteral("Edit1") << QStringLiteral("500") << QStringLiteral("50")
            << QStringLiteral("Игровое поле 113 x 54") << QStringLiteral("113");
        QTest::newRow("width 5 is too small")
            << QStringLiteral("Edit1") << QStringLiteral("5") << QStringLiteral("5")
            << QStringLiteral("Игровое поле 113 x 54") << QStringLiteral("113");
        QTest::newRow("width abc is no number")
            << QStringLiteral("Edit1") << QStringLiteral("abc") << QString()
            << QStringLiteral("Игровое поле 113 x 54") << QStringLiteral("113");
        QTest::newRow("width 200 is valid")
            << QStringLiteral("Edit1") << QStringLiteral("200") << QStringLiteral("200")
            << QStringLiteral("Игровое поле 200 x 54") << QStringLiteral("200");
        QTest::newRow("width 60 is the smallest")
            << QStringLiteral("Edit1") << QStringLiteral("60") << QStringLiteral("60")
            << QStringLiteral("Игровое поле 60 x 54") << QStringLiteral("60");
        QTest::newRow("height 151 is out of range")
            << QStringLiteral("Edit2") << QStringLiteral("151") << QStringLiteral("15")
            << QStringLiteral("Игровое поле 113 x 54") << QStringLiteral("54");
        QTest::newRow("height 150 is the largest")
            << QStringLiteral("Edit2") << QStringLiteral("150") << QStringLiteral("150")
            << QStringLiteral("Игровое поле 113 x 150") << QStringLiteral("150");
    }

    void typedValue()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shownWhileTyping);
        QFETCH(QString, header);
        QFETCH(QString, shownAfterClick);
        QLineEdit& box = m_window->edit(edit);
        box.setFocus();
        box.selectAll();
        // Backspace on the selection empties the box, so the typed keys start from nothing.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), shownWhileTyping);

        // Button1 makes the blank level, whose first line names the size in force: 113 x 54 unless
        // a valid number was typed.
        m_window->click(QStringLiteral("Button1"));
        QCOMPARE(blankLevelHeader(m_window->text()), header);
        QCOMPARE(box.text(), shownAfterClick);
    }

    // A button that needs no size still puts the value in force back into the box.
    void anyButtonShowsTheValueInForce()
    {
        QLineEdit& box = m_window->edit(QStringLiteral("Edit2"));
        box.setFocus();
        box.selectAll();
        // Typing over the selection replaces it with "1", below the height's minimum of 34, so the
        // value in force stays 54.
        QTest::keyClicks(&box, QStringLiteral("1"));
        QCOMPARE(box.text(), QStringLiteral("1"));
        m_window->click(QStringLiteral("Button5"));
        QCOMPARE(box.text(), QStringLiteral("54"));
    }

    void focusLossShowsTheValueInForce()
    {
        QLineEdit& box = m_window->edit(QStringLiteral("Edit1"));
        box.setFocus();
        box.selectAll();
        // 50 is below the width's minimum of 60, so leaving the box by Tab puts 113 back and the
        // spin box never took 50.
        QTest::keyClicks(&box, QStringLiteral("50"));
        QTest::keyClick(&box, Qt::Key_Tab);
        QCOMPARE(box.text(), QStringLiteral("113"));
        QCOMPARE(m_window->upDown(QStringLiteral("UpDown1")).value(), 113);
    }

    void stopsAtTheBounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bound");
        QTest::addColumn<bool>("up");
        QTest::newRow("height at 150, up") << QStringLiteral("UpDown2") << 150 << true;
        QTest::newRow("height at 34, down") << QStringLiteral("UpDown2") << 34 << false;
        QTest::newRow("width at 230, up") << QStringLiteral("UpDown1") << 230 << true;
        QTest::newRow("width at 60, down") << QStringLiteral("UpDown1") << 60 << false;
    }

    void stopsAtTheBounds()
    {
        QFETCH(QString, name);
        QFETCH(int, bound);
        QFETCH(bool, up);
        QSpinBox& setting = m_window->upDown(name);
        setting.setFocus();
        // Reach the bound by stepping from one before it.
        setting.setValue(up ? bound - 1 : bound + 1);
        clickArrow(setting, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
        QCOMPARE(setting.value(), bound);
        // A second click and an arrow key at the bound must leave both the value and the text
        // unchanged.
        clickArrow(setting, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
        QCOMPARE(setting.value(), bound);
        QTest::keyClick(&setting, up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(setting.value(), bound);
        QCOMPARE(setting.text(), QString::number(bound));
    }

    // The field settings the map and the check read hold what the two boxes hold, and a
    // size set there shows in the boxes, within their ranges.
    void fieldSettingsKeepInStepWithTheBoxes()
    {
        // findChild searches every descendant of the form, not only its direct children.
        auto* field = m_window->form().findChild<FieldSettings*>();
        QVERIFY(field != nullptr);
        QSpinBox& width = m_window->upDown(QStringLiteral("UpDown1"));
        QSpinBox& height = m_window->upDown(QStringLiteral("UpDown2"));
        QCOMPARE((std::pair{field->width(), field->height()}),
                 (std::pair{width.value(), height.value()}));
        QSignalSpy changed(field, &FieldSettings::changed);
        width.setValue(61);
        height.setValue(35);
        // One signal for each setValue call, since each changes the value.
        QCOMPARE(changed.size(), 2);
        QCOMPARE((std::pair{field->width(), field->height()}), (std::pair{61, 35}));
        field->setWidth(100);
        // 500 is past the height's maximum, so the box holds 150, and the field settings read back
        // the box's 150, not the 500 they were given.
        field->setHeight(500);
        QCOMPARE((std::pair{width.value(), height.value()}), (std::pair{100, 150}));
        QCOMPARE((std::pair{field->width(), field->height()}), (std::pair{100, 150}));
    }

    // In either box, the undo keys act on the text area's one undo stack, not on the box's own
    // typing, which stays as it was typed.
    void undoKeysInTheBoxesActOnTheText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("redoKey");
        QTest::newRow("width, Ctrl+Shift+Z")
            << QStringLiteral("UpDown1") << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined();
        QTest::newRow("width, Ctrl+Y")
            << QStringLiteral("UpDown1") << (Qt::CTRL | Qt::Key_Y).toCombined();
        QTest::newRow("height, Ctrl+Shift+Z")
            << QStringLiteral("UpDown2") << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined();
        QTest::newRow("height, Ctrl+Y")
            << QStringLiteral("UpDown2") << (Qt::CTRL | Qt::Key_Y).toCombined();
    }
    void undoKeysInTheBoxesActOnTheText()
    {
        QFETCH(QString, name);
        QFETCH(int, redoKey);
        const QString level = QStringLiteral("urr=array (2,1,4,999);");
        m_window->setText(level);
        // Button5 empties the text area, leaving one step that Ctrl+Z can undo and the redo key
        // can do again.
        m_window->click(QStringLiteral("Button5"));
        QCOMPARE(m_window->text(), QString());
        QSpinBox& setting = m_window->upDown(name);
        setting.setFocus();
        // Focus arrives through events, so the check waits for it rather than testing at once.
        QTRY_VERIFY(setting.hasFocus());
        // Keys are sent to whichever widget holds focus, as a real keyboard would send them.
        QWidget* box = QApplication::focusWidget();
        // Typed, so that the box has an undo of its own.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("120"));
        const QString typed = QStringLiteral("120");
        QCOMPARE(setting.text(), typed);

        // Undo restores the emptied level while the box keeps "120"; redo then empties the text
        // again, and focus must stay in the box throughout.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_window->text(), level);
        QCOMPARE(setting.text(), typed);
        const QKeyCombination redo = QKeyCombination::fromCombined(redoKey);
        QTest::keyClick(box, redo.key(), redo.keyboardModifiers());
        QCOMPARE(m_window->text(), QString());
        QCOMPARE(setting.text(), typed);
        QVERIFY(setting.hasFocus());
    }

    // Back from the map, the focus may be on a button: the undo keys there act on the text too.
    void undoKeysOnAButtonActOnTheText()
    {
        const QString level = QStringLiteral("urr=array (2,1,4,999);");
        m_window->setText(level);
        m_window->click(QStringLiteral("Button5"));
        QCOMPARE(m_window->text(), QString());
        // Each button's undo and redo leave the text empty again, so the second button starts from
        // the same state as the first.
        for (const QString& name : {QStringLiteral("Button8"), QStringLiteral("Button2")}) {
            QWidget& button = m_window->control(name);
            button.setFocus();
            QTRY_VERIFY(button.hasFocus());
            QTest::keyClick(&button, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(m_window->text(), level);
            QTest::keyClick(&button, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(m_window->text(), QString());
        }
    }

private:
    std::unique_ptr<WindowFixture> m_window;
};

QTEST_MAIN(TestSizeSettings)
#include "size_settings_test.moc"
