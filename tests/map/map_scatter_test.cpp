// «Рассыпать…» from the map: exact counts laid on the free cells of a blank level as one undo
// step, the same cells as `krimby-editor --scatter` with the same seed, the preview that is
// exactly what gets laid, and the dialog's refusals of what it cannot lay.
#include "level/changes/level_codes.h"
#include "level/field/scatter.h"
#include "level/field/scatter_messages.h"
#include "tests/map/map_fixture.h"
#include "window/document/grid_document.h"
#include "window/map/scatter_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace {

constexpr std::uint64_t kSeed = 2026;

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// How many cells hold each code.
std::map<int, int> countsOf(const level::LevelCodes& codes)
{
    std::map<int, int> counts;
    for (const int code : codes.cells) {
        ++counts[code];
    }
    return counts;
}

enum class Input { CountOverSelection, TenToTheNinth, CountZero, NotANumber, NoRows, SeedOver64 };

} // namespace

Q_DECLARE_METATYPE(Input)

class MapScatterTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MapFixture> m_map;
    QTemporaryDir m_folder;

    GridDocument& document() { return GridDocument::of(m_map->editor().memo().document()); }
    level::LevelCodes codes() { return level::levelCodes(document().grid(), document().text()); }

    // A blank 80 x 40 level, made and split as a user would, the map focused.
    void blankLevel()
    {
        m_map = MapFixture::onBlankLevel(80, 40);
        QCOMPARE(document().grid().width(), 80U);
        QCOMPARE(document().grid().height(), 40U);
    }

    // «Рассыпать…» by its key.
    ScatterDialog& openDialog()
    {
        m_map->key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = m_map->window().findChild<ScatterDialog*>();
        if (dialog == nullptr || !dialog->isVisible()) {
            qFatal("«Рассыпать…» opened no dialog");
        }
        return *dialog;
    }
    QTableWidget& rows(ScatterDialog& dialog)
    {
        return *dialog.findChild<QTableWidget*>(QStringLiteral("ScatterRows"));
    }
    QSpinBox& countBox(ScatterDialog& dialog, int row)
    {
        return *static_cast<QSpinBox*>(rows(dialog).cellWidget(row, 1));
    }
    void setSeed(ScatterDialog& dialog, const QString& seed)
    {
        dialog.findChild<QLineEdit*>(QStringLiteral("ScatterSeed"))->setText(seed);
    }
    void press(ScatterDialog& dialog, const QString& button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    QString verdictOf(ScatterDialog& dialog)
    {
        return dialog.findChild<QLabel*>(QStringLiteral("ScatterVerdict"))->text();
    }
    // 5 burrows and 8 dead bugs (the rows it opens with), then 2 big stones added.
    void askForBurrowsBugsAndStones(ScatterDialog& dialog)
    {
        QCOMPARE(dialog.requests(),
                 std::vector<level::ScatterRequest>(level::kDefaultScatter.begin(),
                                                    level::kDefaultScatter.end()));
        press(dialog, QStringLiteral("ScatterAdd"));
        auto* code = static_cast<QComboBox*>(rows(dialog).cellWidget(2, 0));
        code->setCurrentIndex(code->findData(7));
        countBox(dialog, 2).setValue(2);
        setSeed(dialog, QString::number(kSeed));
    }
    // The layout the core gives for the dialog's rows and seed on the text as it stands.
    level::ScatterLayout coreLayout(ScatterDialog& dialog,
                                    const std::optional<level::CellArea>& area = std::nullopt)
    {
        return level::scatter(document().grid(), document().text(), area, dialog.requests(),
                              *dialog.seed());
    }

    // The text krimby-editor --scatter LIST --seed SEED writes into a file holding text.
    QString scatteredByProgram(const QString& text, const QString& list, std::uint64_t seed)
    {
        const QString path = m_folder.filePath(QStringLiteral("level.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return {};
        }
        file.write(text.toUtf8());
        file.close();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KRIMBY_EDITOR_PATH),
                      {QStringLiteral("--scatter"), list, QStringLiteral("--seed"),
                       QString::number(seed), path});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            return {};
        }
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void cleanup() { m_map.reset(); }

    void exactCountsOnFreeCellsAsOneUndoStep()
    {
        QVERIFY(m_folder.isValid());
        blankLevel();
        const QString before = m_map->editor().text();
        const level::LevelCodes blank = codes();
        ScatterDialog& dialog = openDialog();
        askForBurrowsBugsAndStones(dialog);
        const level::ScatterLayout expected = coreLayout(dialog);
        QCOMPARE(m_map->view().previewCodes(), expected.cells);

        press(dialog, QStringLiteral("ScatterButton"));
        QVERIFY(!dialog.isVisible());
        QVERIFY(m_map->view().previewCodes().empty());
        const level::LevelCodes laid = codes();
        // Exactly the cells previewed changed, every one of them free space before.
        std::vector<level::PlacedCode> changed;
        for (std::size_t index = 0; index < laid.cells.size(); ++index) {
            if (laid.cells[index] != blank.cells[index]) {
                QCOMPARE(blank.cells[index], 1);
                changed.push_back({{index / laid.width, index % laid.width}, laid.cells[index]});
            }
        }
        QCOMPARE(changed, expected.cells);
        std::map<int, int> placed = countsOf(laid);
        for (const auto& [code, count] : countsOf(blank)) {
            placed[code] -= count;
        }
        const std::map<int, int> asked = {{1, -21}, {7, 2},  {8, 2}, {9, 2},
                                          {10, 2},  {30, 5}, {45, 8}};
        std::erase_if(placed, [](const auto& entry) { return entry.second == 0; });
        QCOMPARE(placed, asked);
        auto* passing = m_map->window().findChild<QLabel*>(QStringLiteral("PassingStatus"));
        QCOMPARE(passing->text(), QStringLiteral("Рассыпано: 15 из 15, зерно 2026"));
        QCOMPARE(passing->toolTip(),
                 QStringLiteral("Зерно 2026.\nКод 30: поставлено 5 из 5.\nКод 45: поставлено 8 "
                                "из 8.\nКод 7: поставлено 2 из 2."));

        // The command line lays the same cells for the same seed.
        const QString after = m_map->editor().text();
        QCOMPARE(scatteredByProgram(before, QStringLiteral("30x5,45x8,7x2"), kSeed), after);

        m_map->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_map->editor().text(), before);

        // The same seed lays the same layout again; the dialog kept its rows.
        ScatterDialog& again = openDialog();
        QVERIFY(again.seed() != kSeed); // a new one after each scatter
        setSeed(again, QString::number(kSeed));
        press(again, QStringLiteral("ScatterButton"));
        QCOMPARE(m_map->editor().text(), after);
    }

    void previewFollowsRowsSeedTextAndSelection()
    {
        blankLevel();
        ScatterDialog& dialog = openDialog();
        const auto previewIsLayout = [&](const std::optional<level::CellArea>& area) {
            return m_map->view().previewCodes() == coreLayout(dialog, area).cells;
        };
        QVERIFY(previewIsLayout(std::nullopt));
        countBox(dialog, 0).setValue(6);
        QVERIFY(previewIsLayout(std::nullopt));
        QCOMPARE(
            std::ranges::count_if(m_map->view().previewCodes(),
                                  [](const level::PlacedCode& cell) { return cell.code == 30; }),
            6);
        press(dialog, QStringLiteral("ScatterAnother"));
        QVERIFY(previewIsLayout(std::nullopt));
        // A cell painted on the map, with the dialog open.
        m_map->click(10, 10);
        QVERIFY(previewIsLayout(std::nullopt));
        // A selection: only its cells, and the dialog says where.
        const level::CellArea area{{5, 5}, {14, 24}};
        m_map->view().selection().select(area);
        QVERIFY(previewIsLayout(area));
        for (const level::PlacedCode& cell : m_map->view().previewCodes()) {
            QVERIFY(area.contains(cell.position));
        }
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("ScatterWhere"))->text(),
                 QStringLiteral("По выделению: 20 × 10 клеток"));
        press(dialog, QStringLiteral("ScatterClose"));
        QVERIFY(m_map->view().previewCodes().empty());
        // Open again, it goes with the map.
        openDialog();
        m_map->window().close();
        QVERIFY(!dialog.isVisible());
        QVERIFY(m_map->view().previewCodes().empty());
    }

    void refusesWhatItCannotLay_data()
    {
        namespace text = level::scatter_messages;
        QTest::addColumn<Input>("input");
        QTest::addColumn<int>("count"); // of the first row, where it has one
        QTest::addColumn<QString>("verdict");
        QTest::newRow("more than the selection's cells")
            << Input::CountOverSelection << 5 << qs(text::countAboveCells(30, 5, 4, true));
        // The box takes digits up to its largest number: 10000, more than the field's cells.
        QTest::newRow("10^9 typed")
            << Input::TenToTheNinth << 10000 << qs(text::countAboveCells(30, 10000, 3200, false));
        QTest::newRow("0 typed") << Input::CountZero << 5 << QString();
        QTest::newRow("not a number, nor a sign") << Input::NotANumber << 5 << QString();
        QTest::newRow("no rows") << Input::NoRows << -1 << qs(text::noRequests());
        QTest::newRow("a seed over 64 bits")
            << Input::SeedOver64 << 5 << qs(text::seedNotANumber());
    }
    void refusesWhatItCannotLay()
    {
        QFETCH(Input, input);
        QFETCH(int, count);
        QFETCH(QString, verdict);
        blankLevel();
        ScatterDialog& dialog = openDialog();
        // Clicked into, then typed to whatever has the focus, as a user types.
        const auto type = [&](const QString& keys) {
            QSpinBox& box = countBox(dialog, 0);
            QApplication::setActiveWindow(&dialog);
            QTest::mouseClick(box.findChild<QLineEdit*>(), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), keys);
            // Leaves the box: what it holds is taken.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        switch (input) {
        case Input::CountOverSelection:
            m_map->view().selection().select(level::CellArea{{1, 1}, {2, 2}});
            break;
        case Input::TenToTheNinth:
            type(QStringLiteral("1000000000"));
            break;
        case Input::CountZero:
            type(QStringLiteral("0"));
            break;
        case Input::NotANumber:
            type(QStringLiteral("-x"));
            break;
        case Input::NoRows:
            press(dialog, QStringLiteral("ScatterRemove"));
            press(dialog, QStringLiteral("ScatterRemove"));
            break;
        case Input::SeedOver64:
            setSeed(dialog, QStringLiteral("18446744073709551616"));
            break;
        }
        if (count >= 0) {
            QCOMPARE(countBox(dialog, 0).value(), count);
        }
        const bool refused = !verdict.isEmpty();
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("ScatterButton"))->isEnabled(),
                 !refused);
        QCOMPARE(m_map->view().previewCodes().empty(), refused);
        if (refused) {
            QCOMPARE(verdictOf(dialog), verdict);
        } else {
            QVERIFY(verdictOf(dialog).startsWith(
                QStringLiteral("Раскладка на карте:\nКод 30: поставлено 5 из 5.")));
        }
        // Nothing is written while refused; otherwise «Рассыпать» lays it.
        const QString before = m_map->editor().text();
        press(dialog, QStringLiteral("ScatterButton"));
        QCOMPARE(m_map->editor().text() == before, refused);
    }
};

QTEST_MAIN(MapScatterTest)
#include "map_scatter_test.moc"
