// The map's status line at the map's least width: whatever it holds, every text it shows is
// whole, the cell stays on the left, a passing message goes after its time and the long forms
// are in the tooltips.
#include "level/cells/cell_hint.h"
#include "level/changes/level_codes.h"
#include "level/commands/messages.h"
#include "level/page_level/bug_setting_texts.h"
#include "tests/map/map_fixture.h"
#include "tests/picture/picture_kit.h"
#include "tests/window/test_levels.h"
#include "window/map/map_status_line.h"
#include "window/map/picture_saver.h"
#include "window/map/region_commands.h"
#include "window/session/session.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// The largest field the settings take: its places have the most digits.
constexpr int kWidth = 230;
// With kWidth, the far corner cell {149, 229} is shown in the text as «Ряд 150, столбец 230», the
// longest place the line can name.
constexpr int kHeight = 150;

// The page sets the same largest sizes and an ins1() of its own. The Ins1ByHand case's resize
// meets this ins1() with the message that the page's ins1() is written otherwise.
const QString kBefore = QStringLiteral("var poleLen=230; var poleVs=150;\n"
                                       "function ins1() { return 'своя'; }\n");

// How a passing message is brought about.
enum class Passing {
    Shadows,
    Replaced,
    EdgeCellsKept,
    Ins1ByHand,
    PictureWritten,
    ParametersWritten,
    NoChanges,
    PasteRefused,
    BlockTooLarge,
    MirrorRefused,
};

} // namespace

// Lets QTest::addColumn<Passing> and QFETCH carry the enum in the data table.
Q_DECLARE_METATYPE(Passing)

class MapStatusLineTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all cases, so every case's fixture reads the same folder and files.
    void initTestCase()
    {
        keepSettingsApart();
        QVERIFY(m_folder.isValid());
        // A folder of pictures with a long name, one of its files broken.
        QVERIFY(QDir().mkpath(picturesFolder()));
        QVERIFY(picture_kit::writeSolid(picturesFolder() + QStringLiteral("/1.png"), Qt::red));
        // Bytes that are no picture, so this file is skipped and «Пропущен файл 5.gif» is shown
        // beside the one code read from 1.png.
        QVERIFY(picture_kit::writeBytes(picturesFolder() + QStringLiteral("/5.gif"), "broken"));
    }

    void init()
    {
        m_map = std::make_unique<MapFixture>();
        m_map->editor().setSizes(113, 54); // the field's size is not the settings'
        // The grid is the largest field, 230 × 150, so the cell and size texts take their most
        // digits.
        m_map->setGrid(testlevels::gridRows(testlevels::fieldCodes(kWidth, kHeight), kWidth),
                       kBefore, {}, 4);
        MapWindow& window = m_map->window();
        // Every check is made at the window's narrowest width, where the line has the least room.
        window.resize(window.minimumWidth(), window.height());
        // The resize may be applied later by the window system, so it is waited for.
        QTRY_COMPARE(window.width(), window.minimumWidth());
    }
    void cleanup() { m_map.reset(); }

    // Every lasting state at once: each that shows is whole, and the cell is on the left.
    void lastingStatesAreShortAndWhole()
    {
        holdEveryLastingState();
        verifyWhole();
        const QString shown = shownTexts().join(QLatin1Char('|'));
        QVERIFY2(shown.contains(QStringLiteral("Ряд 150, столбец 230: 04 — стена, тень влево")),
                 qPrintable(shown));
        // The field against the settings from init: 230 × 150 against 113 × 54.
        QVERIFY2(shown.contains(QStringLiteral("Поле 230 × 150 ≠ 113 × 54")), qPrintable(shown));
        // The long forms are in the tooltips.
        QCOMPARE(label("CellStatus").toolTip(),
                 QString::fromStdString(level::cellHint(150, 230, "04")));
        QCOMPARE(label("SizesStatus").toolTip(),
                 QStringLiteral("Поле 230 × 150, а в настройках 113 × 54: склейка и проверка "
                                "берут размеры из настроек"));
        // At this width the folder's long name is shortened in its middle, and the trailing 1
        // counts the codes read.
        QCOMPARE(label("PicturesStatus").text(),
                 QStringLiteral("Картинки: Картинки уров…именем, 1"));
        QVERIFY(label("PicturesStatus")
                    .toolTip()
                    .startsWith(QStringLiteral("Картинки: 1 код из папки ") + kFolderName));
        QCOMPARE(label("PicturesSkippedStatus").text(), QStringLiteral("Пропущен файл 5.gif"));
    }

    void passingMessagesAreWhole_data()
    {
        QTest::addColumn<Passing>("passing");
        QTest::addColumn<QString>("tip"); // what its tooltip starts with; empty: none
        QTest::newRow("shadows") << Passing::Shadows << QString();
        QTest::newRow("replaced") << Passing::Replaced << QString();
        QTest::newRow("edge cells kept")
            << Passing::EdgeCellsKept << QString::fromStdString(level::messages::edgeCellsKept());
        QTest::newRow("ins1() by hand")
            << Passing::Ins1ByHand << QStringLiteral("Функция ins1() страницы написана иначе");
        QTest::newRow("picture written")
            << Passing::PictureWritten
            << QStringLiteral("Картинка записана: ") + QDir::toNativeSeparators(picturesFolder());
        QTest::newRow("parameters written") << Passing::ParametersWritten << QString();
        QTest::newRow("no changes") << Passing::NoChanges << QString();
        QTest::newRow("paste refused") << Passing::PasteRefused << QString();
        QTest::newRow("block too large") << Passing::BlockTooLarge << QString();
        QTest::newRow("mirror refused") << Passing::MirrorRefused << QString();
    }
    // The lasting states are held first, so the passing message has to find room in the fullest
    // line.
    void passingMessagesAreWhole()
    {
        QFETCH(Passing, passing);
        QFETCH(QString, tip);
        holdEveryLastingState();
        bringAbout(passing);
        QLabel& said = label("PassingStatus");
        QVERIFY2(said.isVisibleTo(&m_map->window()), "no passing message");
        QVERIFY(!said.text().isEmpty());
        verifyWhole();
        if (!tip.isEmpty()) {
            QVERIFY2(said.toolTip().startsWith(tip), qPrintable(said.toolTip()));
        }
    }

    // A passing message goes after its time, and the states it pushed aside come back.
    void aPassingMessageGoes()
    {
        holdEveryLastingState();
        const QStringList lasting = shownTexts();
        MapStatusLine& line = m_map->window().statusLine();
        // The third argument is the message's time. Kept short, it lets QTRY_VERIFY, which polls
        // for a while, see the message go.
        line.pass(QStringLiteral("Тени поправлены: 22 600 клеток"), {}, 50);
        QVERIFY(label("PassingStatus").isVisibleTo(&m_map->window()));
        QVERIFY(shownTexts() != lasting); // something had to step back for it
        QTRY_VERIFY(!label("PassingStatus").isVisibleTo(&m_map->window()));
        // The message is emptied as well as hidden.
        QCOMPARE(label("PassingStatus").text(), QString());
        // The same texts come back in the same left-to-right order.
        QCOMPARE(shownTexts(), lasting);
    }

private:
    // A name long enough that the pictures status has to be shortened at the least width.
    static inline const QString kFolderName =
        QStringLiteral("Картинки уровня с очень длинным именем");

    QString picturesFolder() const { return m_folder.filePath(kFolderName); }

    // A status line label found by its object name.
    QLabel& label(const char* name)
    {
        return *m_map->window().statusLine().findChild<QLabel*>(QString::fromLatin1(name));
    }

    // The cell at the field's far corner, the whole field selected, the changes against
    // another level, the pictures from a folder with a long name, one file skipped.
    void holdEveryLastingState()
    {
        MapWindow& window = m_map->window();
        // The cell at the far corner has the most digits in its row and column.
        m_map->view().setCellCursor({kHeight - 1, kWidth - 1});
        m_map->view().selection().select(level::CellArea{{0, 0}, {kHeight - 1, kWidth - 1}});
        Session& session = m_map->editor().form().session();
        session.setChangesBase(level::LevelCodes{}); // every cell is changed
        window.showChanges();
        // The folder given here is the answer to the folder dialog that the PictureFolder action
        // opens.
        m_map->editor().answers().setNextFolder(picturesFolder());
        window.findChild<QAction*>(QStringLiteral("PictureFolder"))->trigger();
        QVERIFY(label("PicturesStatus").text().startsWith(QStringLiteral("Картинки:")));
        // Every cell counts as changed: 230 × 150 = 34500.
        QCOMPARE(label("ChangesStatus").text(),
                 QStringLiteral("Изменено клеток: %1").arg(kWidth * kHeight));
    }

    void bringAbout(Passing passing)
    {
        MapWindow& window = m_map->window();
        switch (passing) {
        case Passing::Shadows:
            window.findChild<QAction*>(QStringLiteral("WallShadows"))->trigger();
            break;
        // The whole-field selection from holdEveryLastingState is dropped before code 1 is
        // replaced by 11.
        case Passing::Replaced:
            m_map->view().selection().clear();
            window.regions().replaceCode(1, 11);
            break;
        case Passing::EdgeCellsKept:
            // Ctrl+Home puts the cursor on the first cell, at the field's edge, and 1 is typed
            // there twice.
            m_map->view().setFocus();
            m_map->key(Qt::Key_Home, Qt::ControlModifier);
            m_map->key(Qt::Key_1);
            m_map->key(Qt::Key_1);
            break;
        case Passing::Ins1ByHand:
            // One row fewer, anchored top left; the page's own ins1() then brings the ins1()
            // message.
            window.resizeField(kWidth, kHeight - 1, level::FieldAnchor::TopLeft);
            break;
        case Passing::PictureWritten:
            // The save dialog's answer, a long file name in the pictures folder; the tip starts
            // with the native form of that folder.
            m_map->editor().answers().setFileNameRule([this](FileDialogKind) {
                return picturesFolder() + QStringLiteral("/уровень с длинным именем 2026.png");
            });
            window.pictureSaver().save();
            break;
        case Passing::ParametersWritten:
            // The note is emitted straight from the session, with the text written() builds from
            // bug settings read off a page fragment.
            emit m_map->editor().form().session().passingNote(
                &window, QString::fromStdString(level::bug_texts::written(
                             level::readBugSettings(u"maxbugs=9999; Bugs.ReCreateAll(9999);"),
                             {1000, 1000})));
            break;
        case Passing::NoChanges:
            // The base is the text's own codes, so no cell differs and NextChange has nothing to
            // go to.
            m_map->editor().form().session().setChangesBase(level::levelCodesOfText(
                m_map->editor().form().session().document().text(), kWidth, kHeight));
            window.showChanges();
            window.findChild<QAction*>(QStringLiteral("NextChange"))->trigger();
            break;
        case Passing::PasteRefused:
            // A block with a cell that is not a number, xx, so the paste is refused.
            QGuiApplication::clipboard()->setText(QStringLiteral("02,02\n02,xx,\n"));
            m_map->view().pasteAtCursor();
            break;
        case Passing::BlockTooLarge:
            // One row of 100001 cells, a block too large to paste.
            QGuiApplication::clipboard()->setText(QStringLiteral("01,").repeated(100001));
            m_map->view().pasteAtCursor();
            break;
        case Passing::MirrorRefused:
            // Rows of 3, 2 and 4 entries, the last holding 999. X, the mirror key, is refused on
            // this grid.
            m_map->setGrid({QStringLiteral("02,02,02,"), QStringLiteral("02,01,"),
                            QStringLiteral("02,02,04,999")},
                           kBefore);
            m_map->view().setFocus();
            m_map->key(Qt::Key_X);
            break;
        }
    }

    // The texts the line shows, left to right.
    QStringList shownTexts()
    {
        // findChildren does not give the labels in their order on screen, so they are sorted by x.
        QList<QLabel*> labels = m_map->window().statusLine().findChildren<QLabel*>();
        std::sort(labels.begin(), labels.end(),
                  [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
        QStringList texts;
        for (const QLabel* shown : labels) {
            // Hidden labels are left out, so the list holds only what a user sees.
            if (shown->isVisibleTo(&m_map->window())) {
                texts.append(shown->text());
            }
        }
        return texts;
    }

    // Each label shown holds its text whole, inside the line and clear of the others; the
    // cell's is the first.
    void verifyWhole()
    {
        MapWindow& window = m_map->window();
        MapStatusLine& line = window.statusLine();
        // Checked again so that each verdict is made at the least width.
        QCOMPARE(window.width(), window.minimumWidth());
        // The line's rectangle is moved into window coordinates by the offset between its place in
        // the window and its place in its parent.
        QVERIFY(window.rect().contains(
            line.geometry().translated(line.mapTo(&window, QPoint()) - line.pos())));
        QStringList faults;
        QList<QRect> taken;
        for (const QLabel* shown : line.findChildren<QLabel*>()) {
            if (!shown->isVisibleTo(&window)) {
                continue;
            }
            const QString name =
                shown->objectName() + QStringLiteral(" «") + shown->text() + QStringLiteral("»");
            // A text wider than the room inside the label's margins is shown cut.
            if (shown->fontMetrics().horizontalAdvance(shown->text()) >
                shown->contentsRect().width()) {
                faults.append(name + QStringLiteral(" is cut"));
            }
            if (!line.rect().contains(shown->geometry())) {
                faults.append(name + QStringLiteral(" is outside the line"));
            }
            // Each label is checked against every label already seen, so each pair is checked
            // once.
            for (const QRect& other : taken) {
                if (other.intersects(shown->geometry())) {
                    faults.append(name + QStringLiteral(" covers another"));
                }
            }
            taken.append(shown->geometry());
        }
        // All faults are gathered first and reported together, not just the first one.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QLabel& cell = label("CellStatus");
        QVERIFY(cell.isVisibleTo(&window));
        // The cell's label starts the line at x 0, however much else is shown.
        QCOMPARE(cell.x(), 0);
    }

    // Declared before m_map, so it is destroyed after the fixture.
    QTemporaryDir m_folder;
    std::unique_ptr<MapFixture> m_map;
};

// Gives the test a main with an application object. The moc include below is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MapStatusLineTest)
#include "map_status_line_test.moc"
