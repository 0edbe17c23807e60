#include "window/play/game_in_browser.h"

#include "window/dialogs/dialogs.h"
#include "window/field_settings.h"
#include "window/open_save/page_actions.h"

#include <QDesktopServices>
#include <QDir>
#include <QSettings>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString kReloadsOnSaveKey = QStringLiteral("play/reloadOnSave");

// A browser just started has not asked yet: its tab counts as open until it has taken the
// page, at most this long.
constexpr std::chrono::milliseconds kBrowserStart{10'000};
// How often the status line looks whether the tab still asks.
constexpr std::chrono::milliseconds kTabWatch{1'000};

level::Message warning(const QString& text)
{
    return {level::MessageKind::Warning, text.toStdString()};
}

} // namespace

GameInBrowser::GameInBrowser(QTextDocument& text, FieldSettings& field, PageActions& page,
                             std::function<QWidget*()> dialogParent, QObject* parent)
    : QObject(parent), m_text(text), m_field(field), m_page(page),
      m_dialogParent(std::move(dialogParent)),
      m_reloadsOnSave(QSettings().value(kReloadsOnSaveKey, true).toBool())
{
    m_tabWatch.setInterval(kTabWatch);
    connect(&m_tabWatch, &QTimer::timeout, this, &GameInBrowser::showStatus);
    connect(&m_page, &PageActions::pageNamed, this, &GameInBrowser::pageNamed);
}

GameInBrowser::~GameInBrowser() = default;

void GameInBrowser::play()
{
    if (!m_page.format()) {
        return;
    }
    if (!startServer()) {
        playFromFile();
        return;
    }
    if (!serve(true, true)) {
        return;
    }
    if (tabIsOpen()) {
        showStatus(); // the tab reloads itself
        return;
    }
    openInBrowser();
}

void GameInBrowser::pageSaved()
{
    if (!m_reloadsOnSave || m_servedPath.isEmpty() || m_servedPath != m_page.path()) {
        return;
    }
    // The save has asked its questions and told of a grid the join refused.
    serve(false, false);
    showStatus();
}

void GameInBrowser::stop()
{
    if (m_server) {
        m_server->stop();
    }
    m_servedPath.clear();
    m_browserStarting = QDeadlineTimer();
    m_tabWatch.stop();
    showStatus();
}

void GameInBrowser::setReloadsOnSave(bool on)
{
    m_reloadsOnSave = on;
    QSettings().setValue(kReloadsOnSaveKey, on);
}

QUrl GameInBrowser::url() const
{
    return m_server ? m_server->url() : QUrl();
}

void GameInBrowser::setServerSetup(ServerSetup setup)
{
    stop();
    m_server.reset();
    m_setup = std::move(setup);
}

page_preview::Source GameInBrowser::source(bool guarded) const
{
    page_preview::Source source{.rawText = m_text.toRawText(),
                                .pagePath = m_page.path(),
                                .format = *m_page.format(),
                                .width = m_field.width(),
                                .height = m_field.height()};
    if (guarded) {
        source.mayWrite = [this](std::u16string_view text) {
            return m_page.mayWriteOverPage(text);
        };
    }
    return source;
}

bool GameInBrowser::startServer()
{
    if (m_server && m_server->isRunning()) {
        return true;
    }
    if (!m_server) {
        m_server = std::make_unique<serve::PreviewServer>(m_setup.timeouts);
        connect(m_server.get(), &serve::PreviewServer::pageServed, this, [this] {
            // The tab took the page: from now on it is open while it asks.
            if (!m_browserStarting.hasExpired()) {
                m_browserStarting = QDeadlineTimer(m_setup.timeouts.tab);
            }
            showStatus();
        });
    }
    QString why;
    const bool started = m_setup.start ? m_setup.start(*m_server, why) : m_server->start();
    if (started) {
        return true;
    }
    if (why.isEmpty()) {
        why = m_server->errorString();
    }
    if (!m_fallbackTold) {
        m_fallbackTold = true;
        dialogs::tell(m_dialogParent(),
                      warning(QStringLiteral("Не удалось запустить сервер для игры: %1. Игра "
                                             "откроется из копии страницы, и вкладка не будет "
                                             "обновляться сама: после изменений нажимайте F5.")
                                  .arg(why)));
    }
    return false;
}

bool GameInBrowser::serve(bool guarded, bool tellRefusal)
{
    const auto served = page_preview::servedBytes(source(guarded));
    if (const auto* message = std::get_if<level::Message>(&served)) {
        if (tellRefusal) {
            dialogs::tell(m_dialogParent(), *message);
        }
        return false;
    }
    const std::optional<QByteArray>& bytes = std::get<std::optional<QByteArray>>(served);
    if (!bytes) {
        return false;
    }
    m_server->setPage(m_page.path(), *bytes, m_page.format()->encoding);
    m_server->markChanged();
    m_servedPath = m_page.path();
    m_updatedAt = QTime::currentTime();
    m_tabWatch.start();
    return true;
}

void GameInBrowser::playFromFile()
{
    const auto written = page_preview::write(source(true));
    if (const auto* message = std::get_if<level::Message>(&written)) {
        dialogs::tell(m_dialogParent(), *message);
        return;
    }
    const QString& preview = std::get<QString>(written);
    if (preview.isEmpty()) {
        return; // the user chose not to play a text that puts the page at risk
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(preview))) {
        // No browser to hand it to: the copy is there all the same, and the user is told where.
        dialogs::tell(m_dialogParent(),
                      warning(QStringLiteral("Не удалось открыть браузер. Страница для "
                                             "просмотра записана в %1")
                                  .arg(QDir::toNativeSeparators(preview))));
    }
}

void GameInBrowser::openInBrowser()
{
    const QUrl url = m_server->url();
    if (!QDesktopServices::openUrl(url)) {
        // The page is served all the same: the user may open it in a browser of their own.
        dialogs::tell(m_dialogParent(),
                      warning(QStringLiteral("Не удалось открыть браузер. Откройте в нём адрес %1")
                                  .arg(url.toString(QUrl::FullyEncoded))));
        showStatus();
        return;
    }
    m_browserStarting = QDeadlineTimer(kBrowserStart);
    showStatus();
}

bool GameInBrowser::tabIsOpen() const
{
    return m_server && (m_server->isTabOpen() || !m_browserStarting.hasExpired());
}

void GameInBrowser::showStatus()
{
    const QString status = !m_servedPath.isEmpty() && tabIsOpen()
                               ? QStringLiteral("Игра открыта в браузере: обновлена ") +
                                     m_updatedAt.toString(QStringLiteral("HH:mm:ss"))
                               : QString();
    if (status != m_status) {
        m_status = status;
        emit statusChanged(status);
    }
}

void GameInBrowser::pageNamed(const QString& path)
{
    // Another page, or none: the tab of this one is refused from now on.
    if (m_server && m_server->isRunning() && path != m_servedPath) {
        stop();
    }
}
