/*
 * Builds and wires together the shared state of the editor's windows: one plain-text
 * QTextDocument, the grid read from it, the size settings, the page's file actions, its pictures,
 * the shared commands and the browser game, each parented to the session. PageActions drives the
 * rest through two signals. pageNamed enables or disables the page commands and reports a page
 * opening or closing. pageOnDisk resets the base that «Изменения» compare with. The grid's array
 * finder and its relocate calls make where the level is found depend on whether a page is open and
 * on the size settings, and dialogs and commands open over activeView().
 */
#include "window/session/session.h"

#include "files/text_bridge.h"
#include "level/commands/split.h"
#include "level/markers.h"
#include "level/page_level/level_arrays.h"
#include "level/page_level/page_split.h"
#include "page/field_sizes.h"
#include "page/page_sizes.h"
#include "window/dialogs/dialogs.h"
#include "window/document/grid_document.h"
#include "window/document/memo_text.h"
#include "window/field_settings.h"
#include "window/level_parameters/level_parameters_command.h"
#include "window/levels/levels_window.h"
#include "window/open_save/page_actions.h"
#include "window/play/game_in_browser.h"
#include "window/session/page_pictures.h"
#include "window/session/session_commands.h"
#include "window/versions/page_versions_dialog.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <algorithm>

namespace {

// The size settings at every start.
constexpr page::FieldSizes kInitialSizes{113, 54};

// The tooltip of Play and Versions while they are disabled, which pageNamed keeps them as long as
// no page is open.
const QString kOpenPageFirst = QStringLiteral("Сначала откройте страницу игры (Ctrl+O)");

} // namespace

// Members are initialised in declaration order, so the text document, the field settings and
// PageActions exist before the objects that take references to them; the lambdas capture this, so
// each asks for the active view only when it runs.
Session::Session(QObject* parent)
    : QObject(parent), m_textDocument(new QTextDocument(this)),
      m_document(&GridDocument::of(m_textDocument)),
      m_field(new FieldSettings(page::kSettingRanges, kInitialSizes, this)),
      m_page(new PageActions(
          *m_textDocument, *m_field, [this] { return activeView(); }, this)),
      m_pictures(new PagePictures([this] { return activeView(); }, this)),
      m_commands(new SessionCommands(this)),
      m_game(new GameInBrowser(
          *m_textDocument, *m_field, *m_page, [this] { return activeView(); }, this))
{
    // The text area shows this document: it must lay it out as plain text.
    m_textDocument->setDocumentLayout(new QPlainTextDocumentLayout(m_textDocument));
    // Each time PageActions reports the page's text as read or written, that text becomes the new
    // base of «Изменения».
    connect(m_page, &PageActions::pageOnDisk, this, &Session::takeChangesBase);
    connect(m_page, &PageActions::pageNamed, this, &Session::pageNamed);
    // Must come before pageNamed, which reaches the Play and Versions actions through
    // SessionCommands::action(); before add() their slots hold null.
    createCommands();
    // Puts the commands into the no-page state; m_pageOpen is already false and no base is set, so
    // neither pageOpenChanged nor changesBaseChanged is emitted here.
    pageNamed(QString());
    // A level kept as the game keeps it is shown and edited as it stands: the array the
    // split would take, at the page's poleLen x poleVs, else at the size settings.
    m_document->setArrayFinder(
        [this](std::u16string_view text) -> std::optional<GridDocument::ArrayPlace> {
            // Without a page, the first anywhere, as the split takes it.
            static const std::u16string kStart(level::markers::kArrayStart.begin(),
                                               level::markers::kArrayStart.end());
            // With a page open the array is located as the game's level is; otherwise at the first
            // array-start marker in the text.
            const std::size_t start =
                pageIsOpen() ? level::levelArrayStart(text) : text.find(kStart);
            // No array found: the grid has no place in the text.
            if (start == level::kNoArray) {
                return std::nullopt;
            }
            // Only an open page's own sizes count; text without a page never supplies them.
            std::optional<page::FieldSizes> sizes;
            if (pageIsOpen()) {
                sizes = page::assignedSizes(text);
            }
            // value_or falls back to the current size settings when no page is open or the page
            // assigns no sizes.
            return GridDocument::ArrayPlace{
                start, sizes.value_or(page::FieldSizes{m_field->width(), m_field->height()})};
        });
    // The finder's answer depends on the size settings and on whether a page is open, so the grid
    // is placed again whenever either changes.
    connect(m_field, &FieldSettings::changed, m_document, &GridDocument::relocate);
    connect(this, &Session::pageOpenChanged, m_document, &GridDocument::relocate);
}

// m_levels is a QPointer, so this delete does nothing when the window was never made or is already
// gone; the remaining members are QObject children deleted after this body.
Session::~Session()
{
    // The window of the levels reads the document and the page: it goes before them.
    delete m_levels;
}

// Registers every shared command with its caption, keys, tooltips and the session method it runs;
// each add() must come before that command's action() is used.
void Session::createCommands()
{
    m_commands->add({.command = SessionCommand::Save,
                     .name = QStringLiteral("SaveAction"),
                     .caption = QStringLiteral("Сохранить"),
                     .keys = {QStringLiteral("Ctrl+S")},
                     .tip = QStringLiteral("Сохранит страницу игры"),
                     .run = [this] { save(false); }});
    m_commands->add({.command = SessionCommand::SaveAs,
                     .name = QStringLiteral("SaveAsAction"),
                     .caption = QStringLiteral("Сохранить как…"),
                     .keys = {QStringLiteral("Ctrl+Shift+S")},
                     .tip = QStringLiteral("Сохранит страницу игры под другим именем"),
                     .run = [this] { save(true); }});
    m_commands->add({.command = SessionCommand::Play,
                     .name = QStringLiteral("PlayAction"),
                     .caption = QStringLiteral("Играть"),
                     .keys = {QStringLiteral("F5")},
                     .tip = QStringLiteral("Откроет страницу с этим уровнем в браузере"),
                     .disabledTip = kOpenPageFirst,
                     .run = [this] { m_game->play(); }});
    m_commands->add({.command = SessionCommand::ReloadOnSave,
                     .name = QStringLiteral("ReloadOnSaveAction"),
                     .caption = QStringLiteral("Обновлять игру при сохранении"),
                     .tip = QStringLiteral("Открытая клавишей F5 игра обновится после "
                                           "каждого сохранения страницы"),
                     .checkable = true,
                     .run = [this] {
                         // By the time run is called the trigger has already flipped the check
                         // state, so this reads the new setting.
                         m_game->setReloadsOnSave(
                             m_commands->action(SessionCommand::ReloadOnSave).isChecked());
                     }});
    // Starts the check mark at the game's current setting; setChecked does not emit triggered, so
    // run is not called here.
    m_commands->action(SessionCommand::ReloadOnSave).setChecked(m_game->reloadsOnSave());
    m_commands->add({.command = SessionCommand::Versions,
                     .name = QStringLiteral("VersionsAction"),
                     .caption = QStringLiteral("Версии страницы…"),
                     .tip = QStringLiteral("Какой была страница перед каждым сохранением"),
                     .disabledTip = kOpenPageFirst,
                     .run = [this] { openVersions(); }});
    m_commands->add({.command = SessionCommand::LevelParameters,
                     .name = QStringLiteral("LevelParametersAction"),
                     .caption = QStringLiteral("Параметры уровня…"),
                     .keys = {QStringLiteral("Ctrl+Shift+P")},
                     .tip = QStringLiteral("Число жучков на поле и в начале игры"),
                     .disabledTip = LevelParametersCommand::unavailableTip(),
                     .run = [this] { openLevelParameters(); }});
    m_commands->add({.command = SessionCommand::Levels,
                     .name = QStringLiteral("LevelsAction"),
                     .caption = QStringLiteral("Уровни игры"),
                     .keys = {QStringLiteral("Ctrl+L")},
                     .tip = QStringLiteral("Все уровни папки страницы: картинки, размеры, "
                                           "проверка; новый уровень"),
                     .run = [this] { openLevels(); }});

    // LevelParameters is enabled by the command's own availability rather than by pageNamed: set
    // once now, then kept in step by availabilityChanged.
    QAction& parameters = m_commands->action(SessionCommand::LevelParameters);
    LevelParametersCommand& command = LevelParametersCommand::of(*m_document);
    parameters.setEnabled(command.isAvailable());
    connect(&command, &LevelParametersCommand::availabilityChanged, &parameters,
            &QAction::setEnabled);
    // The command's note about what it wrote is forwarded as the session's passingNote.
    connect(&command, &LevelParametersCommand::written, this, &Session::passingNote);
}

bool Session::pageIsOpen() const
{
    // Read from PageActions on each call; m_pageOpen only records the last state pageNamed
    // reported.
    return !m_page->path().isEmpty();
}

// An empty path means no page. Closing drops the base, but only when one is set, so no needless
// changesBaseChanged; pageOpenChanged is emitted only on a real change between open and closed.
void Session::pageNamed(const QString& path)
{
    m_pictures->setPagePath(path);
    const bool open = !path.isEmpty();
    m_commands->action(SessionCommand::Play).setEnabled(open);
    m_commands->action(SessionCommand::Versions).setEnabled(open);
    if (!open && m_changesBase) {
        setChangesBase(std::nullopt);
    }
    if (open != m_pageOpen) {
        m_pageOpen = open;
        emit pageOpenChanged(open);
    }
}

// The level is read at the size settings' width and height, not at sizes the page assigns.
void Session::takeChangesBase(const QString& pageText)
{
    // A page without a level the split takes has every cell of a grid changed.
    setChangesBase(level::levelCodesOfText(textView(pageText), m_field->width(), m_field->height())
                       .value_or(level::LevelCodes{}));
}

// Any base set here is the page again, not a chosen version, so the name of what it is compared
// against is cleared.
void Session::setChangesBase(std::optional<level::LevelCodes> base)
{
    m_changesBase = std::move(base);
    m_changesAgainst.clear();
    emit changesBaseChanged();
}

// The against name stays until the next setChangesBase, which opening, saving or closing a page
// triggers.
void Session::compareWith(level::LevelCodes level, const QString& against)
{
    m_changesBase = std::move(level);
    m_changesAgainst = against;
    emit changesBaseChanged();
    emit changesShowRequested();
}

void Session::addView(QWidget& window)
{
    // Views are never removed; a closed window turns its QPointer null and the loops skip it.
    m_views.emplace_back(&window);
}

// Returns null only when no added view is still alive.
QWidget* Session::activeView() const
{
    QWidget* first = nullptr;
    for (const QPointer<QWidget>& view : m_views) {
        if (view == nullptr) {
            continue;
        }
        if (view->isActiveWindow()) {
            return view;
        }
        if (first == nullptr) {
            first = view;
        }
    }
    return first;
}

void Session::split(QWidget* from)
{
    // Both splits share one signature, so the choice is made once and called the same way.
    const auto command = pageIsOpen() ? level::splitPageLevel : level::splitLevel;
    const level::Outcome outcome =
        command(memo::wholeText(*m_textDocument), m_field->width(), m_field->height());
    // Nothing to split, or the split failed: its message is shown over from and the text is left
    // alone.
    if (!outcome.isChanged()) {
        dialogs::tell(from, outcome.message());
        return;
    }
    const memo::ReplacedText replaced =
        memo::replaceDocumentText(*m_textDocument, outcome.text(), std::nullopt);
    // When the text did change, the cursor is put at the first changed character with nothing
    // selected.
    if (replaced.changedAt) {
        showInText(static_cast<std::size_t>(*replaced.changedAt), 0);
    }
}

void Session::showInText(std::size_t offset, std::size_t length, bool bringUp)
{
    // The session only relays the request; the text area that listens does the selecting.
    emit showInTextRequested(offset, length, bringUp);
}

void Session::setTextCursor(int position)
{
    // Stores and emits even when position is unchanged.
    m_textCursor = position;
    emit textCursorChanged(position);
}

void Session::save(bool underAName)
{
    // The game hears of the save only when it succeeded; a cancelled or failed save returns false.
    if (underAName ? m_page->saveAs() : m_page->save()) {
        m_game->pageSaved();
    }
}

void Session::openVersions()
{
    openPageVersions(*this, activeView());
}

void Session::openLevelParameters()
{
    LevelParametersCommand::of(*m_document).open(activeView());
}

void Session::openLevels()
{
    // Made once and kept; if it has been destroyed, the QPointer is null and a new one is made.
    if (m_levels == nullptr) {
        // Over the first live view, not the active one; over no window when none is left.
        QWidget* over = nullptr;
        for (const QPointer<QWidget>& view : m_views) {
            if (view != nullptr) {
                over = view;
                break;
            }
        }
        m_levels = new LevelsWindow(*this, over);
    }
    // Each call shows the window, lifts it above others and gives it focus, whether it was just
    // made or already open.
    m_levels->show();
    m_levels->raise();
    m_levels->activateWindow();
}
