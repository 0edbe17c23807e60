// «Версии страницы» on a page of 5 MB holding the largest level (230 x 150, Windows-1251, CR LF)
// with 20 versions kept: one version's figures (read, decoded, split, compared, drawn), all 20 on
// the pool as the dialog starts them, and the dialog from its making to its first paint, which
// must not wait for them. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/versions_bench
#include "testkit/level_texts.h"
#include "window/versions/page_versions_dialog.h"
#include "window/versions/version_figures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;
constexpr int kVersions = 20;
constexpr page::FieldSizes kSizes{kWidth, kHeight};

// The page of 5 MB, version number's cells of row number set to 11.
std::string bigPage(int number)
{
    std::vector<int> codes = testkit::fieldCodes(kWidth, kHeight);
    std::fill_n(codes.begin() + number * kWidth + 1, kWidth - 2, 11);
    std::string text = "<html><script>\r\nvar poleLen=230; var poleVs=150;\r\n</script>\r\n";
    for (int i = 0; text.size() < 2'500'000; ++i) {
        text += "<p>Some text of the page, paragraph " + std::to_string(i) + ".</p>\r\n";
    }
    text += "<script>\r\n" + testkit::arrayForm(codes) + ";\r\n</script>\r\n";
    for (int i = 0; text.size() < 5'000'000; ++i) {
        text += "<p>Some more text, paragraph " + std::to_string(i) + ".</p>\r\n";
    }
    return text + "</html>\r\n";
}

} // namespace

class VersionsBench : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::vector<PageVersions::Version> m_versions;
    QString m_text; // the text area's text: the newest page

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        for (int number = 0; number < kVersions; ++number) {
            const QString path = m_folder.filePath(QStringLiteral("v%1.htm").arg(number));
            QFile file(path);
            const std::string bytes = bigPage(number + 1);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                     static_cast<qint64>(bytes.size()));
            m_versions.push_back(
                {path, QDateTime::currentDateTimeUtc(), static_cast<qint64>(bytes.size())});
        }
        m_text = QString::fromStdString(bigPage(0))
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    // Budget: 300 ms a version, off the window's thread.
    void oneVersion()
    {
        const std::optional<level::LevelInText> now = textLevel(m_text, kSizes);
        QVERIFY(now.has_value());
        VersionFigures figures;
        QBENCHMARK
        {
            figures =
                versionFigures(m_versions.front(), now, kSizes, PageVersionsDialog::kPictureBox);
        }
        QCOMPARE(figures.changedCells, std::optional<std::size_t>(2 * (kWidth - 2)));
    }

    // The text's own level, read once for all the versions.
    void textLevelOf5MB()
    {
        QBENCHMARK
        {
            QVERIFY(textLevel(m_text, kSizes).has_value());
        }
    }

    // Every version as the dialog has them worked out, to the last result.
    void twentyVersions()
    {
        QBENCHMARK
        {
            QFuture<VersionFigures> future =
                figureVersions(m_versions, m_text, kSizes, PageVersionsDialog::kPictureBox);
            future.waitForFinished();
            QCOMPARE(future.resultCount(), kVersions);
        }
    }

    // Budget: 50 ms from the command to the list on the screen, whatever the figures take:
    // the dialog made, shown and painted once, with the 20 versions or with none.
    void dialogShows_data()
    {
        QTest::addColumn<bool>("versions");
        QTest::newRow("20 versions") << true;
        QTest::newRow("none") << false;
    }
    void dialogShows()
    {
        QFETCH(bool, versions);
        QBENCHMARK
        {
            PageVersionsDialog dialog(QStringLiteral("game1.htm"),
                                      versions ? m_versions : std::vector<PageVersions::Version>{},
                                      m_text, kSizes, nullptr);
            dialog.show();
            dialog.repaint();
        }
        QThreadPool::globalInstance()->waitForDone();
    }
};

QTEST_MAIN(VersionsBench)
#include "versions_bench.moc"
