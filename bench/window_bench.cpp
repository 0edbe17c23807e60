// The editor window from a click to the text shown, offscreen: the split and the join of
// the largest level (230 x 150), the blank level at that size, and the help text appended
// to 5 MB of text. The yardstick of the first three: the text area given the text each
// command shows by Qt alone (setPlainText). Each figure is the median of several runs of one
// click.
//
// Run: QT_QPA_PLATFORM=offscreen build/bin/window_bench [-median N]
#include "app/long_text_memory.h"
#include "testkit/level_texts.h"
#include "window/dialogs/dialog_answers.h"
#include "window/form1.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 230;
constexpr int kHeight = 150;

// The largest level: walls around free space, with a little of everything inside.
std::vector<int> largestLevel()
{
    std::vector<int> codes(kWidth * kHeight, 1);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            int& code = codes[static_cast<std::size_t>(row * kWidth + column)];
            if (column == 0) {
                code = 2;
            } else if (column == kWidth - 1) {
                code = 4;
            } else if (row == 0 || row == kHeight - 1) {
                code = 6;
            } else if ((row * 7 + column * 3) % 31 == 0) {
                code = 7 + (row + column) % 40;
            }
        }
    }
    return codes;
}

QString arrayForm()
{
    return QString::fromStdString(testkit::arrayForm(largestLevel()));
}

QString gridForm()
{
    return QString::fromStdString(testkit::gridForm(largestLevel(), kWidth, "\n"));
}

QString pageText(qsizetype characters)
{
    const QString line = QStringLiteral(
        "<p class=\"story\">Кримбы ползут по полю; lorem ipsum dolor sit amet.</p>\n");
    return line.repeated(characters / line.size() + 1).left(characters);
}

} // namespace

class WindowBench : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_form = std::make_unique<TForm1>();
        m_answers.clearAsked();
        m_form->findChild<QSpinBox*>(QStringLiteral("UpDown1"))->setValue(kWidth);
        m_form->findChild<QSpinBox*>(QStringLiteral("UpDown2"))->setValue(kHeight);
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

    void splitLargestLevel() { clickAndShow(QStringLiteral("Button2"), arrayForm()); }
    void joinLargestLevel() { clickAndShow(QStringLiteral("Button3"), gridForm()); }
    void blankLargestLevel() { clickAndShow(QStringLiteral("Button1"), QString()); }
    // The yardstick of the split, the join and the blank level: the text area given the text
    // the command shows, by Qt alone, from the same text before it.
    void textAreaTakesSameText_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before");
        QTest::newRow("the split's text") << QStringLiteral("Button2") << arrayForm();
        QTest::newRow("the join's text") << QStringLiteral("Button3") << gridForm();
        QTest::newRow("the blank level's text") << QStringLiteral("Button1") << QString();
    }
    void textAreaTakesSameText()
    {
        QFETCH(QString, button);
        QFETCH(QString, before);
        auto* memo = m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        memo->setPlainText(before);
        QTest::mouseClick(m_form->findChild<QPushButton*>(button), Qt::LeftButton);
        const QString shown = memo->toPlainText();
        memo->setPlainText(before);
        memo->viewport()->repaint();
        QBENCHMARK_ONCE
        {
            memo->setPlainText(shown);
            memo->viewport()->repaint();
        }
        QCOMPARE(memo->toPlainText(), shown);
    }

    void helpAfterFiveMegabytes() { clickAndShow(QStringLiteral("Button7"), pageText(5'000'000)); }
    // Not a target, for scale: the whole text read and the level found in 20 MB.
    void splitLargestLevelInTwentyMegabytes()
    {
        clickAndShow(QStringLiteral("Button2"),
                     pageText(10'000'000) + arrayForm() + pageText(10'000'000));
    }

private:
    void clickAndShow(const QString& buttonName, const QString& text)
    {
        auto* memo = m_form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        auto* button = m_form->findChild<QPushButton*>(buttonName);
        memo->setPlainText(text);
        memo->viewport()->repaint();
        const QString before = memo->toPlainText();
        QBENCHMARK_ONCE
        {
            QTest::mouseClick(button, Qt::LeftButton);
            memo->viewport()->repaint();
        }
        QVERIFY(memo->toPlainText() != before);
    }

    // Nothing is shown: a message is a fault of the benchmark.
    DialogAnswers m_answers;
    std::unique_ptr<TForm1> m_form;
};

int main(int argc, char* argv[])
{
    keepMemoryForLongTexts(); // as the editor does
    QApplication application(argc, argv);
    WindowBench bench;
    QStringList arguments = QApplication::arguments();
    // One click per run: the median of several runs steadies the figures.
    if (!arguments.contains(QStringLiteral("-median"))) {
        arguments << QStringLiteral("-median") << QStringLiteral("7");
    }
    return QTest::qExec(&bench, arguments);
}

#include "window_bench.moc"
