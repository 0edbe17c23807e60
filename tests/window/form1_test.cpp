// The window as it opens: its controls, their layout at 96 pixels per inch, anchors,
// captions, hints, fonts, tab order and accessible names.
#include "tests/window/window_fixture.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// AllEdges controls grow with the window, TopRight controls only move sideways, and BottomRight
// controls move in both directions.
enum class Anchoring { AllEdges, TopRight, BottomRight };

struct Placement {
    const char* name;
    QRect geometry; // at the window's opening size
    Anchoring anchoring;
};

// The layout's positions and sizes at 120 pixels per inch, times 0.8, each edge rounded.
const Placement kPlacements[] = {
    {"Label2", {847, 13, 157, 13}, Anchoring::TopRight},
    {"UpDown1", {841, 32, 74, 19}, Anchoring::TopRight},
    {"Label1", {930, 38, 7, 13}, Anchoring::TopRight},
    {"UpDown2", {950, 32, 74, 19}, Anchoring::TopRight},
    {"Button1", {841, 77, 186, 26}, Anchoring::TopRight},
    {"Button2", {841, 115, 84, 27}, Anchoring::TopRight},
    {"Button3", {943, 115, 84, 27}, Anchoring::TopRight},
    {"PageSizesLabel", {841, 56, 186, 14}, Anchoring::TopRight},
    {"Button9", {841, 154, 84, 26}, Anchoring::TopRight},
    {"Button10", {943, 154, 84, 26}, Anchoring::TopRight},
    {"Panel1", {6, 6, 822, 494}, Anchoring::AllEdges},
    {"Button4", {845, 205, 180, 26}, Anchoring::TopRight},
    {"Button5", {954, 474, 71, 20}, Anchoring::BottomRight},
    {"Button6", {909, 352, 117, 26}, Anchoring::BottomRight},
    {"Button7", {838, 352, 60, 26}, Anchoring::BottomRight},
};

// Labels are at least as wide as their captions in whatever font the system has.
QRect openingGeometry(const Placement& placement, QWidget& control)
{
    QRect expected = placement.geometry;
    // Labels are widened to their size hint, since caption width depends on the system font. The
    // table's width is a lower bound, never a cap.
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        expected.setWidth(std::max(expected.width(), label->sizeHint().width()));
    }
    return expected;
}

// dx and dy are the change in window size. For example, Button5 at {954, 474, 71, 20} with dx 366
// and dy 212 is expected at {1320, 686, 71, 20}, and Panel1 grows from 822 by 494 to 1188 by 706.
QRect anchoredGeometry(const Placement& placement, QWidget& control, int dx, int dy)
{
    QRect expected = openingGeometry(placement, control);
    switch (placement.anchoring) {
    case Anchoring::AllEdges:
        expected.setWidth(expected.width() + dx);
        expected.setHeight(expected.height() + dy);
        break;
    case Anchoring::TopRight:
        expected.translate(dx, 0);
        break;
    case Anchoring::BottomRight:
        expected.translate(dx, dy);
        break;
    }
    return expected;
}

QString accessibleName(QWidget& widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    // Without an accessible interface the name is empty, so the comparison fails instead of
    // dereferencing null.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init() { m_window = std::make_unique<WindowFixture>(); }
    void cleanup() { m_window.reset(); }

    void startState()
    {
        TForm1& form = m_window->form();
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        // The class name comes from the meta-object, so it reflects the Q_OBJECT class and not
        // just the object name.
        QCOMPARE(QString::fromLatin1(form.metaObject()->className()), QStringLiteral("TForm1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Редактор уровней для игры Кримбы"));
        // Each text box must show the same number as its up-down control's value.
        QCOMPARE(m_window->edit(QStringLiteral("Edit1")).text(), QStringLiteral("113"));
        QCOMPARE(m_window->edit(QStringLiteral("Edit2")).text(), QStringLiteral("54"));
        QCOMPARE(m_window->upDown(QStringLiteral("UpDown1")).value(), 113);
        QCOMPARE(m_window->upDown(QStringLiteral("UpDown2")).value(), 54);
        QVERIFY(m_window->memo().document()->isEmpty());
        QVERIFY(m_window->messages().empty());
    }

    void labels()
    {
        QCOMPARE(m_window->form().findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("Размеры поля ширина/высота"));
        QCOMPARE(m_window->form().findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("X"));
    }

    void openingSize()
    {
        QCOMPARE(m_window->form().size(), QSize(1034, 508));
        // The window's own colour is that of the buttons' faces.
        QCOMPARE(m_window->form().backgroundRole(), QPalette::Button);
    }

    void geometry_data()
    {
        QTest::addColumn<int>("index");
        // One row per placement, named after its control. The index points back into kPlacements.
        for (int index = 0; index < int(std::size(kPlacements)); ++index) {
            QTest::newRow(kPlacements[index].name) << index;
        }
    }

    void geometry()
    {
        QFETCH(int, index);
        const Placement& placement = kPlacements[index];
        QWidget& control = m_window->control(QString::fromLatin1(placement.name));
        QCOMPARE(control.geometry(), openingGeometry(placement, control));
    }

    void labelsShowTheirWholeCaption()
    {
        for (const QString& name : {QStringLiteral("Label1"), QStringLiteral("Label2")}) {
            const QWidget& label = m_window->control(name);
            QVERIFY(label.width() >= label.sizeHint().width());
        }
    }

    void anchors_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        // Negative values shrink the window, and a zero keeps one axis fixed, so each anchoring is
        // checked along each axis on its own.
        QTest::newRow("wider and taller") << 366 << 212;
        QTest::newRow("narrower and shorter") << -140 << -90;
        QTest::newRow("wider only") << 250 << 0;
        QTest::newRow("shorter only") << 0 << -60;
    }

    void anchors()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        TForm1& form = m_window->form();
        // QTRY_COMPARE retries while processing events, waiting until Panel1 reaches its new width
        // before every control's geometry is checked.
        form.resize(form.size() + QSize(dx, dy));
        QTRY_COMPARE(m_window->control(QStringLiteral("Panel1")).width(), 822 + dx);
        for (const Placement& placement : kPlacements) {
            QWidget& control = m_window->control(QString::fromLatin1(placement.name));
            QCOMPARE(control.geometry(), anchoredGeometry(placement, control, dx, dy));
        }
        // The text area fills its panel.
        QCOMPARE(m_window->memo().geometry(),
                 QRect(QPoint(0, 0), m_window->control(QStringLiteral("Panel1")).size()));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Button1") << QStringLiteral("Button1")
                                 << QStringLiteral("Сгенерировать пустой")
                                 << QStringLiteral(
                                        "Сгенерирует новый пустой уровень заданых размеров");
        QTest::newRow("Button2")
            << QStringLiteral("Button2") << QStringLiteral("Разбить")
            << QStringLiteral("Переформирует массив уровня в строки для удобства редактирования");
        QTest::newRow("Button3")
            << QStringLiteral("Button3") << QStringLiteral("Склеить")
            << QStringLiteral("Склеит массив игрого поля в одну строку для размещения в игре");
        QTest::newRow("Button4")
            << QStringLiteral("Button4") << QStringLiteral("Сгенерировать теги img")
            << QStringLiteral("Создаст строку тегов img заданного рамера ширины игрового поля ");
        QTest::newRow("Button5") << QStringLiteral("Button5") << QStringLiteral("Очистить")
                                 << QString();
        QTest::newRow("Button6")
            << QStringLiteral("Button6") << QStringLiteral("Миниподсказки")
            << QStringLiteral("Выведет текст с описанием, какие числа что озанчают на поле");
        QTest::newRow("Button7") << QStringLiteral("Button7") << QStringLiteral("Помощь")
                                 << QString();
    }

    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QPushButton& button = m_window->button(name);
        QCOMPARE(button.text(), caption);
        QCOMPARE(button.toolTip(), hint);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        // A button's accessible name must equal its caption.
        QCOMPARE(accessibleName(button), caption);
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("Memo1") << QStringLiteral("Memo1") << QStringLiteral("Текст уровня");
        QTest::newRow("UpDown1") << QStringLiteral("UpDown1") << QStringLiteral("Ширина поля");
        QTest::newRow("Edit1") << QStringLiteral("Edit1") << QStringLiteral("Ширина поля");
        QTest::newRow("UpDown2") << QStringLiteral("UpDown2") << QStringLiteral("Высота поля");
        QTest::newRow("Edit2") << QStringLiteral("Edit2") << QStringLiteral("Высота поля");
    }

    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        QCOMPARE(accessibleName(m_window->control(name)), accessible);
    }

    void sizeSettingsHoldTheirTextBoxes()
    {
        // Each text box is a child of its up-down control, not of the form.
        QCOMPARE(m_window->edit(QStringLiteral("Edit1")).parent(),
                 &m_window->upDown(QStringLiteral("UpDown1")));
        QCOMPARE(m_window->edit(QStringLiteral("Edit2")).parent(),
                 &m_window->upDown(QStringLiteral("UpDown2")));
    }

    void textArea()
    {
        QPlainTextEdit& memo = m_window->memo();
        QCOMPARE(memo.parentWidget(), &m_window->control(QStringLiteral("Panel1")));
        QVERIFY(!memo.isReadOnly());
        QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo.contextMenuPolicy(), Qt::DefaultContextMenu);
        // A maximum block count of 0 puts no limit on the number of lines.
        QCOMPARE(memo.maximumBlockCount(), 0);
        QVERIFY(memo.isUndoRedoEnabled());
    }

    // The grid's cells line up in columns only when every cell is as wide as any other.
    void cellsLineUp()
    {
        const QFont font = m_window->memo().font();
        QCOMPARE(font.pointSizeF(), 7.8);
        const QFontMetricsF metrics(font);
        // Every digit must be as wide as the comma, so a two-digit cell and its comma always take
        // the same width. "01,45," and "69,99," therefore measure the same.
        const qreal comma = metrics.horizontalAdvance(QLatin1Char(','));
        for (char digit = '0'; digit <= '9'; ++digit) {
            QCOMPARE(metrics.horizontalAdvance(QLatin1Char(digit)), comma);
        }
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("01,45,")),
                 metrics.horizontalAdvance(QStringLiteral("69,99,")));
        QCOMPARE(m_window->form().font().pointSizeF(), 7.8);
    }

    void tabOrder()
    {
        // The window must be active for focus and Tab to work.
        QVERIFY(m_window->activate());
        m_window->upDown(QStringLiteral("UpDown1")).setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        const QStringList expected{
            QStringLiteral("UpDown1"),  QStringLiteral("UpDown2"), QStringLiteral("Button1"),
            QStringLiteral("Button2"),  QStringLiteral("Button3"), QStringLiteral("Button9"),
            QStringLiteral("Button10"), QStringLiteral("Memo1"),   QStringLiteral("Button4"),
            QStringLiteral("Button8"),  QStringLiteral("Button5"), QStringLiteral("Button6"),
            QStringLiteral("Button7"),  QStringLiteral("UpDown1")};
        // Thirteen Tab presses visit the thirteen controls after UpDown1; the last one must wrap
        // focus back to UpDown1.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, expected);
    }

private:
    std::unique_ptr<WindowFixture> m_window;
};

QTEST_MAIN(TestForm1)
#include "form1_test.moc"
