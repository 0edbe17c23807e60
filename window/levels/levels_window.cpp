/*
 * Shows a folder's game pages as a list with pictures and follows the page open in the editor.
 * Listings, game pictures and cards come from LevelsLoader. The window keeps a generation per
 * folder shown and a request count per listing and per card of the edited text, so answers about a
 * folder it left or an older request are dropped. Cards are read only once the folder's game
 * pictures are in, at most twice as many at once as the loader has threads, rows on screen first.
 * The editor's text is drawn into the open row after a pause in typing, one draw at a time.
 */
#include "window/levels/levels_window.h"

#include "files/text_bridge.h"
#include "page/page_names.h"
#include "window/dialogs/dialogs.h"
#include "window/field_settings.h"
#include "window/levels/folder_watch.h"
#include "window/levels/level_list_model.h"
#include "window/levels/level_row_delegate.h"
#include "window/levels/levels_texts.h"
#include "window/levels/new_level_command.h"
#include "window/open_save/page_actions.h"
#include "window/session/session.h"
#include "window/session/session_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kLevelsGeometryKey = QStringLiteral("levels/geometry");
// The window's width at first: a picture and the longest line beside it.
constexpr int kWidth = 640;

// «*» is looked at this long after a change, once for a burst of them: the editor's caption
// looks at once, and a grid in the text is joined to compare.
constexpr int kModifiedLookMs = 100;
// The status line's count is brought up to date at most this often while pages are read.
constexpr int kStatusLookMs = 200;

QString folderOf(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absolutePath());
}

} // namespace

// The loader is given the delegate's picture box, so cards arrive at the size the rows draw them.
LevelsWindow::LevelsWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), m_session(session),
      m_loader(new LevelsLoader(LevelRowDelegate::kPictureBox, this)),
      m_model(new LevelListModel(this)), m_list(new QListView(this)),
      m_watch(new FolderWatch(this)), m_folderLabel(new QLabel(this)), m_count(new QLabel(this))
{
    setObjectName(QStringLiteral("LevelsWindow"));
    setWindowTitle(QStringLiteral("Уровни игры"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);

    createList();
    createActions();
    connect(m_loader, &LevelsLoader::listed, this, &LevelsWindow::listed);
    connect(m_loader, &LevelsLoader::picturesRead, this, &LevelsWindow::picturesRead);
    connect(m_loader, &LevelsLoader::cardRead, this, &LevelsWindow::cardRead);
    connect(m_loader, &LevelsLoader::textRead, this, &LevelsWindow::openTextRead);
    connect(m_watch, &FolderWatch::touched, this, &LevelsWindow::listAgain);
    m_statusLook.setSingleShot(true);
    m_statusLook.setInterval(kStatusLookMs);
    connect(&m_statusLook, &QTimer::timeout, this, &LevelsWindow::showStatus);
    // The session's page is connected before pageNamed is called with its current path below,
    // which picks the folder to show.
    followOpenPage();

    m_session.addView(*this);
    resize(kWidth, 760);
    pageNamed(m_session.page().path());
    showStatus();
}

void LevelsWindow::createList()
{
    m_list->setObjectName(QStringLiteral("LevelsList"));
    m_list->setAccessibleName(QStringLiteral("Уровни игры"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new LevelRowDelegate(m_list));
    // The delegate's size hint does not depend on the row, so uniform sizes let the view skip
    // asking each row.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->verticalScrollBar()->setSingleStep(24);
    connect(m_list, &QListView::activated, this,
            [this](const QModelIndex& index) { openRow(index.row()); });
    // Each scroll tells the model which rows are on screen, so those are read next.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &LevelsWindow::rowsShown);

    // The folder listed, on a line of its own above the list.
    m_folderLabel->setObjectName(QStringLiteral("LevelsFolderLabel"));
    m_folderLabel->setTextFormat(Qt::PlainText);
    m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An ignored width keeps a long path from widening the window; the whole path stays in the
    // tooltip.
    m_folderLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    auto* folderLine = new QHBoxLayout;
    folderLine->setContentsMargins(8, 0, 8, 0);
    folderLine->addWidget(new QLabel(QStringLiteral("Папка:"), central));
    folderLine->addWidget(m_folderLabel, 1);
    layout->addLayout(folderLine);
    layout->addWidget(m_list, 1);
    setCentralWidget(central);

    m_count->setObjectName(QStringLiteral("LevelsCount"));
    statusBar()->addPermanentWidget(m_count, 1);
}

void LevelsWindow::followOpenPage()
{
    connect(&m_session.page(), &PageActions::pageNamed, this, &LevelsWindow::pageNamed);
    m_textRest.setSingleShot(true);
    m_textRest.setInterval(kTextRestMs);
    connect(&m_textRest, &QTimer::timeout, this, &LevelsWindow::drawOpenText);
    m_modifiedLook.setSingleShot(true);
    connect(&m_modifiedLook, &QTimer::timeout, this, &LevelsWindow::lookAtModified);
    // Each change restarts both single-shot timers. A burst of typing thus ends in one draw after
    // kTextRestMs and one look at the unsaved mark.
    connect(&m_session.textDocument(), &QTextDocument::contentsChanged, this, [this] {
        m_textRest.start();
        m_modifiedLook.start(kModifiedLookMs);
    });
    // The save joins a grid at the settings' sizes: whether it would write the page again
    // depends on them too.
    connect(&m_session.field(), &FieldSettings::changed, this,
            [this] { m_modifiedLook.start(kModifiedLookMs); });
}

LevelsWindow::~LevelsWindow()
{
    // Waits for the pages being read before anything their answers would reach goes.
    delete m_loader;
}

void LevelsWindow::createActions()
{
    QToolBar* bar = addToolBar(QStringLiteral("Уровни"));
    bar->setObjectName(QStringLiteral("LevelsBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Makes an action for the whole window, with its keys shown in the tooltip in portable form.
    // It goes on the bar and on the window, so its key works without the bar having focus.
    const auto add = [this, bar](const QString& name, const QString& caption, const QString& tip,
                                 const QString& keys, auto run) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        QString tooltip = tip;
        if (!keys.isEmpty()) {
            action->setShortcut(QKeySequence::fromString(keys, QKeySequence::PortableText));
            tooltip += QStringLiteral(" (") + keys + QLatin1Char(')');
        }
        action->setToolTip(tooltip);
        connect(action, &QAction::triggered, this, run);
        bar->addAction(action);
        addAction(action);
        return action;
    };
    add(QStringLiteral("LevelsFolder"), QStringLiteral("Папка…"),
        QStringLiteral("Показать уровни другой папки"), QString(), [this] { chooseFolder(); });
    bar->addSeparator();
    add(QStringLiteral("LevelsOpen"), QStringLiteral("Открыть"),
        QStringLiteral("Открыть выбранную страницу в редакторе (Enter, двойной щелчок)"), QString(),
        [this] { openRow(selectedRow()); });
    add(QStringLiteral("NewLevel"), QStringLiteral("Новый уровень…"),
        QStringLiteral("Новая страница рядом с выбранной, с пустым уровнем заданного размера"),
        QStringLiteral("Ctrl+N"), [this] { newLevel(true); });
    add(QStringLiteral("CopyLevel"), QStringLiteral("Копия уровня"),
        QStringLiteral("Новая страница рядом с выбранной, с тем же уровнем"),
        QStringLiteral("Ctrl+Shift+N"), [this] { newLevel(false); });

    // The page's commands every window offers: their keys act here too.
    const SessionCommands& shared = m_session.commands();
    for (const SessionCommand command :
         {SessionCommand::Save, SessionCommand::SaveAs, SessionCommand::Play}) {
        addAction(&shared.action(command));
    }
}

void LevelsWindow::showEvent(QShowEvent* event)
{
    // Where the user left it last time, else down the screen's left edge.
    if (!event->spontaneous() &&
        !restoreGeometry(QSettings().value(kLevelsGeometryKey).toByteArray())) {
        // Its frame is not known before it is shown: a tenth of the height is left for it.
        const QRect available = screen()->availableGeometry();
        // Only for shows the program makes, not spontaneous ones from the window system. E.g. on
        // an available area of 1920 × 1080 the window becomes 640 × 972, placed at the area's top
        // left.
        resize(std::min(kWidth, available.width()), available.height() * 9 / 10);
        move(available.topLeft());
    }
    QMainWindow::showEvent(event);
    m_list->setFocus();
    // Once the window is shown the viewport has its size, so the rows on screen can be found and
    // read first.
    rowsShown();
}

void LevelsWindow::closeEvent(QCloseEvent* event)
{
    // Saved on every close and restored by showEvent the next time the window is shown.
    QSettings().setValue(kLevelsGeometryKey, saveGeometry());
    QMainWindow::closeEvent(event);
}

void LevelsWindow::showFolder(const QString& folder)
{
    // Paths are compared cleaned and absolute, so the same folder written another way is listed
    // again rather than reset.
    const QString listed = QDir::cleanPath(QDir(folder).absolutePath());
    if (listed == m_folder) {
        listAgain();
        return;
    }
    // A new folder resets everything tied to the old one. The generation goes up so late pictures
    // and cards are dropped, the model is emptied, the reading counts restart, and the game
    // pictures must be read again before any card.
    m_folder = listed;
    m_folderProblem.clear();
    ++m_generation;
    m_listedOnce = false;
    m_reading = 0;
    m_allReadTold = false;
    m_pictures.reset();
    m_model->setPages({});
    markOpenPage();
    const QString shown = QDir::toNativeSeparators(m_folder);
    m_folderLabel->setText(shown);
    m_folderLabel->setToolTip(shown);
    setWindowTitle(QStringLiteral("Уровни игры — ") + QDir(m_folder).dirName());
    m_watch->watchFolder(m_folder);
    m_loader->readPictures(m_generation, m_folder);
    listAgain();
    showStatus();
}

void LevelsWindow::chooseFolder()
{
    const QString chosen = dialogs::folder(this, FolderDialogKind::Levels, m_folder);
    if (!chosen.isEmpty()) {
        showFolder(chosen);
    }
}

void LevelsWindow::listAgain()
{
    if (!m_folder.isEmpty()) {
        // Each listing gets a new request number; listed shows only answers newer than the last
        // one shown.
        m_loader->list(++m_listRequests, m_folder);
    }
}

void LevelsWindow::listed(quint64 request, const PageFolder& folder)
{
    // An answer about a folder left, or older than one shown, is not shown.
    if (request <= m_listShown || folder.folder != m_folder) {
        return;
    }
    m_listShown = request;
    m_folderProblem = folder.problem;
    // The first listing of a folder replaces the rows. Later ones are merged, so rows already read
    // keep their cards.
    if (!m_listedOnce) {
        m_listedOnce = true;
        m_model->setPages(folder.pages);
    } else {
        m_model->updatePages(folder.pages);
    }
    QStringList watched;
    // Only pages without a problem are watched for changes.
    for (const FolderPage& page : folder.pages) {
        if (page.problem.isEmpty()) {
            watched << page.path;
        }
    }
    m_watch->watchPages(watched);

    // A page just made by newLevel is selected first. Otherwise, where nothing is selected, the
    // open page is, and failing that the first row.
    QString select = std::exchange(m_selectAfterListing, QString());
    if (select.isEmpty() && selectedRow() < 0) {
        select = m_model->openPage();
    }
    if (const int row = m_model->rowOf(select); row >= 0) {
        m_list->setCurrentIndex(m_model->index(row));
        m_list->scrollTo(m_model->index(row));
    } else if (selectedRow() < 0 && m_model->rowCount() > 0) {
        m_list->setCurrentIndex(m_model->index(0));
    }
    rowsShown();
    showStatus();
    emit listShown();
}

void LevelsWindow::picturesRead(quint64 generation, const LevelsLoader::Pictures& pictures)
{
    // Pictures for a folder already left are dropped.
    if (generation != m_generation) {
        return;
    }
    // Card reading waits for these pictures, so reading the cards and drawing the open text both
    // start here.
    m_pictures = pictures;
    readMore();
    drawOpenText();
}

void LevelsWindow::readMore()
{
    // The pictures are drawn with the folder's game pictures: not before they are read.
    if (!m_pictures) {
        return;
    }
    // A page waits for each thread, so that none idles while this thread is busy; no more,
    // so that rows scrolled into view are read next.
    while (m_reading < 2 * m_loader->threads()) {
        const std::optional<int> next = m_model->takeNextToRead();
        if (!next) {
            break;
        }
        const LevelRow& row = *m_model->rowAt(*next);
        // row.stamp goes with the request, so setCard drops a card for a file that changed
        // meanwhile.
        m_loader->readCard(m_generation, row.page, row.stamp, *m_pictures);
        ++m_reading;
        m_allReadTold = false;
    }
    // Nothing is being read only where nothing is left to read.
    if (m_listedOnce && m_reading == 0 && !m_allReadTold) {
        // allRead is told once each time reading runs dry; any new request clears the flag.
        m_allReadTold = true;
        showStatus();
        emit allRead();
    }
}

void LevelsWindow::cardRead(quint64 generation, const QString& fileName, quint64 stamp,
                            const PageCard& card)
{
    if (generation != m_generation) {
        return;
    }
    // The count drops for every answer about this folder, whether taken or stale, which frees a
    // place for readMore.
    --m_reading;
    m_model->setCard(fileName, stamp, card);
    readMore();
    // While reading goes on, the timer refreshes the status count at most every kStatusLookMs.
    // When reading ends, readMore shows it at once.
    if (m_reading > 0 && !m_statusLook.isActive()) {
        m_statusLook.start();
    }
}

void LevelsWindow::rowsShown()
{
    const int rows = m_model->rowCount();
    int first = -1;
    int last = -1;
    if (rows > 0) {
        const QRect viewport = m_list->viewport()->rect();
        // Rows are found at the viewport's top and bottom edges. Where no row lies under the
        // bottom edge, as in a short list, the last row counts as shown.
        first = std::max(0, m_list->indexAt(viewport.topLeft()).row());
        const QModelIndex bottom = m_list->indexAt(QPoint(0, viewport.bottom()));
        last = bottom.isValid() ? bottom.row() : rows - 1;
    }
    m_model->setShownRows(first, last);
    readMore();
}

void LevelsWindow::pageNamed(const QString& path)
{
    // Another page opened (or saved under another name) elsewhere: the list goes with it. A
    // save of the same page leaves a folder chosen with «Папка…» shown.
    const bool otherPage = path != std::exchange(m_namedPage, path);
    // Only a different page in another folder switches folders. The same page saved again, or one
    // in the folder shown, only marks the open row.
    if (otherPage && !path.isEmpty() && folderOf(path) != m_folder) {
        showFolder(folderOf(path));
        return;
    }
    markOpenPage();
}

void LevelsWindow::markOpenPage()
{
    const QString path = m_session.page().path();
    const bool here = !path.isEmpty() && folderOf(path) == m_folder;
    // The model gets the file name alone, or an empty name where the open page is not in this
    // folder.
    m_model->setOpenPage(here ? QFileInfo(path).fileName() : QString());
    // Once the events at hand are done: whoever named the page may not be done with it.
    m_modifiedLook.start(0);
    drawOpenText();
}

void LevelsWindow::drawOpenText()
{
    // Any pending rest timer is stopped, since this draw covers the latest text.
    m_textRest.stop();
    // A text larger than any page the list reads keeps the row as it was last drawn.
    if (m_model->openPage().isEmpty() || !m_pictures ||
        m_session.textDocument().characterCount() > kLargestListedPage) {
        return;
    }
    // One at a time: the text changed while one is drawn is drawn when it is done.
    if (m_textBeingRead) {
        m_textChangedMeanwhile = true;
        return;
    }
    m_textBeingRead = true;
    m_textChangedMeanwhile = false;
    // m_textRequests grows with each draw, so openTextRead keeps only the answer to the latest
    // one.
    m_loader->readText(++m_textRequests, m_session.textDocument().toRawText(), *m_pictures);
}

void LevelsWindow::openTextRead(quint64 request, const PageCard& card)
{
    // A change made while this card was being drawn makes it out of date: a new draw starts and
    // this card is dropped.
    m_textBeingRead = false;
    if (m_textChangedMeanwhile) {
        drawOpenText();
        return;
    }
    // Kept only while it answers the latest request and a page is still open in this folder.
    if (request == m_textRequests && !m_model->openPage().isEmpty()) {
        m_model->setOpenCard(card);
    }
}

void LevelsWindow::lookAtModified()
{
    m_modifiedLook.stop();
    // The mark shows only for a page open in this folder.
    m_model->setOpenModified(!m_model->openPage().isEmpty() && m_session.page().isModified());
}

void LevelsWindow::showStatus()
{
    m_statusLook.stop();
    // Status is chosen in this order: no folder, then the folder's own problem, then not yet
    // listed, then the counts.
    if (m_folder.isEmpty()) {
        m_count->setText(levels_texts::noFolderYet());
        return;
    }
    if (!m_folderProblem.isEmpty()) {
        m_count->setText(m_folderProblem);
        return;
    }
    if (!m_listedOnce) {
        m_count->setText(levels_texts::reading());
        return;
    }
    int levels = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const LevelListModel::Shown shown = m_model->shown(row);
        // A page counts as holding a level only once read and not greyed, so unread rows are not
        // counted.
        levels += shown.summary != nullptr && !shown.greyed() ? 1 : 0;
    }
    m_count->setText(
        levels_texts::pagesCounted(m_model->rowCount(), levels, m_model->unreadCount()));
}

int LevelsWindow::selectedRow() const
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.front().row();
}

QString LevelsWindow::sourcePage() const
{
    // The selected row's page where rowAt gives one, else the page open in the editor.
    if (const LevelRow* row = m_model->rowAt(selectedRow())) {
        return row->page.path;
    }
    return m_session.page().path();
}

void LevelsWindow::openRow(int row)
{
    if (const LevelRow* chosen = m_model->rowAt(row)) {
        m_session.page().open(chosen->page.path);
    }
}

void LevelsWindow::newLevel(bool blank)
{
    const QString source = sourcePage();
    if (source.isEmpty()) {
        dialogs::tell(this, {level::MessageKind::Warning, utf8(levels_texts::chooseSourceFirst())});
        return;
    }
    const QString folder = folderOf(source);
    NewLevelDialog::Proposal proposal{.sourceName = QFileInfo(source).fileName(),
                                      .folder = QDir(folder),
                                      .fileName = {},
                                      .size = std::nullopt,
                                      .ranges = m_session.field().ranges()};
    // Names for the folder shown come from the model's rows. Another folder is listed here, on
    // this thread.
    if (folder == m_folder) {
        std::vector<std::string> names;
        names.reserve(m_model->rows().size());
        for (const LevelRow& row : m_model->rows()) {
            names.push_back(row.key);
        }
        proposal.fileName = fromUtf8(page::nextFreePageName(names));
    } else {
        proposal.fileName = nextFreePageName(listPageFolder(folder));
    }
    // A blank level takes the source page's size where that page is read, lies in this folder and
    // fits the settings' ranges. Otherwise it takes the field settings' width and height.
    if (blank) {
        const page::SizeRanges ranges = proposal.ranges;
        const int row = m_model->rowOf(proposal.sourceName);
        const level::PageSummary* summary =
            folder == m_folder && row >= 0 ? m_model->shown(row).summary : nullptr;
        if (summary != nullptr && summary->size && ranges.width.holds(summary->size->width) &&
            ranges.height.holds(summary->size->height)) {
            proposal.size = summary->size;
        } else {
            proposal.size = page::FieldSizes{m_session.field().width(), m_session.field().height()};
        }
    }
    const std::optional<NewLevelFile> made = makeNewLevel(m_session, source, proposal, this);
    if (!made) {
        return;
    }
    // The new file is selected once the listing started below comes back.
    m_selectAfterListing = QFileInfo(made->path).fileName();
    // Warns only for a blank level, where makeNewLevel reports an ins1() of a form it did not
    // rewrite.
    if (blank && made->ins1 == level::Ins1Form::Other) {
        statusBar()->showMessage(levels_texts::replaceIns1ByHand(m_selectAfterListing));
    }
    listAgain();
}
