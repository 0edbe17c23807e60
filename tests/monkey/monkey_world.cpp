/*
 * Builds a randomized test world around the real editor window: a temporary folder holding two
 * generated game pages and some picture files, an editor preloaded with a 12 by 8 field, and
 * answer rules that settle every question, file prompt and modal dialog from one seeded
 * std::mt19937_64. Because every choice draws from m_random, reseeding it at the start of an
 * action makes that action's answers repeatable. A 5 ms timer answers modal dialogs from inside
 * their own event loops, while answerOpenDialogs handles windows that stay open without one.
 * m_consents counts every answer other than the Escape one.
 */
#include "tests/monkey/monkey_world.h"

#include "testkit/level_texts.h"
#include "window/dialogs/dialogs.h"
#include "window/map/map_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QTextDocument>
#include <span>
#include <string>

namespace monkey {

namespace {

// Number of pages written; pagePath maps index 0 to one file name and any other index to the
// second.
constexpr int kPages = 2;

// A page of the game holding a level of width x height, its sizes and a Russian word.
QByteArray gamePage(int width, int height, bool utf8)
{
    const std::vector<int> codes = testkit::fieldCodes(width, height);
    const QByteArray word =
        utf8 ? QStringLiteral("Кримбы").toUtf8() : QByteArray("\xCA\xF0\xE8\xEC\xE1\xFB");
    const QByteArray lineBreak = utf8 ? "\n" : "\r\n";
    // The UTF-8 variant starts with a byte order mark and uses LF breaks, while the other has no
    // mark, CRLF breaks and the word in single-byte form, so the two pages cover both encodings
    // and both break styles.
    QByteArray page = (utf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + "<html><head><title>" +
                      word + "</title></head>" + lineBreak + "<script>" + lineBreak +
                      "var poleLen=" + QByteArray::number(width) +
                      "; var poleVs = " + QByteArray::number(height) + ";" + lineBreak +
                      QByteArray::fromStdString(testkit::arrayForm(std::span<const int>(codes))) +
                      ";" + lineBreak + "</script>" + lineBreak + "<p>" + word + "</p>" +
                      lineBreak + "</html>" + lineBreak;
    return page;
}

} // namespace

// A bound of zero or less gives 0 instead of a division by zero; otherwise the result is the
// generator's output modulo bound, so bound 5 gives 0 to 4.
int randomBelow(std::mt19937_64& random, int bound)
{
    return bound <= 0 ? 0 : static_cast<int>(random() % static_cast<std::uint64_t>(bound));
}

World::World()
{
    PageActions& page = m_editor.form().pageActions();
    // The answer is a random index among the question's answers, and any index other than
    // escapeAnswer counts as a consent; a question with no answers gets index 0.
    m_editor.answers().setAnswerRule([this](const Question& question) {
        const int answer = randomBelow(m_random, static_cast<int>(question.answers.size()));
        if (answer != question.escapeAnswer) {
            ++m_consents;
        }
        return answer;
    });
    m_editor.answers().setFileNameRule([this](FileDialogKind) { return chosenFileName(); });
    // Versions and recovery files go into the temporary folder, so what a run saves lives and dies
    // with m_dir.
    page.keepVersionsIn(m_dir.filePath(QStringLiteral("versions")));
    m_editor.form().startRecovery(m_dir.filePath(QStringLiteral("recovery")));
    m_browser.install();
    writePages();

    // A modal dialog runs its own event loop: this timer answers it from inside.
    m_modalAnswerer.setInterval(5);
    QObject::connect(&m_modalAnswerer, &QTimer::timeout, [this] { answerModal(); });
    m_modalAnswerer.start();

    // The editor starts from a 12 by 8 field written as a grid with LF breaks, the same size as
    // the first page.
    const std::vector<int> codes = testkit::fieldCodes(12, 8);
    m_editor.setSizes(12, 8);
    m_editor.setText(
        QString::fromStdString(testkit::gridForm(std::span<const int>(codes), 12, "\n")));
}

World::~World()
{
    m_modalAnswerer.stop();
    UrlCatcher::uninstall();
    // Nothing may be left to ask when the window goes.
    m_editor.answers().setAnswerRule([](const Question&) { return 1; });
}

QTextDocument& World::document()
{
    return *memo().document();
}

MapWindow* World::map()
{
    // Only a visible map window counts, so once the map is closed this returns nullptr even though
    // the child still exists.
    auto* window = m_editor.form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
    return window != nullptr && window->isVisible() ? window : nullptr;
}

MapWindow& World::openMap()
{
    if (MapWindow* shown = map()) {
        return *shown;
    }
    // Button8 on the editor form opens the map; the window is then looked up again, and the run
    // aborts with qFatal if it is still missing.
    m_editor.click(QStringLiteral("Button8"));
    MapWindow* window = m_editor.form().findChild<MapWindow*>(QStringLiteral("MapWindow"));
    if (window == nullptr) {
        qFatal("The map window did not open");
    }
    return *window;
}

QString World::pagePath(int which) const
{
    // Index 0 names the Windows-1251 page, any other index the UTF-8 one.
    return m_dir.filePath(which == 0 ? QStringLiteral("page1251.htm")
                                     : QStringLiteral("page-utf8.htm"));
}

void World::writePages()
{
    for (int which = 0; which < kPages; ++which) {
        QFile file(pagePath(which));
        // A failure to open or write either page aborts the run; page 0 holds a 12 by 8 field,
        // page 1 a 10 by 8 field (12 - 1 * 2).
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(gamePage(12 - which * 2, 8, which == 1)) < 0) {
            qFatal("Cannot write the monkey's pages");
        }
    }
    // The game's pictures beside the pages: a few readable ones, a broken one and a folder
    // with a picture's name, so that the map and the picture file draw them.
    for (const int code : {1, 2, 3, 4, 30, 49}) {
        QImage picture(17, 17, QImage::Format_RGB32);
        // The hue spreads the pictures apart: code 30 gives 210, code 49 gives 343.
        picture.fill(QColor::fromHsv(code * 7 % 360, 200, 200));
        picture.save(m_dir.filePath(QStringLiteral("%1.png").arg(code)));
    }
    QFile broken(m_dir.filePath(QStringLiteral("5.gif")));
    if (broken.open(QIODevice::WriteOnly)) {
        // A GIF header followed by junk, so the file exists but cannot be decoded.
        broken.write("GIF89a broken");
    }
    QDir(m_dir.path()).mkdir(QStringLiteral("7.gif"));
}

QString World::chosenFileName()
{
    // Five equally likely outcomes: cancel, either page, one of four new names, or a path inside a
    // folder that does not exist.
    switch (randomBelow(m_random, 5)) {
    case 0:
        return {}; // the user cancels
    case 1:
        return pagePath(0);
    case 2:
        return pagePath(1);
    case 3:
        // ++m_newNames % 4 cycles through 1, 2, 3, 0, so at most four new files ever appear and
        // later picks overwrite them.
        return m_dir.filePath(QStringLiteral("new-%1.htm").arg(++m_newNames % 4));
    default:
        return m_dir.filePath(QStringLiteral("no-such-folder/page.htm"));
    }
}

void World::answerModal()
{
    // Runs every 5 ms and returns at once when no modal widget is up.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return;
    }
    // A file dialog is always cancelled: the user's files stay out of the run.
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        files->reject();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QList<QAbstractButton*> buttons = box->buttons();
        if (buttons.isEmpty()) {
            box->reject();
        } else {
            // A message box gets a click on one random button among those it has; one with no
            // buttons is rejected.
            buttons.at(randomBelow(m_random, static_cast<int>(buttons.size())))->click();
        }
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        if (randomBelow(m_random, 2) == 0) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    } else {
        // Any other kind of modal widget is closed.
        modal->close();
    }
}

void World::answerOpenDialogs()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The editor form and the shown map are left alone, and invisible widgets are skipped.
        if (!widget->isVisible() || widget == &m_editor.form() || widget == map()) {
            continue;
        }
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog != nullptr && !qobject_cast<QFileDialog*>(widget)) {
            if (randomBelow(m_random, 2) == 0) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        } else if (randomBelow(m_random, 3) == 0) {
            widget->close();
        }
    }
}

} // namespace monkey
