#include "window/session/session.h"

#include "files/page_preview.h"
#include "files/text_bridge.h"
#include "level/commands/split.h"
#include "level/page_level/page_split.h"
#include "page/field_sizes.h"
#include "window/dialogs/dialogs.h"
#include "window/document/grid_document.h"
#include "window/document/memo_text.h"
#include "window/field_settings.h"
#include "window/level_parameters/level_parameters_command.h"
#include "window/levels/levels_window.h"
#include "window/open_save/page_actions.h"
#include "window/session/page_pictures.h"
#include "window/session/session_commands.h"
#include "window/versions/page_versions_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace {

// The size settings at every start.
constexpr page::FieldSizes kInitialSizes{113, 54};

const QString kOpenPageFirst = QStringLiteral("Сначала откройте страницу игры (Ctrl+O)");

} // namespace

Session::Session(QObject* parent)
    : QObject(parent), m_textDocument(new QTextDocument(this)),
      m_document(&GridDocument::of(m_textDocument)),
      m_field(new FieldSettings(page::kSettingRanges, kInitialSizes, this)),
      m_page(new PageActions(
          *m_textDocument, *m_field, [this] { return activeView(); }, this)),
      m_pictures(new PagePictures([this] { return activeView(); }, this)),
      m_commands(new SessionCommands(this))
{
    // The text area shows this document: it must lay it out as plain text.
    m_textDocument->setDocumentLayout(new QPlainTextDocumentLayout(m_textDocument));
    connect(m_page, &PageActions::pageOnDisk, this, &Session::takeChangesBase);
    connect(m_page, &PageActions::pageNamed, this, &Session::pageNamed);
    createCommands();
    pageNamed(QString());
}

Session::~Session()
{
    // The window of the levels reads the document and the page: it goes before them.
    delete m_levels;
}

void Session::createCommands()
{
    m_commands->add({.command = SessionCommand::Save,
                     .name = QStringLiteral("SaveAction"),
                     .caption = QStringLiteral("Сохранить"),
                     .keys = {QStringLiteral("Ctrl+S")},
                     .tip = QStringLiteral("Сохранит страницу игры"),
                     .run = [this] { m_page->save(); }});
    m_commands->add({.command = SessionCommand::SaveAs,
                     .name = QStringLiteral("SaveAsAction"),
                     .caption = QStringLiteral("Сохранить как…"),
                     .keys = {QStringLiteral("Ctrl+Shift+S")},
                     .tip = QStringLiteral("Сохранит страницу игры под другим именем"),
                     .run = [this] { m_page->saveAs(); }});
    m_commands->add({.command = SessionCommand::Play,
                     .name = QStringLiteral("PlayAction"),
                     .caption = QStringLiteral("Играть"),
                     .keys = {QStringLiteral("F5")},
                     .tip = QStringLiteral("Откроет страницу с этим уровнем в браузере"),
                     .disabledTip = kOpenPageFirst,
                     .run = [this] { play(); }});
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

    QAction& parameters = m_commands->action(SessionCommand::LevelParameters);
    LevelParametersCommand& command = LevelParametersCommand::of(*m_document);
    parameters.setEnabled(command.isAvailable());
    connect(&command, &LevelParametersCommand::availabilityChanged, &parameters,
            &QAction::setEnabled);
}

bool Session::pageIsOpen() const
{
    return !m_page->path().isEmpty();
}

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

void Session::takeChangesBase(const QString& pageText)
{
    // A page without a level the split takes has every cell of a grid changed.
    setChangesBase(level::levelCodesOfText(textView(pageText), m_field->width(), m_field->height())
                       .value_or(level::LevelCodes{}));
}

void Session::setChangesBase(std::optional<level::LevelCodes> base)
{
    m_changesBase = std::move(base);
    emit changesBaseChanged();
}

void Session::addView(QWidget& window)
{
    m_views.emplace_back(&window);
}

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
    const auto command = pageIsOpen() ? level::splitPageLevel : level::splitLevel;
    const level::Outcome outcome =
        command(memo::wholeText(*m_textDocument), m_field->width(), m_field->height());
    if (!outcome.isChanged()) {
        dialogs::tell(from, outcome.message());
        return;
    }
    const memo::ReplacedText replaced =
        memo::replaceDocumentText(*m_textDocument, outcome.text(), std::nullopt);
    if (replaced.changedAt) {
        showInText(static_cast<std::size_t>(*replaced.changedAt), 0);
    }
}

void Session::showInText(std::size_t offset, std::size_t length, bool bringUp)
{
    emit showInTextRequested(offset, length, bringUp);
}

void Session::setTextCursor(int position)
{
    m_textCursor = position;
    emit textCursorChanged(position);
}

void Session::play()
{
    const std::optional<page::PageFormat> format = m_page->format();
    if (!format) {
        return;
    }
    const auto written = page_preview::write(
        {.rawText = m_textDocument->toRawText(),
         .pagePath = m_page->path(),
         .format = *format,
         .width = m_field->width(),
         .height = m_field->height(),
         .mayWrite = [this](std::u16string_view text) { return m_page->mayWriteOverPage(text); }});
    if (const auto* message = std::get_if<level::Message>(&written)) {
        dialogs::tell(activeView(), *message);
        return;
    }
    const QString& preview = std::get<QString>(written);
    if (preview.isEmpty()) {
        return; // the user chose not to play a text that puts the page at risk
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(preview))) {
        // No browser to hand it to: the copy is there all the same, and the user is told where.
        dialogs::tell(activeView(), {level::MessageKind::Warning,
                                     QStringLiteral("Не удалось открыть браузер. Страница для "
                                                    "просмотра записана в %1")
                                         .arg(QDir::toNativeSeparators(preview))
                                         .toStdString()});
    }
}

void Session::openVersions()
{
    openPageVersions(*m_page, activeView());
}

void Session::openLevelParameters()
{
    LevelParametersCommand::of(*m_document).open(activeView());
}

void Session::openLevels()
{
    if (m_levels == nullptr) {
        QWidget* over = nullptr;
        for (const QPointer<QWidget>& view : m_views) {
            if (view != nullptr) {
                over = view;
                break;
            }
        }
        m_levels = new LevelsWindow(*this, over);
    }
    m_levels->show();
    m_levels->raise();
    m_levels->activateWindow();
}
