#include "tests/monkey/monkey_checks.h"

#include "level/check/level_check.h"
#include "level/grid/array_level.h"
#include "level/grid/located_grid.h"
#include "level/page_level/level_arrays.h"
#include "level/page_level/save_join.h"
#include "page/page_codec.h"
#include "page/page_sizes.h"
#include "tests/monkey/monkey_world.h"
#include "tests/window/served_page.h"
#include "window/document/grid_document.h"
#include "window/field_settings.h"
#include "window/map/check_panel.h"
#include "window/map/map_window.h"
#include "window/play/game_in_browser.h"
#include "window/session/session.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTextDocument>
#include <string>
#include <string_view>
#include <variant>

namespace monkey {

namespace {

// The document's characters as they are, each paragraph ended by "\n".
QString rawText(QTextDocument& document)
{
    return document.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

std::u16string_view viewOf(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The page the editor's server gives the game's tab now, its script holding the version;
// empty while it serves none.
QByteArray servedPage(World& world)
{
    const QUrl url = world.editor().form().session().game().url();
    return url.isEmpty() ? QByteArray() : served_page::fetch(url).body;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where the two texts first differ, for the report.
QString firstDifference(const QString& expected, const QString& actual)
{
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected.at(at) == actual.at(at)) {
        ++at;
    }
    return QStringLiteral("lengths %1 and %2, first difference at %3: expected «%4», got «%5»")
        .arg(expected.size())
        .arg(actual.size())
        .arg(at)
        .arg(expected.mid(at, 30), actual.mid(at, 30));
}

// A page holds its level where the game would find one, as the save's guard sees it: a page
// of the user's own text that merely mentions "urr=array (" holds none.
bool holdsLevel(const QByteArray& bytes)
{
    return level::levelArrayStart(std::string_view(
               bytes.constData(), static_cast<std::size_t>(bytes.size()))) != level::kNoArray;
}

// The checks a page file the editor wrote must pass. Written over the open page that held
// its level, without the user's yes to a warning, it holds its level and its sizes; it
// always has the page's encoding and line breaks.
std::optional<QString> pageFileRight(const QByteArray& bytes, const page::PageFormat& format,
                                     const QString& text, bool overPageWithLevel)
{
    if (!overPageWithLevel) {
        // A text saved as a new page, or what the user chose to write as it stands.
    } else if (!holdsLevel(bytes)) {
        return QStringLiteral("a page was written without its level");
    } else if ((text.contains(QStringLiteral("poleLen")) && !bytes.contains("poleLen")) ||
               (text.contains(QStringLiteral("poleVs")) && !bytes.contains("poleVs"))) {
        return QStringLiteral("a page was written without the poleLen or poleVs of its text");
    }
    if (format.encoding == page::Encoding::Utf8) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(bytes);
        if (decoder.hasError()) {
            return QStringLiteral("a UTF-8 page was written with bytes that are not UTF-8");
        }
        if (bytes.startsWith("\xEF\xBB\xBF") != format.byteOrderMark) {
            return QStringLiteral("a UTF-8 page lost or gained its byte order mark");
        }
    } else if (bytes.contains("\xD0\x9A\xD1\x80")) { // "Кр" in UTF-8
        return QStringLiteral("a Windows-1251 page was written in UTF-8");
    }
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        const bool afterCr = at > 0 && bytes.at(at - 1) == '\r';
        if (afterCr != (format.lineBreak == page::LineBreak::CrLf)) {
            return QStringLiteral("a page was written with line breaks of two kinds");
        }
    }
    return std::nullopt;
}

} // namespace

Checks::Checks(World& world) : m_world(world), m_historyStart(rawText(world.document())) {}

void Checks::before(const Action& action)
{
    m_wasWhole = editsTheMap(action.kind) && gridIsWhole();
    m_pagesBefore.clear();
    if (savesThePage(action.kind)) {
        for (const QString& name : QDir(m_world.folder()).entryList({QStringLiteral("*.htm")})) {
            const QString path = QDir(m_world.folder()).filePath(name);
            m_pagesBefore.insert(path, contents(path));
        }
    }
    m_previewsBefore = m_world.browser().urls.size();
    m_servedBefore = servedPage(m_world);
    m_consentsBefore = m_world.consents();
    m_openPageBefore = m_world.editor().form().pageActions().path();
}

std::optional<QString> Checks::after(const Action& action)
{
    if (!m_world.document().isUndoAvailable()) {
        m_historyStart = rawText(m_world.document());
    }
    if (auto failure = mapAgreesWithText()) {
        return failure;
    }
    if (m_wasWhole) {
        if (auto failure = gridKeptWhole()) {
            return failure;
        }
    }
    if (savesThePage(action.kind)) {
        if (auto failure = savedPageRight()) {
            return failure;
        }
    }
    return previewRight();
}

std::optional<QString> Checks::undoRoundTrip()
{
    QTextDocument& document = m_world.document();
    const QString end = rawText(document);
    // availableUndoSteps() counts the commands, of which one step may hold many: the steps
    // are counted as they are undone.
    int steps = 0;
    for (; document.isUndoAvailable(); ++steps) {
        document.undo();
    }
    const QString start = rawText(document);
    for (int step = 0; step < steps; ++step) {
        document.redo();
    }
    const QString again = rawText(document);
    if (start != m_historyStart) {
        return QStringLiteral("undoing %1 steps did not give the starting text: %2")
            .arg(steps)
            .arg(firstDifference(m_historyStart, start));
    }
    if (again != end) {
        return QStringLiteral("redoing %1 steps did not give the text again: %2")
            .arg(steps)
            .arg(firstDifference(end, again));
    }
    return std::nullopt;
}

level::LocatedGrid Checks::expectedGrid(std::u16string_view text, const FieldSettings& field)
{
    level::LocatedGrid grid = level::locateGrid(text);
    if (!grid.empty()) {
        return grid;
    }
    // No grid: the level's array, the one the split takes, at the page's sizes where it
    // names them, else at the settings'.
    const bool pageOpen = !m_world.editor().form().pageActions().path().isEmpty();
    const std::size_t start = pageOpen ? level::levelArrayStart(text) : text.find(u"urr=array (2,");
    const std::optional<page::FieldSizes> pageSizes =
        pageOpen ? page::assignedSizes(text) : std::nullopt;
    return start == level::kNoArray
               ? grid
               : level::locateArrayLevel(
                     text, start,
                     pageSizes.value_or(page::FieldSizes{field.width(), field.height()}));
}

std::optional<QString> Checks::mapAgreesWithText()
{
    QTextDocument& document = m_world.document();
    GridDocument& grid = GridDocument::of(&document);
    const QString plain = document.toPlainText();
    auto* field = m_world.editor().form().findChild<FieldSettings*>();
    if (grid.grid() != expectedGrid(viewOf(plain), *field)) {
        return QStringLiteral("the map's cells are not the text's cells");
    }
    MapWindow* map = m_world.map();
    auto* panel = map == nullptr ? nullptr : map->findChild<CheckPanel*>();
    if (panel == nullptr || !panel->isVisible() || field == nullptr || grid.grid().empty()) {
        return std::nullopt;
    }
    const std::vector<level::Finding> findings =
        level::checkLevel(grid.grid(), viewOf(plain), {field->width(), field->height()},
                          level::pageFieldSizes(viewOf(plain)), 0, field->ranges());
    if (panel->findings().size() != findings.size()) {
        return QStringLiteral("the check panel shows %1 findings, the check of the text gives %2")
            .arg(panel->findings().size())
            .arg(findings.size());
    }
    return std::nullopt;
}

bool Checks::textHoldsLevel() const
{
    const QString raw = m_world.document().toRawText();
    const auto* field = m_world.editor().form().findChild<FieldSettings*>();
    return raw.contains(QStringLiteral("urr=array (")) ||
           level::joinForSave(viewOf(raw), field->width(), field->height()).result ==
               level::SaveJoin::Result::Joined;
}

bool Checks::gridIsWhole() const
{
    GridDocument& document = GridDocument::of(&m_world.document());
    const level::LocatedGrid& grid = document.grid();
    if (grid.empty() || grid.rows.back().cells.empty()) {
        return false;
    }
    const std::u16string_view text = document.text();
    const level::CellPosition last{grid.height() - 1, grid.rows.back().cells.size() - 1};
    return level::cellDigits(grid, {0, 0}, text) == u"02" &&
           level::cellDigits(grid, last, text) == u"04";
}

std::optional<QString> Checks::gridKeptWhole() const
{
    if (!GridDocument::of(&m_world.document()).grid().empty() && !gridIsWhole()) {
        return QStringLiteral("a map edit lost the grid's first 02 or last 04");
    }
    return std::nullopt;
}

std::optional<QString> Checks::savedPageRight() const
{
    const PageActions& page = m_world.editor().form().pageActions();
    const QString path = page.path();
    if (path.isEmpty() || !page.format()) {
        return std::nullopt;
    }
    const QByteArray bytes = contents(path);
    if (m_pagesBefore.contains(path) && m_pagesBefore.value(path) == bytes) {
        return std::nullopt; // nothing was written
    }
    const bool overPageWithLevel = path == m_openPageBefore &&
                                   holdsLevel(m_pagesBefore.value(path)) &&
                                   m_world.consents() == m_consentsBefore;
    if (auto failure =
            pageFileRight(bytes, *page.format(), rawText(m_world.document()), overPageWithLevel)) {
        return *failure + QStringLiteral(" (%1)").arg(path);
    }
    // What the save meant to write: the text area's text with its level joined, in the
    // page's encoding and line breaks.
    const auto* field = m_world.editor().form().findChild<FieldSettings*>();
    const QString raw = m_world.document().toRawText();
    const level::SaveJoin joined = level::joinForSave(viewOf(raw), field->width(), field->height());
    const std::u16string meant = joined.result == level::SaveJoin::Result::Joined
                                     ? joined.text
                                     : std::u16string(viewOf(raw));
    const auto meantBytes = page::writeParagraphs(meant, *page.format());
    if (const auto* expected = std::get_if<std::string>(&meantBytes);
        expected != nullptr && bytes != QByteArrayView(*expected)) {
        return QStringLiteral("the page on disk is not what the save meant to write: %1 (%2)")
            .arg(firstDifference(QString::fromLatin1(*expected), QString::fromLatin1(bytes)), path);
    }
    return std::nullopt;
}

std::optional<QString> Checks::previewRight() const
{
    // Without the user's yes to a warning, the page the game reads, its level joined.
    const bool levelMeant = m_world.consents() == m_consentsBefore && textHoldsLevel();
    // F5 gives the server the page (a later F5 and a save only replace it), or, where the
    // server could not start, writes a copy with a <base> for the browser.
    const QByteArray served = servedPage(m_world);
    if (served != m_servedBefore && !served.isEmpty()) {
        if (served.contains("<base")) {
            return QStringLiteral("F5 served a page with a <base>");
        }
        if (levelMeant && !served.contains("urr=array (")) {
            return QStringLiteral("F5 served a page without its level");
        }
    }
    const QList<QUrl>& urls = m_world.browser().urls;
    for (qsizetype at = m_previewsBefore; at < urls.size(); ++at) {
        if (!urls.at(at).isLocalFile()) {
            continue;
        }
        const QByteArray bytes = contents(urls.at(at).toLocalFile());
        if (!bytes.contains("<base")) {
            return QStringLiteral("F5 gave the browser a page without its <base>");
        }
        if (levelMeant && !bytes.contains("urr=array (")) {
            return QStringLiteral("F5 gave the browser a page without its level");
        }
    }
    return std::nullopt;
}

} // namespace monkey
