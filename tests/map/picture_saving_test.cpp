// «Сохранить картинку…» in the map window: the level on the map as a PNG at the map's cell
// size, into the file the user names in the dialog: the page's folder and name offered where a
// page is open, else the folder chosen last. The status line says where it wrote.
#include "picture/cell_image.h"
#include "tests/map/map_fixture.h"
#include "window/map/picture_saver.h"
#include "window/open_save/page_actions.h"

#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>

class TestPictureSaving : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests; the temporary folder is created with the test object and must
    // exist for every test that writes into it.
    void initTestCase()
    {
        // The remembered folder goes to a settings file of the tests' own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_folder.isValid());
    }

    void init()
    {
        // Clears the remembered settings so a folder chosen in one test is not offered in the
        // next.
        QSettings(QStringLiteral("krimby-editor"), QStringLiteral("krimby-editor")).clear();
        // Only file names asked during the current test are counted by asked().
        m_map.editor().answers().clearAsked();
        m_map.editor().setSizes(60, 34);
        m_map.setGrid(smallField(), QStringLiteral("Уровень:\n"), {}, 12);
        // The dialog answers whatever m_answer holds at the moment it asks, for every kind of file
        // dialog; an empty m_answer is the cancelled dialog that cancelWritesNothing checks.
        m_map.editor().answers().setFileNameRule([this](FileDialogKind) { return m_answer; });
    }

    void theActionIsOnTheToolBar()
    {
        QAction* action = saveAction();
        QCOMPARE(action->text(), QStringLiteral("Сохранить картинку…"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
        auto* level = m_map.window().findChild<QToolBar*>(QStringLiteral("MapLevel"));
        QVERIFY(level != nullptr);
        QVERIFY(level->actions().contains(action));
    }

    void savesTheMapsCellSize_data()
    {
        QTest::addColumn<int>("cell");
        QTest::newRow("12 pixels, no digits") << 12;
        QTest::newRow("20 pixels, digits") << 20;
    }

    void savesTheMapsCellSize()
    {
        QFETCH(int, cell);
        // The grid is set again with the row's cell size, since init always sets it to 12.
        m_map.setGrid(smallField(), QStringLiteral("Уровень:\n"), {}, cell);
        m_answer = m_folder.filePath(QStringLiteral("карта %1.png").arg(cell));
        saveAction()->trigger();
        QCOMPARE(messages().size(), std::size_t{0});
        const QImage picture(m_answer, "PNG");
        // The picture has one cell size per cell of the 8 by 6 field: 96×72 pixels at 12, 160×120
        // at 20.
        QCOMPARE(picture.size(), QSize(8 * cell, 6 * cell));
        // A wall at (1, 1), free space at (2, 2), a bush at (3, 3), sampled in a corner.
        const std::pair<QPoint, int> cells[] = {{{0, 0}, 2}, {{1, 1}, 1}, {{2, 2}, 24}};
        for (const auto& [at, code] : cells) {
            // Samples one pixel inside each cell's top-left corner: at cell 20, cell (2, 2) is
            // read at (41, 41).
            QCOMPARE(QColor(picture.pixel(at * cell + QPoint(1, 1))),
                     QColor(cell_image::colourOf(level::classifyCellCode(code))));
        }
    }

    void offersTheFolderChosenLast()
    {
        QTemporaryDir other;
        QVERIFY(other.isValid());
        m_answer = other.filePath(QStringLiteral("первая.png"));
        // This first save writes into the other folder, which becomes the folder chosen last.
        saver().save();
        m_answer.clear();
        // The second dialog is cancelled; only the path it offered is checked.
        saver().save();
        QCOMPARE(asked().size(), 2);
        QCOMPARE(QFileInfo(asked()[1]).absolutePath(), QFileInfo(other.path()).absoluteFilePath());
    }

    // game1.htm's picture is offered as game1.png beside it, whatever folder was chosen last.
    void offersThePagesFolderAndName()
    {
        QTemporaryDir other;
        QVERIFY(other.isValid());
        m_answer = other.filePath(QStringLiteral("первая.png"));
        // Makes the other folder the one chosen last, so the page's folder must win over it.
        saver().save();
        QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("igra"))));
        const QString page = m_folder.filePath(QStringLiteral("igra/game1.htm"));
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gridText(smallField(), QStringLiteral("<script>\n")).toUtf8());
        file.close();
        QVERIFY(m_map.editor().form().pageActions().open(page));
        m_answer.clear();
        saver().save();
        QCOMPARE(asked().size(), 2);
        QCOMPARE(asked()[1], m_folder.filePath(QStringLiteral("igra/game1.png")));
        // Closes the page so later tests start with no page open.
        m_map.editor().form().pageActions().closePage();
    }

    void saysWhereItWrote()
    {
        QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("igra"))));
        m_answer = m_folder.filePath(QStringLiteral("igra/game1.png"));
        saver().save();
        QVERIFY(QFile::exists(m_answer));
        auto* passing = m_map.window().findChild<QLabel*>(QStringLiteral("PassingStatus"));
        // The text shows the short form igra/game1.png and the tooltip the full absolute path,
        // both with native separators.
        QCOMPARE(passing->text(), QStringLiteral("Картинка записана: ") +
                                      QDir::toNativeSeparators(QStringLiteral("igra/game1.png")));
        QCOMPARE(passing->toolTip(),
                 QStringLiteral("Картинка записана: ") +
                     QDir::toNativeSeparators(QFileInfo(m_answer).absoluteFilePath()));
    }

    void cancelWritesNothing()
    {
        m_answer.clear();
        const QStringList before = QDir(m_folder.path()).entryList(QDir::Files);
        saver().save();
        // Exactly one file name was asked; the empty answer means nothing is written and no
        // message is given.
        QCOMPARE(asked().size(), 1);
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), before);
        QCOMPARE(messages().size(), std::size_t{0});
    }

    void withoutALevelSays()
    {
        // With plain text there is no level, so the saver warns before any dialog opens.
        m_map.editor().setText(QStringLiteral("Просто текст"));
        saver().save();
        QCOMPARE(asked().size(), 0);
        QCOMPARE(messages().size(), std::size_t{1});
        QCOMPARE(messages()[0].kind, level::MessageKind::Warning);
    }

    void aFailedWriteSaysWhy()
    {
        // The named folder does not exist, so the write fails with an error message and no file
        // appears.
        m_answer = m_folder.filePath(QStringLiteral("нет такой папки/карта.png"));
        saver().save();
        QCOMPARE(messages().size(), std::size_t{1});
        QCOMPARE(messages()[0].kind, level::MessageKind::Error);
        QVERIFY(!QFile::exists(m_answer));
    }

private:
    PictureSaver& saver() { return m_map.window().pictureSaver(); }
    QAction* saveAction()
    {
        // Found by object name, so renaming SavePicture breaks this lookup and
        // theActionIsOnTheToolBar.
        return m_map.window().findChild<QAction*>(QStringLiteral("SavePicture"));
    }

    // Lives as long as the test object and holds every file the tests write.
    QTemporaryDir m_folder;
    MapFixture m_map;
    // The picture's starting paths asked about, and the messages given.
    [[nodiscard]] QStringList asked()
    {
        return m_map.editor().answers().texts(DialogAnswers::Asked::Kind::FileName);
    }
    [[nodiscard]] const std::vector<level::Message>& messages()
    {
        return m_map.editor().messages();
    }

    // Read by the file-name rule set in init; each test sets or clears it before saving.
    QString m_answer;
};

QTEST_MAIN(TestPictureSaving)
#include "picture_saving_test.moc"
