// «Новый уровень…» and «Копия уровня» on disk: the new page beside its source, its bytes the
// source's but for poleLen, poleVs, ins1() and the level; never a file written over, nothing
// left where it cannot be written.
#include "files/new_level_file.h"
#include "files/page_file.h"
#include "level/commands/messages.h"
#include "page/page_messages.h"
#include "testkit/level_texts.h"
#include "tests/files/file_kit.h"
#include "tests/files/permission_kit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using file_kit::contents;
using file_kit::entries;
using file_kit::write;

// The parts of a page that vary: the sizes written as poleLen and poleVs, the width ins1() is
// drawn for, and the level's text; ins1Width apart from width lets a source carry a drawing that
// does not fit its field.
struct Parts {
    int width;
    int height;
    int ins1Width;
    std::string level;
};

// The game's page in Windows-1251 (its title «Кримбы»), with the given line break.
QByteArray pageOf(const Parts& parts, const std::string& br = "\r\n")
{
    // Every line ends in br, so one argument sets all the page's breaks, as the rows compare CR LF
    // and LF pages.
    return QByteArray::fromStdString(
        "<html><head><title>\xCA\xF0\xE8\xEC\xE1\xFB</title></head>" + br + "<script>" + br +
        "var poleLen=" + std::to_string(parts.width) + ";" + br +
        "var poleVs=" + std::to_string(parts.height) + ";" + br + "var maxbugs=20;" + br +
        testkit::ins1Drawing(parts.ins1Width) + br + parts.level + ";" + br +
        "Bugs.ReCreateAll(5);" + br + "</script></html>" + br);
}

// The source's level in every row: a 60 x 34 field in array form.
const std::string kLevel = testkit::arrayForm(testkit::fieldCodes(60, 34));

QString message(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Each test function runs in a fresh temporary folder made by init() and removed by cleanup().
class NewLevelFileTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        // A row may leave the folder read-only; the owner's rights come back first so that its
        // entries can be removed with it.
        QFile::setPermissions(m_dir->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_dir.reset();
    }

    void writesTheNewPage_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("width"); // 0: a copy
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("expected");
        // The level a new page holds in place of the source's: 80 x 40 blank codes.
        const std::string blank = testkit::arrayForm(testkit::blankCodes(80, 40));
        // The new page keeps the source's break: CR LF in, CR LF out, and LF in the next row.
        QTest::newRow("new level 80 x 40, CR LF")
            << pageOf({60, 34, 60, kLevel}) << 80 << 40 << pageOf({80, 40, 80, blank});
        QTest::newRow("new level 80 x 40, LF")
            << pageOf({60, 34, 60, kLevel}, "\n") << 80 << 40 << pageOf({80, 40, 80, blank}, "\n");
        // A copy: width 0 asks for no sizes, so the 60 x 34 level stays, while the ins1() drawn
        // for 113 comes back drawn for the width 60.
        QTest::newRow("copy, ins1() of another width")
            << pageOf({60, 34, 113, kLevel}) << 0 << 0 << pageOf({60, 34, 60, kLevel});
    }

    // The page written is the source but for its sizes, ins1() and level, and the editor opens
    // it in the source's own encoding and line breaks.
    void writesTheNewPage()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QByteArray, expected);
        write(path(QStringLiteral("game1.htm")), source);
        // No sizes make a copy of the source's level; sizes make a blank level of them.
        const auto blank =
            width > 0 ? std::optional(page::FieldSizes{width, height}) : std::nullopt;
        const auto written = writeNewLevelFile(path(QStringLiteral("game1.htm")),
                                               QStringLiteral("game13.htm"), blank);
        // A failure ends the row with its own message instead of the throw std::get would give
        // below.
        if (const auto* failed = std::get_if<page::Failure>(&written)) {
            QFAIL(failed->message.c_str());
        }
        const auto& file = std::get<NewLevelFile>(written);
        QCOMPARE(file.path, path(QStringLiteral("game13.htm")));
        // Both a new level and a copy report ins1() in image-row form.
        QCOMPARE(file.ins1, level::Ins1Form::ImageRow);
        QCOMPARE(contents(file.path), expected);
        QCOMPARE(contents(path(QStringLiteral("game1.htm"))), source);

        // Both pages opened by the editor's own reader: equal formats show that the encoding and
        // breaks were kept.
        auto opened = PageFile::open(file.path);
        QVERIFY(std::holds_alternative<PageFile::Opened>(opened));
        auto original = PageFile::open(path(QStringLiteral("game1.htm")));
        QCOMPARE(std::get<PageFile::Opened>(opened).file.format(),
                 std::get<PageFile::Opened>(original).file.format());
    }

    void writesNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        // What writesNothing() prepares before the call; empty for nothing.
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("expected"); // {folder}: the test's folder
        // {folder} stands for the temporary folder, filled in by writesNothing() before comparing.
        const std::string shownTarget = "{folder}/game13.htm";
        QTest::newRow("a file of that name")
            << QStringLiteral("game13.htm") << QStringLiteral("file")
            << message(page::messages::fileExists(shownTarget));
        // A link whose target is missing still counts as a file of that name, and nothing is
        // written through it.
        QTest::newRow("a link of that name to nowhere")
            << QStringLiteral("game13.htm") << QStringLiteral("link")
            << message(page::messages::fileExists(shownTarget));
        // The reason the system gives for the refused write ends the message.
        QTest::newRow("a folder that cannot be written")
            << QStringLiteral("game13.htm") << QStringLiteral("read-only folder")
            << message(page::messages::newPageNotWritten(shownTarget, "Permission denied"));
        // Names with a folder, of another extension or none are refused as no file name, shown as
        // given.
        QTest::newRow("a name with a folder")
            << QStringLiteral("../game13.htm") << QString()
            << message(page::messages::notAFileName("../game13.htm"));
        QTest::newRow("a name of no page") << QStringLiteral("game13.txt") << QString()
                                           << message(page::messages::notAFileName("game13.txt"));
        QTest::newRow("no name") << QString() << QString()
                                 << message(page::messages::notAFileName(""));
        QTest::newRow("a source without a level")
            << QStringLiteral("game13.htm") << QStringLiteral("no level")
            << message(level::messages::noLevelToCopy().message().text);
        const std::string shownSource = "{folder}/game1.htm";
        QTest::newRow("a source gone")
            << QStringLiteral("game13.htm") << QStringLiteral("no source")
            << message(page::messages::fileNotFound(shownSource));
    }

    // Refused with its message, and the folder holds what it held.
    void writesNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, setUp);
        QFETCH(QString, expected);
        const QString source = path(QStringLiteral("game1.htm"));
        // Every row starts from a sound source; the "no level" row writes over it.
        write(source, pageOf({60, 34, 60, kLevel}));
        const QString target = path(QStringLiteral("game13.htm"));
        if (setUp == QStringLiteral("file")) {
            // Someone else's bytes at the target, which must stay as they are.
            write(target, "someone's page");
        } else if (setUp == QStringLiteral("link")) {
            QVERIFY(QFile::link(path(QStringLiteral("elsewhere.htm")), target));
        } else if (setUp == QStringLiteral("no level")) {
            write(source, "<html>poleLen=60; poleVs=34;</html>");
        } else if (setUp == QStringLiteral("no source")) {
            QVERIFY(QFile::remove(source));
        }
        // Snapshots taken after the row's set-up, so the comparisons see only what the call did; a
        // missing target reads as "<missing>".
        const QStringList before = entries(m_dir->path());
        const QByteArray targetBefore = contents(target);
        if (setUp == QStringLiteral("read-only folder")) {
            // Read and search stay, so the listing and reads after the call still work; only
            // writing is taken away.
            QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        const PermissionsChecked checked;
        // Only the read-only row depends on permissions; as root it is skipped when the
        // capabilities stay.
        if (setUp == QStringLiteral("read-only folder") && !checked.holds()) {
            QSKIP("root writes into every folder, and its capabilities could not be dropped");
        }
        // Every row asks for a new 80 x 40 level, so the refusal comes from the name, the target
        // or the source.
        const auto written = writeNewLevelFile(source, fileName, page::FieldSizes{80, 40});
        QVERIFY(std::holds_alternative<page::Failure>(written));
        QCOMPARE(message(std::get<page::Failure>(written).message),
                 expected.replace(QStringLiteral("{folder}"), m_dir->path()));
        // An unchanged listing: no new page and no leftover of a partial one.
        QCOMPARE(entries(m_dir->path()), before);
        QCOMPARE(contents(target), targetBefore);
        // The dangling link's target was not made by writing through it.
        QVERIFY(!QFile::exists(path(QStringLiteral("elsewhere.htm"))));
        QVERIFY(
            !QFile::exists(QDir(m_dir->path()).absoluteFilePath(QStringLiteral("../game13.htm"))));
    }

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(NewLevelFileTest)
#include "new_level_file_test.moc"
