/*
 * Builds the map window around the session's grid document: the map view in the centre, the
 * palette and check panel docked on the right, and a status line at the bottom. The constructor
 * wires the signals that keep the parts in step. The palette's choice goes to the view, the
 * check's findings become marks, and the map's cell cursor and the editor's text cursor follow
 * each other. Document, field and game changes refresh the status line. Resizing the field joins
 * the grid edit, the page's size edits and the settings change into one rewrite. The window keeps
 * its geometry in QSettings and closes when its editor parent is hidden by the program.
 */
#include "window/map/map_window.h"

#include "level/commands/messages.h"
#include "level/page_level/page_size_edits.h"
#include "level/region/cell_area.h"
#include "window/document/grid_document.h"
#include "window/field_settings.h"
#include "window/map/check_panel.h"
#include "window/map/field_size_dialog.h"
#include "window/map/map_palette.h"
#include "window/map/map_single_keys.h"
#include "window/map/map_status.h"
#include "window/map/map_status_line.h"
#include "window/map/map_view.h"
#include "window/map/picture_saver.h"
#include "window/map/region_commands.h"
#include "window/map/replace_code_dialog.h"
#include "window/open_save/page_actions.h"
#include "window/play/game_in_browser.h"
#include "window/play/game_status_label.h"
#include "window/session/page_pictures.h"
#include "window/session/session.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

// m_regions is built before m_view, in declaration order, so its cell-cursor lambda reads m_view
// only when called later and never during construction.
MapWindow::MapWindow(Session& session, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_session(session), m_field(session.field()),
      m_document(session.document()),
      m_regions(new RegionCommands(
          m_document, [this] { return m_view->cellCursor(); }, this)),
      m_view(new MapView(m_document, *m_regions, this)), m_palette(new MapPalette(this)),
      m_status(new MapStatusLine(this))
{
    session.addView(*this);
    setObjectName(QStringLiteral("MapWindow"));
    setWindowTitle(QStringLiteral("Карта уровня"));
    setCentralWidget(m_view);

    auto* paletteDock = new QDockWidget(QStringLiteral("Палитра"), this);
    paletteDock->setObjectName(QStringLiteral("PaletteDock"));
    paletteDock->setFeatures(QDockWidget::DockWidgetMovable);
    paletteDock->setWidget(m_palette);
    addDockWidget(Qt::RightDockWidgetArea, paletteDock);

    // The check panel reads the same document and field settings as the view, so its findings
    // refer to the cells shown here.
    auto* check = new CheckPanel(m_document, m_field, this);
    auto* checkDock = new QDockWidget(QStringLiteral("Проверка уровня"), this);
    checkDock->setObjectName(QStringLiteral("CheckDock"));
    checkDock->setFeatures(QDockWidget::DockWidgetMovable);
    checkDock->setWidget(check);
    addDockWidget(Qt::RightDockWidgetArea, checkDock, Qt::Vertical);
    // Each new set of findings replaces the view's marks as a whole.
    connect(check, &CheckPanel::findingsChanged, m_view,
            [this, check] { m_view->setFindingMarks(findingMarks(check->findings())); });
    connect(check, &CheckPanel::writeSizesRequested, this, &MapWindow::writeSizesToPage);
    // A cell picked in the check panel moves both cursors here. The view-focus test further down
    // would not pass the move on to the text.
    connect(check, &CheckPanel::cellChosen, this, [this](level::CellPosition cell) {
        m_view->setCellCursor(cell);
        moveTextCursorTo(cell);
    });
    connect(check, &CheckPanel::textChosen, this, &MapWindow::selectInText);

    // The line's own labels, never the status bar's messages, which would hide the cell.
    statusBar()->addWidget(m_status, 1);

    // Each part the saver needs is given as a lambda, so the cell size, the shown pictures and the
    // page path are read at save time, not now.
    m_pictureSaver = new PictureSaver(
        m_document, [this] { return m_view->cellSize(); },
        [this] { return pictures().shownPictures(); }, [this] { return m_session.page().path(); },
        this);
    connect(m_pictureSaver, &PictureSaver::written, m_status, [this](const QString& path) {
        const map_status::StatusText written = map_status::pictureWritten(path);
        m_status->pass(written.text, written.tip);
    });
    // menu() dereferences m_menus, so createMenus must run before createTools and createCommands.
    // createCommands sets m_picturesShown, which showPictures reads just below.
    createMenus();
    createTools();
    createCommands();
    connect(&pictures(), &PagePictures::changed, this, &MapWindow::showPictures);
    showPictures();
    connect(&m_view->selection(), &MapSelection::changed, this, &MapWindow::showSelectionSize);
    connect(m_regions, &RegionCommands::message, m_status,
            [this](const QString& said) { m_status->pass(said); });
    // The session sends its notes to every view, and only the ones addressed to this window are
    // shown.
    connect(&session, &Session::passingNote, m_status, [this](QWidget* view, const QString& text) {
        if (view == this) {
            m_status->pass(text);
        }
    });
    // The view takes the palette's current choice once, then follows each change.
    m_view->setChoice(m_palette->choice());
    connect(m_palette, &MapPalette::choiceChanged, m_view, &MapView::setChoice);
    // A code picked from the map replaces the palette's choice with that bare code and an empty
    // stamp.
    connect(m_view, &MapView::codePicked, m_palette,
            [this](int code) { m_palette->choose({.code = code, .stamp = {}}); });
    connect(m_view, &MapView::shownCellChanged, this, &MapWindow::showStatus);
    connect(&m_field, &FieldSettings::changed, this, &MapWindow::showStatus);
    connect(m_view, &MapView::cellCursorMoved, this, [this](level::CellPosition cell) {
        // Only when the map has the focus, so cursor moves that did not come from the map do not
        // drag the editor's text cursor along.
        if (m_view->hasFocus()) {
            moveTextCursorTo(cell);
        }
    });
    connect(&m_session, &Session::textCursorChanged, this, &MapWindow::followTextCursor);
    // A document change can shift text offsets, so the cell under the text cursor is looked up
    // again.
    connect(&m_document, &GridDocument::changed, this, &MapWindow::followTextCursor);
    connect(&m_document, &GridDocument::edgeCellsKept, this, [this] {
        m_status->pass(QStringLiteral("Первая клетка 02 и последняя 04 остаются"),
                       QString::fromStdString(level::messages::edgeCellsKept()));
    });
    connect(&m_document, &GridDocument::paintRefused, this,
            [this](const QString& why) { m_status->pass(why); });
    connect(m_view, &MapView::splitRequested, this, [this] { m_session.split(this); });
    // When the game's tab was updated: short on the line, said whole as it happens.
    const auto showGame = [this](const QString& text) {
        // The tooltip is the whole status followed by the game's URL on a new line. An empty
        // status leaves the tooltip empty too.
        m_status->show(MapStatusLine::Item::Game, gameStatusBrief(text),
                       text.isEmpty() ? QString()
                                      : text + QLatin1Char('\n') +
                                            m_session.game().url().toString(QUrl::FullyEncoded));
    };
    showGame(m_session.game().statusText());
    connect(&m_session.game(), &GameInBrowser::statusChanged, m_status,
            [this, showGame](const QString& text) {
                showGame(text);
                // Besides the brief item, a non-empty status is also passed on as a passing
                // message.
                if (!text.isEmpty()) {
                    m_status->pass(text);
                }
            });
    // With a page open, the empty map's «Разбить» is offered only for the level the game
    // reads, an array outside the page's comments.
    m_view->setPageOpen(m_session.pageIsOpen());
    connect(&m_session, &Session::pageOpenChanged, m_view, &MapView::setPageOpen);

    new MapSingleKeys(*this, *m_view);

    // The parent must not be null. eventFilter watches it so that this window closes once the
    // editor hides.
    parent->installEventFilter(this);
    resize(900, 640);
}

PagePictures& MapWindow::pictures() const
{
    return m_session.pictures();
}

void MapWindow::showPictures()
{
    const PagePictures& pictures = this->pictures();
    // «Картинки игры» can be switched on only when the folder has pictures, and its check mirrors
    // the pictures' shown state.
    m_picturesShown->setEnabled(pictures.found());
    m_picturesShown->setChecked(pictures.shown());
    m_view->setPictures(pictures.shownPictures());
    const map_status::StatusText found = map_status::picturesText(pictures);
    m_status->show(MapStatusLine::Item::Pictures, found.text, found.tip);
    const map_status::StatusText skipped = map_status::skippedText(pictures);
    m_status->show(MapStatusLine::Item::Skipped, skipped.text, skipped.tip);
}

void MapWindow::askFieldSize()
{
    const level::LocatedGrid& grid = m_document.grid();
    if (grid.empty()) {
        // With no grid, the dialog is not opened and a message is passed instead.
        m_status->pass(map_status::noGrid());
        return;
    }
    const auto [widthMin, widthMax] = m_field.widthRange();
    const auto [heightMin, heightMax] = m_field.heightRange();
    // Each dimension goes in as its range from the settings plus the grid's current size as the
    // starting value.
    FieldSizeDialog dialog({widthMin, widthMax, static_cast<int>(grid.width())},
                           {heightMin, heightMax, static_cast<int>(grid.height())}, this);
    // The dialog is modal, and only an accepted dialog resizes.
    if (dialog.exec() == QDialog::Accepted) {
        resizeField(dialog.fieldWidth(), dialog.fieldHeight(), dialog.anchor());
    }
}

void MapWindow::resizeField(int width, int height, level::FieldAnchor anchor)
{
    std::optional<level::CellEdit> resized =
        level::resizeGrid(m_document.grid(), m_document.text(), width, height, anchor);
    // When resizeGrid gives nothing, nothing is rewritten and the same no-grid message is shown.
    if (!resized) {
        m_status->pass(map_status::noGrid());
        return;
    }
    rewriteWithPageSizes({std::move(*resized)}, width, height);
}

void MapWindow::writeSizesToPage()
{
    const level::LocatedGrid& grid = m_document.grid();
    if (!grid.empty()) {
        // No grid edit is made, only the page's size edits for the grid's present size, so the
        // page and the settings come to match the grid.
        rewriteWithPageSizes({}, static_cast<int>(grid.width()), static_cast<int>(grid.height()));
    }
}

void MapWindow::rewriteWithPageSizes(std::vector<level::CellEdit> edits, int width, int height)
{
    level::PageSizeEdits page = level::pageSizeEdits(m_document.text(), width, height);
    edits.insert(edits.end(), std::make_move_iterator(page.edits.begin()),
                 std::make_move_iterator(page.edits.end()));
    // Sorted ascending by text offset, so the grid edit and the page's size edits reach
    // rewriteField in text order, whichever order they were built in.
    std::sort(edits.begin(), edits.end(), [](const level::CellEdit& a, const level::CellEdit& b) {
        return a.offset < b.offset;
    });
    // The settings take the new size in the same undo step: undone, they go back with it.
    m_document.rewriteField(edits, SizesChange{&m_field, {width, height}});
    // When ins1() is written in a form the size edits don't cover, the user is told to change it
    // by hand, with the message kept up longer than usual.
    if (page.ins1 == level::Ins1Form::Other) {
        m_status->pass(QStringLiteral("Замените ins1() для новой ширины вручную"),
                       QStringLiteral("Функция ins1() страницы написана иначе: замените её для "
                                      "новой ширины вручную («Сгенерировать теги img»)"),
                       12000);
    }
}

void MapWindow::askReplace()
{
    // From the code under the cell cursor to the palette's code.
    const std::optional<int> under = m_document.codeAt(m_view->cellCursor());
    // When the cursor has no code under it, the dialog starts from code 1.
    auto* dialog = new ReplaceCodeDialog(under.value_or(1), m_view->choice().code, this);
    // The dialog is non-modal (open, not exec) and deletes itself on close. The replace runs only
    // on accept, but focus returns to the map either way.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, m_view,
            [this, dialog] { m_regions->replaceCode(dialog->from(), dialog->to()); });
    connect(dialog, &QDialog::finished, m_view, [this] { m_view->setFocus(); });
    dialog->open();
}

void MapWindow::showSelectionSize()
{
    const std::optional<level::CellArea>& area = m_view->selection().area();
    // An empty text clears the selection item when nothing is selected.
    m_status->show(MapStatusLine::Item::Selection,
                   area ? QString::fromStdString(level::selectedSizeText(*area)) : QString());
}

void MapWindow::moveTextCursorTo(level::CellPosition cell)
{
    const level::LocatedGrid& grid = m_document.grid();
    // Cells outside the grid are ignored, so the text cursor stays where it was.
    if (level::cellAt(grid, cell) == nullptr) {
        return;
    }
    // A length of 0 moves the editor's cursor to the cell's offset without selecting text.
    m_session.showInText(level::textOffset(grid, cell), 0);
}

void MapWindow::followTextCursor()
{
    // Skipped while hidden. showEvent calls it again, so changes made meanwhile are caught up.
    if (!isVisible()) {
        return;
    }
    const auto position = static_cast<std::size_t>(m_session.textCursor());
    // The cursor's offset is converted to a cell of the grid. setTextCell receives whatever
    // cellAtOffset returns, including an offset outside the grid.
    m_view->setTextCell(level::cellAtOffset(m_document.grid(), position));
}

void MapWindow::showStatus()
{
    // Like followTextCursor, skipped while hidden and redone in showEvent.
    if (!isVisible()) {
        return;
    }
    const level::LocatedGrid& grid = m_document.grid();
    // The cell item keeps room for the grid's widest cell text, so the line does not jump as the
    // cursor moves.
    m_status->keepCellRoom(grid);
    const std::optional<level::CellPosition> cell = m_view->shownCell();
    const map_status::StatusText cellText =
        cell ? map_status::cellText(m_document, *cell) : map_status::StatusText{};
    m_status->show(MapStatusLine::Item::Cell, cellText.text, cellText.tip);
    const map_status::SizesText sizes =
        map_status::sizesText(grid, m_field.width(), m_field.height());
    m_status->show(MapStatusLine::Item::Sizes, sizes.text, sizes.tip);
    // The sizes item is flagged when the grid's size and the settings' size differ.
    m_status->setWarning(MapStatusLine::Item::Sizes, sizes.differ);
}

void MapWindow::placeBesideEditor()
{
    // Beside the editor's window: on its right where the screen has room, else on its left;
    // where neither side has room for the whole window, on the roomier side made narrower
    // (over the editor only where even that side is too narrow to work in).
    const QWidget* editor = parentWidget();
    // The parent widget must exist, since its screen and frame are the reference.
    const QRect available = editor->screen()->availableGeometry();
    const QRect beside = editor->frameGeometry();
    const int gap = 8;
    // frame is the window system's border around the window, so each room below is the width the
    // window itself can take.
    const int frame = frameGeometry().width() - width();
    const int roomRight = available.right() - beside.right() - gap - frame;
    const int roomLeft = beside.left() - available.left() - gap - frame;
    // Right when the window fits there, or when it fits on neither side and the right is at least
    // as roomy. Example: screen 0–1919, editor 100–1000, frame 16, width 900 gives roomRight
    // 1919−1000−8−16 = 895 and roomLeft 100−0−8−16 = 76, so right.
    const bool right = width() <= roomRight || (width() > roomLeft && roomRight >= roomLeft);
    const int room = right ? roomRight : roomLeft;
    // With the example's room of 895 ≥ kNarrowest, the width becomes max(895, minimumWidth). Below
    // 480 the width is kept and the clamp pushes the window over the editor.
    if (width() > room && room >= kNarrowest) {
        // No narrower than its tools' row, over the editor's edge if need be.
        resize(std::max(room, minimumWidth()), height());
    }
    // In the example, x = 1000 + 1 + 8 = 1009, just right of the editor's frame.
    int x = right ? beside.right() + 1 + gap : beside.left() - gap - frameGeometry().width();
    // The std::max keeps the upper bound from falling below the lower one when the window is wider
    // than the screen, as std::clamp requires lo ≤ hi.
    x = std::clamp(x, available.left(),
                   std::max(available.left(), available.right() + 1 - frameGeometry().width()));
    const int y = std::clamp(beside.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - height()));
    move(x, y);
}

namespace {

// The QSettings key under which saveGeometry's bytes are kept between runs.
const QString kMapGeometryKey = QStringLiteral("map/geometry");

} // namespace

void MapWindow::keepPlace()
{
    // Saved on both hide and close, so the place is kept however the window goes away.
    QSettings().setValue(kMapGeometryKey, saveGeometry());
}

void MapWindow::closeEvent(QCloseEvent* event)
{
    keepPlace();
    QMainWindow::closeEvent(event);
}

void MapWindow::hideEvent(QHideEvent* event)
{
    keepPlace();
    QMainWindow::hideEvent(event);
}

void MapWindow::showEvent(QShowEvent* event)
{
    // The minimum width and the first placement are done on the first show only. Later shows keep
    // where the user put the window.
    if (!m_placed) {
        m_placed = true;
        // The tools' row whole, with the view's bar beside them: behind a »» the tools would be
        // found only by their keys.
        const auto* viewBar = findChild<QToolBar*>(QStringLiteral("MapViewBar"));
        // The tools' row plus the view's bar beside it. The view bar is looked up by the object
        // name addBar gave it.
        const int firstRow =
            m_tools->sizeHint().width() + (viewBar != nullptr ? viewBar->sizeHint().width() : 0);
        setMinimumWidth(std::max(minimumSizeHint().width(), firstRow));
        // Where the user left it last time, else beside the editor.
        if (!restoreGeometry(QSettings().value(kMapGeometryKey).toByteArray())) {
            placeBesideEditor();
        }
    }
    QMainWindow::showEvent(event);
    // These three skip their work while the window is hidden, so they are rerun on every show.
    followTextCursor();
    showStatus();
    showChangesCount();
}

bool MapWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The map goes with the editor once the editor has closed: not at its Close event, which
    // the editor may still refuse («Отмена» to unsaved changes). A hide the window system
    // makes (minimising) is no close.
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous()) {
        close();
    }
    // The event is always passed on and never eaten.
    return QMainWindow::eventFilter(watched, event);
}
