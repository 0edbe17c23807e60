// The map and the game's page: the field's first and last cells stay its markers whatever
// paints over them, the empty map splits an array, and a new field size carries the page's
// poleLen, poleVs and ins1() along in the same undo step.
#include "level/commands/image_row.h"
#include "level/commands/messages.h"
#include "tests/map/map_fixture.h"
#include "window/map/check_panel.h"
#include "window/open_save/page_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>

namespace {

// Built once and shared by init and by every expected text, so the expected rows always match what
// the map was given.
const QStringList kRows = smallField();
const QString kBefore = QStringLiteral("urr=array (\n");
const QString kAfter = QStringLiteral(");\n");

// Each value is one way of painting over the first or last cell; edgeCellsStayMarkers turns it
// into clicks, a drag or keys.
enum class Cover {
    BrushFirst,
    BrushLast,
    FillFirst,
    FillLast,
    RectangleAll,
    TypedFirst,
    TypedLast
};

QString latin(const std::string& text)
{
    // Each byte becomes one character, and the explicit length keeps any embedded null byte in.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A field of width x height free cells between its markers, one row a line, with the
// cell at (row, column) a stone (11).
QStringList fieldWithStone(int width, int height, int row, int column)
{
    // Example for width 3, height 2 and a stone at (0, 1): "01,01,01," twice, then "02,01,01," and
    // "01,01,04,", then "01,01,04,999", and finally "02,11,01,".
    QStringList rows;
    for (int r = 0; r < height; ++r) {
        QStringList cells;
        for (int c = 0; c < width; ++c) {
            cells << QStringLiteral("01");
        }
        rows << cells.join(QLatin1Char(',')) + QLatin1Char(',');
    }
    rows = withCell(rows, 0, 0, QStringLiteral("02"));
    rows = withCell(rows, height - 1, width - 1, QStringLiteral("04"));
    rows.last() += QStringLiteral("999");
    // The stone goes in last, so a stone on (0, 0) or on the last cell would replace its marker.
    return withCell(rows, row, column, QStringLiteral("11"));
}

// The page around a field: its sizes with and without blanks around '=', and its ins1().
QString pageAround(const QStringList& rows, int width, int height)
{
    // poleLen is written with blanks around '=' and poleVs without, so the resize and size-writing
    // tests cover both spellings; imageRowScript(width) gives the ins1() that must follow the
    // width.
    return QStringLiteral("<script>\nvar poleLen = %1;\nvar poleVs=%2;\n").arg(width).arg(height) +
           latin(level::imageRowScript(width)) + QStringLiteral("\nurr=array (\n") +
           rows.join(QLatin1Char('\n')) + QStringLiteral(");\n</script>\n");
}

} // namespace

// QFETCH needs Cover known to the meta-type system to carry it in a test column.
Q_DECLARE_METATYPE(Cover)

class MapPageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MapFixture> m_map;

    // What the status line says in passing.
    QLabel& passing()
    {
        // Fetched afresh on each call; a missing label would dereference null.
        return *m_map->window().findChild<QLabel*>(QStringLiteral("PassingStatus"));
    }
    QString statusMessage() { return passing().text(); }

    // Opens «Размер поля» with Ctrl+Shift+R and runs fill on it once it is shown.
    void inResizeDialog(const std::function<void(QDialog&)>& fill)
    {
        bool shown = false;
        // A zero-delay timer queued before the key press fires inside the dialog's own event loop,
        // while it is the active modal widget. fill must close the dialog, or the key click never
        // returns.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // QVERIFY here returns only from the lambda, before shown is set, so the
            // QVERIFY(shown) after the key press is what fails the test.
            QVERIFY(dialog != nullptr);
            shown = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Размер поля"));
            fill(*dialog);
        });
        QTest::keyClick(&m_map->view(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(shown);
    }

    template <typename T> T& named(QWidget& parent, const QString& accessibleName)
    {
        // Returns the first child, in findChildren order, whose accessible name matches; qFatal
        // does not return, so no value is needed after the loop.
        for (T* child : parent.findChildren<T*>()) {
            if (child->accessibleName() == accessibleName) {
                return *child;
            }
        }
        qFatal("No control named %s", qPrintable(accessibleName));
    }

private slots:
    // Each test function starts from a fresh smallField between kBefore and kAfter.
    void init() { m_map = MapFixture::focusedOn(kRows, kBefore, kAfter); }
    void cleanup() { m_map.reset(); }

    void edgeCellsStayMarkers_data()
    {
        QTest::addColumn<Cover>("cover");
        QTest::addColumn<QStringList>("painted");
        // A fill of 02 from (0, 3) reaches every connected wall: row 0, column 0 and row 5 up to
        // column 6. Only (0, 0) keeps 02, as the first cell.
        QStringList walls = kRows;
        for (const auto& [row, column] : std::initializer_list<std::pair<int, int>>{{0, 1},
                                                                                    {0, 2},
                                                                                    {0, 3},
                                                                                    {0, 4},
                                                                                    {0, 5},
                                                                                    {0, 6},
                                                                                    {0, 7},
                                                                                    {1, 0},
                                                                                    {2, 0},
                                                                                    {3, 0},
                                                                                    {4, 0},
                                                                                    {5, 0},
                                                                                    {5, 1},
                                                                                    {5, 2},
                                                                                    {5, 3},
                                                                                    {5, 4},
                                                                                    {5, 5},
                                                                                    {5, 6}}) {
            walls = withCell(walls, row, column, QStringLiteral("11"));
        }
        // Rows 1 to 4 of column 7 are 04 and joined to the last cell (5, 7), which the fill from
        // (2, 7) leaves as 04.
        QStringList burrows = kRows;
        for (int row = 1; row <= 4; ++row) {
            burrows = withCell(burrows, row, 7, QStringLiteral("11"));
        }
        QStringList all = kRows;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 8; ++column) {
                all = withCell(all, row, column, QStringLiteral("11"));
            }
        }
        // The rectangle covers all 48 cells, and only the two markers go back to 02 and 04.
        all = withCell(withCell(all, 0, 0, QStringLiteral("02")), 5, 7, QStringLiteral("04"));
        QTest::newRow("brush on the first cell") << Cover::BrushFirst << kRows;
        QTest::newRow("brush on the last cell") << Cover::BrushLast << kRows;
        QTest::newRow("fill of the walls") << Cover::FillFirst << walls;
        QTest::newRow("fill of the right column") << Cover::FillLast << burrows;
        QTest::newRow("rectangle over the field") << Cover::RectangleAll << all;
        QTest::newRow("06 typed at Ctrl+Home") << Cover::TypedFirst << kRows;
        QTest::newRow("06 typed at Ctrl+End") << Cover::TypedLast << kRows;
    }
    void edgeCellsStayMarkers()
    {
        QFETCH(Cover, cover);
        QFETCH(QStringList, painted);
        m_map->choosePaletteEntry(QStringLiteral("11"));
        switch (cover) {
        case Cover::BrushFirst:
            m_map->click(0, 0);
            break;
        case Cover::BrushLast:
            m_map->click(5, 7);
            break;
        case Cover::FillFirst:
            m_map->chooseTool(QStringLiteral("FillTool"));
            m_map->click(0, 3);
            break;
        case Cover::FillLast:
            m_map->chooseTool(QStringLiteral("FillTool"));
            m_map->click(2, 7);
            break;
        case Cover::RectangleAll:
            m_map->chooseTool(QStringLiteral("RectangleTool"));
            m_map->drag(0, 0, 5, 7);
            break;
        case Cover::TypedFirst:
        case Cover::TypedLast:
            // Ctrl+Home or Ctrl+End puts the cell cursor on the first or last cell, and 0 then 6
            // type the code 06 over it.
            m_map->key(cover == Cover::TypedFirst ? Qt::Key_Home : Qt::Key_End,
                       Qt::ControlModifier);
            m_map->key(Qt::Key_0);
            m_map->key(Qt::Key_6);
            break;
        }
        // The whole text is compared, so the wrapping kBefore and kAfter must come back untouched
        // as well.
        QCOMPARE(m_map->editor().text(), gridText(painted, kBefore, kAfter));
        // Short, and whole in its tooltip.
        QCOMPARE(statusMessage(), QStringLiteral("Первая клетка 02 и последняя 04 остаются"));
        // The label shows a short text, and the tooltip carries the whole message from
        // level::messages.
        QCOMPARE(passing().toolTip(), QString::fromStdString(level::messages::edgeCellsKept()));
    }

    void markersWrittenAsTheyAreSayNothing()
    {
        // Writing 02 on the first cell leaves its marker as it is, so no message is due, and the
        // later click on (1, 1) must not bring one either.
        m_map->choosePaletteEntry(QStringLiteral("02"));
        m_map->click(0, 0);
        m_map->choosePaletteEntry(QStringLiteral("11"));
        m_map->click(1, 1);
        QCOMPARE(m_map->editor().text(),
                 gridText(withCell(kRows, 1, 1, QStringLiteral("11")), kBefore, kAfter));
        QCOMPARE(statusMessage(), QString());
    }

    // A level kept as the game keeps it shows on the map at once; the empty map offers
    // «Разбить» only for an array the split refuses, and says why when pressed.
    void arrayIsShownOrOffered_data()
    {
        QTest::addColumn<QString>("array");
        QTest::addColumn<bool>("shown");
        // The array starts with 2, and 60 × 34 − 2 = 2038 ones come next.
        QString cells = QStringLiteral("urr=array (2,");
        for (int i = 0; i < 60 * 34 - 2; ++i) {
            cells += QStringLiteral("1,");
        }
        // 2038 ones between 2 and 4 give 2040 = 60 × 34 cells; chopped(2) drops one "1," and
        // leaves 2039.
        QTest::newRow("whole field") << cells + QStringLiteral("4,999);") << true;
        QTest::newRow("a cell short") << cells.chopped(2) + QStringLiteral("4,999);") << false;
    }
    void arrayIsShownOrOffered()
    {
        QFETCH(QString, array);
        QFETCH(bool, shown);
        // The editor's sizes are set to 60 × 34, the sizes the array's cell count is read against.
        m_map->editor().setSizes(60, 34);
        const QString text = QStringLiteral("var a;\n") + array + QStringLiteral("\nvar b;");
        m_map->editor().setText(text);
        auto* split = m_map->view().findChild<QPushButton*>(QStringLiteral("MapSplitButton"));
        QVERIFY(split != nullptr);
        if (shown) {
            QTRY_COMPARE(m_map->view().geometryNow().rows, 34);
            QCOMPARE(m_map->view().geometryNow().columns, 60);
            QVERIFY(!split->isVisible());
            // Showing the array on the map leaves the text as it was.
            QCOMPARE(m_map->editor().text(), text);
            return;
        }
        QTRY_VERIFY(split->isVisible());
        QCOMPARE(split->text(), QStringLiteral("Разбить"));
        // The message the core split would give for Button2 is taken first; it must change
        // nothing, and the map's button must give that same single message.
        const level::Outcome expected = m_map->editor().coreOutcome(QStringLiteral("Button2"));
        QVERIFY(!expected.isChanged());
        QTest::mouseClick(split, Qt::LeftButton);
        QCOMPARE(m_map->editor().text(), text);
        QCOMPARE(m_map->editor().messages().size(), std::size_t{1});
        QCOMPARE(m_map->editor().messages().front().text, expected.message().text);
    }

    // The map's keys work on a level kept as an array: arrows, then Ctrl+V, write the
    // array in place as one undo step.
    void keysEditAnArrayInPlace()
    {
        m_map->editor().setSizes(60, 34);
        QString array = QStringLiteral("urr=array (2,");
        for (int i = 0; i < 60 * 34 - 2; ++i) {
            array += QStringLiteral("1,");
        }
        const QString text = array + QStringLiteral("4,999);");
        m_map->editor().setText(text);
        // Key clicks go to the focus widget, so the test waits until the map window is active and
        // its view has focus.
        m_map->window().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &m_map->window());
        m_map->view().setFocus();
        QTRY_VERIFY(m_map->view().hasFocus());

        // One cell on the clipboard, pasted where Down then Right put the cursor, on (1, 1).
        QGuiApplication::clipboard()->setText(QStringLiteral("11,\n"));
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right}) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(GridDocument::of(m_map->editor().memo().document()).codeAt({1, 1}), 11);
        // Cell 61 of the array, written as the join writes it.
        QString written = text;
        // «urr=array (» is 11 characters and each cell is one digit and a comma, so cell 61 (row 1
        // × 60 + column 1) starts at 11 + 2 × 61 = 133. Its 1 becomes 11 and nothing else moves.
        written.replace(11 + 2 * 61, 1, QStringLiteral("11"));
        QCOMPARE(m_map->editor().text(), written);
        // One Ctrl+Z brings the whole text back, so the paste was a single undo step.
        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), text);
    }

    // With a page open, the map shows the level the game reads, read at its poleLen and
    // poleVs: an old level kept in a comment is none, and the empty map offers no «Разбить»
    // for it. Without a page, any array start is offered, as the described split takes any.
    void pageLevelSkipsCommentedLevels_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("shownForThePage");
        QByteArray array("urr=array (2,");
        for (int i = 0; i < 60 * 34 - 2; ++i) {
            array += "1,";
        }
        array += "4,999);";
        // The head uses CRLF line ends and gives the sizes 60 and 34, which the page's level is
        // read at.
        const QByteArray head = "<script>\r\nvar poleLen=60; var poleVs=34;\r\n";
        QTest::newRow("only in comments")
            << head + "// urr=array (2,1,4,999);\r\n/* urr=array (2,1,4,999); */\r\n</script>"
            << false;
        QTest::newRow("in an HTML comment")
            << "<!-- urr=array (2,1,4,999); -->\r\n" + head + "</script>" << false;
        // Only this case has a whole 2040-cell array outside a comment; the commented one above it
        // has four cells.
        QTest::newRow("an old one above the level")
            << head + "// old: urr=array (2,1,1,4,999);\r\n" + array + "\r\n</script>" << true;
    }
    void pageLevelSkipsCommentedLevels()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, shownForThePage);
        auto* split = m_map->view().findChild<QPushButton*>(QStringLiteral("MapSplitButton"));
        // Without a page, every case offers «Разбить», commented arrays too.
        m_map->editor().setText(QString::fromLatin1(page));
        QTRY_VERIFY(split->isVisible());

        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("game1.htm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(page);
        file.close();
        // After the page is opened, no case offers the split, and the map has 34 rows only where a
        // real level stands.
        QVERIFY(m_map->editor().form().pageActions().open(file.fileName()));
        QApplication::processEvents();
        QVERIFY(!split->isVisible());
        QCOMPARE(m_map->view().geometryNow().rows, shownForThePage ? 34 : 0);
        if (!shownForThePage) {
            return;
        }
        // The level as it stands, not split; the check notes the old one.
        QVERIFY(m_map->editor().text().contains(
            QStringLiteral("// old: urr=array (2,1,1,4,999);\nurr=array (2,1,1,")));
        auto& panel = *m_map->window().findChild<CheckPanel*>();
        panel.refresh();
        const auto note = std::find_if(
            panel.findings().begin(), panel.findings().end(),
            [](const level::Finding& f) { return f.rule == level::CheckRule::OtherArrays; });
        QVERIFY(note != panel.findings().end());
        QCOMPARE(QString::fromStdString(note->text),
                 QStringLiteral("Строка 3: «urr=array» в комментарии: игра его не читает, "
                                "редактор не трогает."));
    }

    void noSplitButtonWithoutAnArray()
    {
        m_map->editor().setText(QStringLiteral("var a = 1;"));
        QApplication::processEvents();
        auto* split = m_map->view().findChild<QPushButton*>(QStringLiteral("MapSplitButton"));
        QVERIFY(!split->isVisible());
    }

    void resizeCarriesThePage_data()
    {
        // The index is the button's place in the dialog's findChildren order, checked below.
        QTest::addColumn<int>("anchor"); // the button's place among the nine
        QTest::addColumn<QString>("anchorName");
        QTest::addColumn<int>("down"); // how far the old field moves
        QTest::addColumn<int>("across");
        // 60 x 34 grown to 64 x 36.
        QTest::newRow("top left") << 0 << QStringLiteral("Сверху слева") << 0 << 0;
        // 4 more columns and 2 more rows are split by the anchor: top left adds none above or
        // left, centre 2 / 2 = 1 row and 4 / 2 = 2 columns, bottom right all 2 rows and 4 columns.
        QTest::newRow("centre") << 4 << QStringLiteral("По центру") << 1 << 2;
        QTest::newRow("bottom right") << 8 << QStringLiteral("Снизу справа") << 2 << 4;
    }
    void resizeCarriesThePage()
    {
        QFETCH(int, anchor);
        QFETCH(QString, anchorName);
        QFETCH(int, down);
        QFETCH(int, across);
        m_map->editor().setSizes(60, 34);
        const QString before = pageAround(fieldWithStone(60, 34, 5, 7), 60, 34);
        m_map->editor().setText(before);
        inResizeDialog([&](QDialog& dialog) {
            // The dialog opens with the current sizes, and top left chosen.
            QCOMPARE(named<QSpinBox>(dialog, QStringLiteral("Ширина")).value(), 60);
            QCOMPARE(named<QSpinBox>(dialog, QStringLiteral("Высота")).value(), 34);
            QVERIFY(named<QToolButton>(dialog, QStringLiteral("Сверху слева")).isChecked());
            named<QSpinBox>(dialog, QStringLiteral("Ширина")).setValue(64);
            named<QSpinBox>(dialog, QStringLiteral("Высота")).setValue(36);
            auto& button = named<QToolButton>(dialog, anchorName);
            // This ties anchorName to the place given in the data, so a reordered set of buttons
            // fails here.
            QCOMPARE(dialog.findChildren<QToolButton*>().indexOf(&button), anchor);
            QTest::mouseClick(&button, Qt::LeftButton);
            auto* change = dialog.findChild<QPushButton*>(QStringLiteral("ChangeSize"));
            QCOMPARE(change->text(), QStringLiteral("Изменить"));
            QTest::mouseClick(change, Qt::LeftButton);
        });
        // The old cells, its 02 and 04 among them, keep their codes at their new places.
        QStringList resized = fieldWithStone(64, 36, 5 + down, 7 + across);
        resized = withCell(resized, down, across, QStringLiteral("02"));
        resized = withCell(resized, 33 + down, 59 + across, QStringLiteral("04"));
        // The page's poleLen, poleVs and ins1() are rewritten for 64 × 36 in their own spellings.
        QCOMPARE(m_map->editor().text(), pageAround(resized, 64, 36));
        QCOMPARE(m_map->editor().upDown(QStringLiteral("UpDown1")).value(), 64);
        QCOMPARE(m_map->editor().upDown(QStringLiteral("UpDown2")).value(), 36);
        // One Ctrl+Z restores the whole page, sizes and all, so the resize was one undo step.
        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), before);
    }

    void cancelledResizeChangesNothing()
    {
        m_map->editor().setSizes(60, 34);
        const QString before = pageAround(fieldWithStone(60, 34, 5, 7), 60, 34);
        m_map->editor().setText(before);
        inResizeDialog([&](QDialog& dialog) {
            named<QSpinBox>(dialog, QStringLiteral("Ширина")).setValue(70);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(m_map->editor().text(), before);
        // No undo step is left behind, so the cancel wrote nothing at all.
        QVERIFY(!m_map->editor().memo().document()->isUndoAvailable());
    }

    // The dialog's Esc only closes the dialog: the map's Esc, which clears the selection,
    // stays the map's though its menu shows it.
    void escapeInTheSizeDialogKeepsTheSelection()
    {
        // Ctrl+A selects the whole field, and that selection must survive the dialog's Esc.
        m_map->key(Qt::Key_A, Qt::ControlModifier);
        const std::optional<level::CellArea> selected = m_map->view().selection().area();
        QVERIFY(selected.has_value());
        inResizeDialog([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QCOMPARE(m_map->view().selection().area(), selected);
        QCOMPARE(m_map->editor().text(), kBefore + kRows.join(QLatin1Char('\n')) + kAfter);
    }

    void checkPanelWritesTheGridsSizeToThePage()
    {
        m_map->editor().setSizes(60, 34);
        // The grid is 62 wide while the page says 60, and this mismatch is what shows the button.
        const QStringList rows = fieldWithStone(62, 34, 5, 7);
        m_map->editor().setText(pageAround(rows, 60, 34));
        auto* write = m_map->window().findChild<QPushButton*>(QStringLiteral("WriteSizesButton"));
        QVERIFY(write != nullptr);
        QTRY_VERIFY(write->isVisible());
        QCOMPARE(write->text(), QStringLiteral("Записать размеры в страницу"));
        QTest::mouseClick(write, Qt::LeftButton);
        QCOMPARE(m_map->editor().text(), pageAround(rows, 62, 34));
        QCOMPARE(m_map->editor().upDown(QStringLiteral("UpDown1")).value(), 62);
        // Once the page's sizes match the grid, the button hides again.
        QTRY_VERIFY(!write->isVisible());
    }
};

QTEST_MAIN(MapPageTest)
#include "map_page_test.moc"
