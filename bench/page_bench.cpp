// The game's page opened and saved through the editor window, offscreen: a 5 MB page in
// Windows-1251 with CR LF, from the click to the text shown, and from Ctrl+S to the file
// written (the first save, which also keeps NAME.bak; and with the page's version kept). For
// scale, the core's own share: the page decoded and encoded. A keystroke in the page's grid,
// and the caption's «*» looked at again. Where an open and a save spend their time: each
// stage alone, as the window runs it. Yardsticks for the machine: a plain copy of the page's
// bytes, and the text area given the same text by Qt alone. Each figure is the median of
// several runs. And from Ctrl+S to the saved page in a tab that asks for it as the game's tab
// does, with F5 having opened it: the mean, median and worst of ten saves.
//
// Run: QT_QPA_PLATFORM=offscreen build/bin/page_bench [-median N]
#include "app/long_text_memory.h"
#include "bench/polling_tab.h"
#include "files/atomic_write.h"
#include "files/page_file.h"
#include "files/text_bridge.h"
#include "level/changes/level_codes.h"
#include "level/page_level/level_arrays.h"
#include "level/page_level/save_guard.h"
#include "level/page_level/save_join.h"
#include "page/page_codec.h"
#include "window/dialogs/dialog_answers.h"
#include "window/document/memo_text.h"
#include "window/form1.h"
#include "window/session/session.h"
#include "window/session/session_commands.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUrl>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kPageBytes = 5'000'000;

// A page of the game, as UTF-8 with LF breaks: story lines around the sizes and the level,
// 5 MB once written in Windows-1251.
std::string pageText()
{
    const std::string line =
        "<p class=\"story\">Кримбы ползут по полю; lorem ipsum dolor sit amet.</p>\n";
    std::string level = "var poleLen=230; var poleVs=150;\nurr=array (2,";
    for (int cell = 1; cell < 230 * 150 - 1; ++cell) {
        level += std::to_string(cell % 47) + ",";
    }
    level += "4,999);\n";
    std::string text;
    text.reserve(kPageBytes * 2);
    // A story line written in Windows-1251: 18 letters of two UTF-8 bytes take one, and the
    // line break two.
    const std::size_t lines = (kPageBytes - level.size()) / (line.size() - 18 + 1);
    for (std::size_t i = 0; i < lines; ++i) {
        if (i == lines / 2) {
            text += level;
        }
        text += line;
    }
    return text;
}

const page::PageFormat kGameFormat{page::Encoding::Windows1251, false, page::LineBreak::CrLf};

QByteArray pageBytes()
{
    const std::string bytes = std::get<std::string>(page::writePage(pageText(), kGameFormat));
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

// Catches the URLs handed to the browser: the served page's and a copy's in a file.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

    void install()
    {
        for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("file")}) {
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }
    static void uninstall()
    {
        for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("file")}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

class PageBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_bytes = pageBytes();
        qInfo("page: %lld bytes", static_cast<long long>(m_bytes.size()));
    }
    void init()
    {
        QFile file(m_dir.filePath(QStringLiteral("game1.htm")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(m_bytes) == m_bytes.size());
        file.close();
        QFile::remove(file.fileName() + QStringLiteral(".bak"));
        m_path = file.fileName();
        m_form = std::make_unique<TForm1>();
        m_answers.clearAsked();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup()
    {
        m_form.reset();
        for (const level::Message& message : m_answers.messages()) {
            qFatal("unexpected message: %s", message.text.c_str());
        }
    }

    void openFiveMegabytePage()
    {
        QBENCHMARK_ONCE
        {
            m_form->pageActions().open(m_path);
            memo().viewport()->repaint();
            QCoreApplication::processEvents();
        }
        QCOMPARE(m_form->pageActions().path(), m_path);
    }

    // Beside the open, in the same state of the process.
    void yardstickTextAreaTakesSameText()
    {
        const std::string utf8 = pageText();
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        QBENCHMARK_ONCE
        {
            memo().setPlainText(text);
            memo().viewport()->repaint();
        }
        QVERIFY(!memo().document()->isEmpty());
    }

    void saveFiveMegabytePage()
    {
        QVERIFY(m_form->pageActions().open(m_path));
        QTextCursor(memo().document()).insertText(QStringLiteral("<!-- edited -->"));
        QBENCHMARK_ONCE
        {
            m_form->session().commands().action(SessionCommand::Save).trigger();
        }
        QVERIFY(QFile(m_path).size() == m_bytes.size() + 15);
    }

    // The same, keeping the page as it was in the versions folder first.
    void saveFiveMegabytePageKeepingItsVersion()
    {
        QVERIFY(m_form->pageActions().open(m_path));
        m_form->pageActions().keepVersionsIn(m_dir.filePath(QStringLiteral("versions")));
        QTextCursor(memo().document()).insertText(QStringLiteral("<!-- edited -->"));
        QBENCHMARK_ONCE
        {
            m_form->session().commands().action(SessionCommand::Save).trigger();
        }
        QVERIFY(QFile(m_path).size() == m_bytes.size() + 15);
        QVERIFY(QDir(m_dir.filePath(QStringLiteral("versions"))).removeRecursively());
    }

    // The level split into a grid: the save joins it on the way to the disk.
    void saveFiveMegabytePageWithGrid()
    {
        QVERIFY(m_form->pageActions().open(m_path));
        QVERIFY(QMetaObject::invokeMethod(m_form.get(), "Button2Click"));
        QTextCursor(memo().document()).insertText(QStringLiteral("<!-- edited -->"));
        QBENCHMARK_ONCE
        {
            m_form->session().commands().action(SessionCommand::Save).trigger();
        }
        QVERIFY(QFile(m_path).size() > m_bytes.size());
    }

    // F5 until the browser is handed the served page's URL, the level in grid form: the
    // server started, the level joined and given to it.
    void playFiveMegabytePageWithGrid()
    {
        QVERIFY(m_form->pageActions().open(m_path));
        QVERIFY(QMetaObject::invokeMethod(m_form.get(), "Button2Click"));
        UrlCatcher browser;
        browser.install();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QBENCHMARK_ONCE
        {
            QTest::keyClick(m_form.get(), Qt::Key_F5);
        }
        UrlCatcher::uninstall();
        QCOMPARE(browser.urls.size(), 1);
    }

    // From Ctrl+S to the saved page in a client that asks as the game's tab does (every
    // 500 ms, the page fetched once the version changed), over ten saves made at moments that
    // fall anywhere between two questions, the level in grid form: the save, the level joined
    // for the server, and the wait for the tab's next question.
    void saveToPollingTab()
    {
        QVERIFY(m_form->pageActions().open(m_path));
        QVERIFY(QMetaObject::invokeMethod(m_form.get(), "Button2Click"));
        UrlCatcher browser;
        browser.install();
        m_form->session().commands().action(SessionCommand::Play).trigger();
        UrlCatcher::uninstall();
        QCOMPARE(browser.urls.size(), 1);
        const QUrl page = browser.urls.front();
        QByteArray marker;
        QElapsedTimer sinceSave;
        std::vector<qint64> delays;
        PollingTab tab(page, [&](const QByteArray& served) {
            if (served.startsWith(marker)) {
                delays.push_back(sinceSave.elapsed());
            }
        });
        tab.start();
        constexpr int kSaves = 10;
        std::vector<qint64> saves;
        QBENCHMARK_ONCE
        {
            for (int save = 0; save < kSaves; ++save) {
                QTest::qWait(700 + 37 * save); // a moment that wanders across the interval
                marker = "<!-- save " + QByteArray::number(save) + " -->";
                QTextCursor(memo().document()).insertText(QString::fromLatin1(marker));
                sinceSave.start();
                m_form->session().commands().action(SessionCommand::Save).trigger();
                saves.push_back(sinceSave.elapsed());
                QVERIFY(QTest::qWaitFor([&] { return delays.size() == std::size_t(save) + 1; },
                                        10'000));
            }
        }
        std::sort(delays.begin(), delays.end());
        std::sort(saves.begin(), saves.end());
        qint64 sum = 0;
        for (const qint64 delay : delays) {
            sum += delay;
        }
        qInfo("Ctrl+S to the saved page in the tab: mean %lld ms, median %lld ms, worst %lld ms "
              "(the save itself: median %lld ms)",
              sum / kSaves, delays[kSaves / 2], delays.back(), saves[kSaves / 2]);
    }

    // A keystroke over a cell of the grid in a 5 MB page, until the window has shown it: the
    // caption's «*» compares what a save would write (the grid joined) with the page as read.
    void keystrokeInFiveMegabytePageWithGrid()
    {
        QVERIFY(m_form->pageActions().open(m_path));
        QVERIFY(QMetaObject::invokeMethod(m_form.get(), "Button2Click"));
        QCoreApplication::processEvents();
        const int cell = gridCell();
        bool changed = false;
        QBENCHMARK
        {
            changed = !changed;
            retype(cell, changed ? QStringLiteral("07") : QStringLiteral("01"));
            QCoreApplication::processEvents();
        }
        QCOMPARE(m_form->pageActions().isModified(), changed);
    }

    // The comparison alone, with a cell of the grid changed: the join runs.
    void changeMarkOfFiveMegabytePageWithGrid()
    {
        QVERIFY(m_form->pageActions().open(m_path));
        QVERIFY(QMetaObject::invokeMethod(m_form.get(), "Button2Click"));
        retype(gridCell(), QStringLiteral("07"));
        bool modified = false;
        QBENCHMARK
        {
            modified = m_form->pageActions().isModified();
        }
        QVERIFY(modified);
    }

    // The same where the text is the page as opened: no join.
    void changeMarkOfFiveMegabytePageAsOpened()
    {
        QVERIFY(m_form->pageActions().open(m_path));
        bool modified = true;
        QBENCHMARK
        {
            modified = m_form->pageActions().isModified();
        }
        QVERIFY(!modified);
    }

    // The stages of an open, in turn.
    void stagesOfOpening_data()
    {
        QTest::addColumn<int>("stage");
        QTest::newRow("1 file read and decoded") << 1;
        QTest::newRow("2 text into the text area") << 2;
        QTest::newRow("3 level's array sought") << 3;
        QTest::newRow("4 base of the changes") << 4;
    }
    void stagesOfOpening()
    {
        QFETCH(int, stage);
        const page::OpenedPage page = std::get<PageFile::Opened>(PageFile::open(m_path)).page;
        const QString raw = memo::asDocumentText(page.text);
        QBENCHMARK_ONCE
        {
            switch (stage) {
            case 1:
                QVERIFY(std::holds_alternative<PageFile::Opened>(PageFile::open(m_path)));
                break;
            case 2:
                (void)memo::replaceWholeText(memo(), page.text);
                memo().viewport()->repaint();
                break;
            case 3:
                QVERIFY(level::levelArrayStart(page.text) != level::kNoArray);
                break;
            default:
                QVERIFY(level::levelCodesOfText(textView(raw), 230, 150));
                break;
            }
        }
    }

    // The stages of a save of the page as opened but for a line, in turn.
    void stagesOfSaving_data()
    {
        QTest::addColumn<int>("stage");
        QTest::newRow("1 text read from the text area") << 1;
        QTest::newRow("2 grid sought to join") << 2;
        QTest::newRow("3 size and guard") << 3;
        QTest::newRow("4 encoded") << 4;
        QTest::newRow("5 written and synced") << 5;
        QTest::newRow("6 level's array sought") << 6;
        QTest::newRow("7 base of the changes") << 7;
        QTest::newRow("8 page read back before") << 8;
    }
    void stagesOfSaving()
    {
        QFETCH(int, stage);
        QVERIFY(m_form->pageActions().open(m_path));
        QTextCursor(memo().document()).insertText(QStringLiteral("<!-- edited -->"));
        const QString raw = memo().document()->toRawText();
        const std::string bytes =
            std::get<std::string>(page::writeParagraphs(textView(raw), kGameFormat));
        const QString copy = m_dir.filePath(QStringLiteral("copy.htm"));
        QBENCHMARK_ONCE
        {
            switch (stage) {
            case 1:
                QCOMPARE(memo().document()->toRawText().size(), raw.size());
                break;
            case 2:
                QVERIFY(level::joinForSave(textView(raw), 230, 150).result ==
                        level::SaveJoin::Result::NoGrid);
                break;
            case 3:
                QVERIFY(!level::saveQuestion(
                    {.text = textView(raw), .bytes = page::encodedSize(textView(raw), kGameFormat)},
                    level::PageOnDisk{.bytes = bytes.size(), .hasLevel = true}));
                break;
            case 4:
                QVERIFY(std::holds_alternative<std::string>(
                    page::writeParagraphs(textView(raw), kGameFormat)));
                break;
            case 5:
                QVERIFY(!writeAtomically(
                    copy,
                    QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))));
                break;
            case 6:
                QVERIFY(level::levelArrayStart(textView(raw)) != level::kNoArray);
                break;
            case 7:
                QVERIFY(level::levelCodesOfText(textView(raw), 230, 150));
                break;
            default:
                QVERIFY(PageFile(m_path, kGameFormat).stateOnDisk());
                break;
            }
        }
    }

    void decodeFiveMegabytePage()
    {
        page::OpenedPage opened;
        QBENCHMARK_ONCE
        {
            opened = std::get<page::OpenedPage>(page::readPage(
                std::string_view(m_bytes.constData(), static_cast<std::size_t>(m_bytes.size()))));
        }
        QCOMPARE(opened.format, kGameFormat);
    }

    void encodeFiveMegabytePage()
    {
        const std::string text = pageText();
        std::string bytes;
        QBENCHMARK_ONCE
        {
            bytes = std::get<std::string>(page::writePage(text, kGameFormat));
        }
        QCOMPARE(static_cast<qsizetype>(bytes.size()), m_bytes.size());
    }

    void yardstickCopyPageBytes()
    {
        QByteArray copy;
        QBENCHMARK_ONCE
        {
            copy = QByteArray(m_bytes.constData(), m_bytes.size());
        }
        QCOMPARE(copy.size(), m_bytes.size());
    }

private:
    QPlainTextEdit& memo() { return *m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")); }

    // The second cell of the grid's first row ("02,01,02,...").
    int gridCell()
    {
        const QTextCursor found = memo().document()->find(QStringLiteral("02,01,02,"));
        return found.isNull() ? 0 : found.selectionStart() + 3;
    }

    void retype(int cell, const QString& digits)
    {
        QTextCursor cursor(memo().document());
        cursor.setPosition(cell);
        cursor.setPosition(cell + 2, QTextCursor::KeepAnchor);
        cursor.insertText(digits);
    }

    QTemporaryDir m_dir;
    QByteArray m_bytes;
    QString m_path;
    // Nothing is shown: a message is a fault of the benchmark.
    DialogAnswers m_answers;
    std::unique_ptr<TForm1> m_form;
};

int main(int argc, char* argv[])
{
    keepMemoryForLongTexts(); // as the editor does
    QApplication application(argc, argv);
    PageBench bench;
    QStringList arguments = QApplication::arguments();
    if (!arguments.contains(QStringLiteral("-median"))) {
        arguments << QStringLiteral("-median") << QStringLiteral("7");
    }
    return QTest::qExec(&bench, arguments);
}

#include "page_bench.moc"
