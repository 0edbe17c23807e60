// Undo and redo of the map's steps that give the field a new size («Размер поля…» and
// «Записать размеры в страницу») carry the size settings, from either window: the text,
// the page's poleLen and poleVs and the settings come back together, and the status line and
// the line under the settings agree with them.
#include "level/commands/image_row.h"
#include "tests/map/map_fixture.h"
#include "tests/window/test_levels.h"
#include "window/open_save/page_actions.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <memory>

namespace {

enum class UndoFrom { Map, TextArea };

void addUndoFromRows();

// The page around a field of width x height: its sizes, its ins1() and the level as a grid.
QString pageAround(int width, int height, int pageWidth, int pageHeight)
{
    const std::string ins1 = level::imageRowScript(pageWidth);
    return QStringLiteral("<script>\nvar poleLen = %1;\nvar poleVs=%2;\n")
               .arg(pageWidth)
               .arg(pageHeight) +
           QString::fromLatin1(ins1.data(), static_cast<qsizetype>(ins1.size())) +
           QStringLiteral("\nurr=array (\n") +
           testlevels::gridRows(testlevels::fieldCodes(width, height), width)
               .join(QLatin1Char('\n')) +
           QStringLiteral(");\n</script>\n");
}

} // namespace

Q_DECLARE_METATYPE(UndoFrom)

namespace {

// Each step is undone and redone with the map's keys and with the text area's.
void addUndoFromRows()
{
    QTest::addColumn<UndoFrom>("from");
    QTest::newRow("Ctrl+Z in the map") << UndoFrom::Map;
    QTest::newRow("Ctrl+Z in the text area") << UndoFrom::TextArea;
}

} // namespace

class MapSizesUndoTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MapFixture> m_map;

    [[nodiscard]] bool settingsAre(int width, int height)
    {
        const int shownWidth = m_map->editor().upDown(QStringLiteral("UpDown1")).value();
        const int shownHeight = m_map->editor().upDown(QStringLiteral("UpDown2")).value();
        if (shownWidth != width || shownHeight != height) {
            qWarning("The settings are %d x %d, not %d x %d", shownWidth, shownHeight, width,
                     height);
            return false;
        }
        // The map says the field and the settings agree.
        auto* status = m_map->window().findChild<QLabel*>(QStringLiteral("SizesStatus"));
        return status->styleSheet().isEmpty() &&
               status->text() == QStringLiteral("Поле %1 × %2").arg(width).arg(height);
    }

    void undo(UndoFrom from)
    {
        if (from == UndoFrom::Map) {
            m_map->key(Qt::Key_Z, Qt::ControlModifier);
        } else {
            QTest::keyClick(&m_map->editor().memo(), Qt::Key_Z, Qt::ControlModifier);
        }
    }
    void redo(UndoFrom from)
    {
        if (from == UndoFrom::Map) {
            m_map->key(Qt::Key_Y, Qt::ControlModifier);
        } else {
            QTest::keyClick(&m_map->editor().memo(), Qt::Key_Z,
                            Qt::ControlModifier | Qt::ShiftModifier);
        }
    }

    // «Размер поля» with Ctrl+Shift+R, given width x height and accepted.
    void resizeTo(int width, int height)
    {
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            for (QSpinBox* box : dialog->findChildren<QSpinBox*>()) {
                box->setValue(box->accessibleName() == QStringLiteral("Ширина") ? width : height);
            }
            dialog->accept();
        });
        m_map->key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    }

private slots:
    void init() { m_map = std::make_unique<MapFixture>(); }
    void cleanup() { m_map.reset(); }

    void resizeIsUndoneWithTheSettings_data() { addUndoFromRows(); }
    void resizeIsUndoneWithTheSettings()
    {
        QFETCH(UndoFrom, from);
        m_map->editor().setSizes(80, 40);
        const QString before = pageAround(80, 40, 80, 40);
        m_map->editor().setText(before);
        m_map->view().setFocus();
        resizeTo(100, 50);
        const QString resized = m_map->editor().text();
        QVERIFY(resized.startsWith(QStringLiteral("<script>\nvar poleLen = 100;\nvar poleVs=50;")));
        QVERIFY(settingsAre(100, 50));

        undo(from);
        QCOMPARE(m_map->editor().text(), before);
        QVERIFY(settingsAre(80, 40));
        redo(from);
        QCOMPARE(m_map->editor().text(), resized);
        QVERIFY(settingsAre(100, 50));
        undo(from == UndoFrom::Map ? UndoFrom::TextArea : UndoFrom::Map);
        QVERIFY(settingsAre(80, 40));
    }

    void writtenSizesAreUndoneWithTheSettings_data() { addUndoFromRows(); }
    void writtenSizesAreUndoneWithTheSettings()
    {
        QFETCH(UndoFrom, from);
        m_map->editor().setSizes(80, 40);
        const QString before = pageAround(82, 40, 80, 40);
        m_map->editor().setText(before);
        auto* write = m_map->window().findChild<QPushButton*>(QStringLiteral("WriteSizesButton"));
        QVERIFY(write != nullptr);
        QTRY_VERIFY(write->isVisible());
        QTest::mouseClick(write, Qt::LeftButton);
        const QString written = m_map->editor().text();
        QCOMPARE(written, pageAround(82, 40, 82, 40));
        QVERIFY(settingsAre(82, 40));
        m_map->view().setFocus();

        undo(from);
        QCOMPARE(m_map->editor().text(), before);
        QCOMPARE(m_map->editor().upDown(QStringLiteral("UpDown1")).value(), 80);
        redo(from);
        QCOMPARE(m_map->editor().text(), written);
        QVERIFY(settingsAre(82, 40));
    }

    // «Размеры взяты из страницы» names the page's sizes while they are the settings': a
    // resize changes both, an undo both back; a page that no longer sets them, or settings
    // changed alone, take the line away.
    void theSizesLineFollowsThePage()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("game1.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pageAround(80, 40, 80, 40).toUtf8());
        file.close();
        QVERIFY(m_map->editor().form().pageActions().open(path));
        auto& line = *m_map->editor().form().findChild<QLabel*>(QStringLiteral("PageSizesLabel"));
        const auto said = [](int width, int height) {
            return QStringLiteral("Размеры взяты из страницы: %1 x %2").arg(width).arg(height);
        };
        QCOMPARE(line.text(), said(80, 40));

        m_map->view().setFocus();
        resizeTo(90, 45);
        QTRY_COMPARE(line.text(), said(90, 45));
        QCOMPARE(line.toolTip(), said(90, 45));
        undo(UndoFrom::Map);
        QTRY_COMPARE(line.text(), said(80, 40));

        QTextCursor cursor(m_map->editor().memo().document());
        cursor = m_map->editor().memo().document()->find(QStringLiteral("var poleLen = 80;"));
        QVERIFY(!cursor.isNull());
        cursor.removeSelectedText();
        QTRY_COMPARE(line.text(), QString());
        m_map->editor().memo().undo();
        QTRY_COMPARE(line.text(), said(80, 40));

        m_map->editor().setSizes(100, 50);
        QTRY_COMPARE(line.text(), QString());
    }
};

QTEST_MAIN(MapSizesUndoTest)
#include "map_sizes_undo_test.moc"
