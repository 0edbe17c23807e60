// The map window's menus, toolbars and keys: the tools from the table of tools, and every
// command from the table of commands below, so that a command's caption, keys, tooltip, menu
// and slot are one row. A key is written in its row alone: the menu's entry, the toolbar's
// tooltip, the window's shortcut and the map's taking it while it has the focus all come from
// there.
#include "window/document/grid_document.h"
#include "window/map/map_command.h"
#include "window/map/map_scatter.h"
#include "window/map/map_status_line.h"
#include "window/map/map_view.h"
#include "window/map/map_window.h"
#include "window/map/menu_entry.h"
#include "window/map/picture_saver.h"
#include "window/map/region_commands.h"
#include "window/session/page_pictures.h"
#include "window/session/session.h"
#include "window/session/session_commands.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

// The tooltip for the change commands while they are disabled for want of an open page.
const QString kOpenAPageFirst = QStringLiteral("Сначала откройте страницу игры (Ctrl+O)");
// The rule of level/field/wall_shadows.h, as «Тени стен» states it.
const QString kShadowRule =
    QStringLiteral("Стена (02–06) бросает тень на первую сторону — вправо (02), вниз (03), "
                   "влево (04), вверх (05), —\nгде соседняя клетка лежит в поле и не стена; "
                   "стене без такой стороны — 06.\nТени стен выделения, а без него всего поля");

} // namespace

QToolBar* MapWindow::addBar(const QString& title, const QString& name)
{
    QToolBar* toolBar = addToolBar(title);
    // showEvent finds the view bar by this object name.
    toolBar->setObjectName(name);
    // Fixed in place, so the rows keep the order createCommands gives them.
    toolBar->setMovable(false);
    return toolBar;
}

void MapWindow::createMenus()
{
    // By CommandMenu.
    const QString titles[] = {QStringLiteral("&Правка"), QStringLiteral("&Вид"),
                              QStringLiteral("&Уровень")};
    // titles is indexed like m_menus, so CommandMenu's values must run 0, 1, 2 in this order.
    for (std::size_t i = 0; i < m_menus.size(); ++i) {
        m_menus[i] = menuBar()->addMenu(titles[i]);
        m_menus[i]->setToolTipsVisible(true);
    }
}

QMenu& MapWindow::menu(CommandMenu which) const
{
    // Valid only after createMenus has filled m_menus.
    return *m_menus[static_cast<std::size_t>(which)];
}

void MapWindow::createTools()
{
    m_tools = addBar(QStringLiteral("Инструменты"), QStringLiteral("MapTools"));
    auto* group = new QActionGroup(this);
    QMenu& inMenu = menu(CommandMenu::Level);
    // A second group, owned by the menu, makes the menu's tool entries exclusive as well.
    auto* menuGroup = new QActionGroup(&inMenu); // shown as one choice there too
    for (const MapToolEntry& entry : mapTools()) {
        QAction* action = m_tools->addAction(
            withKeys(entry.caption, QKeySequence(entry.key).toString(QKeySequence::PortableText)));
        action->setObjectName(entry.name);
        action->setCheckable(true);
        // The checked tool is found by address, so the view's tool must be the very entry from
        // mapTools(). The lambdas below hold &entry for the same comparison.
        action->setChecked(&entry == &m_view->tool());
        group->addAction(action);
        connect(action, &QAction::triggered, m_view, [this, &entry] { m_view->setTool(entry); });
        // When the view switches tools itself, each toolbar button rechecks against its entry.
        connect(m_view, &MapView::toolChanged, action,
                [this, action, &entry] { action->setChecked(&entry == &m_view->tool()); });
        menuGroup->addAction(addMenuEntry(inMenu, *action, entry.caption, QKeySequence(entry.key)));
    }
}

void MapWindow::createCommands()
{
    // These wrap a no-argument member of the view, the region commands or this window into the
    // no-argument callable a row's run takes.
    const auto onView = [this](void (MapView::*command)()) {
        return [this, command] { (m_view->*command)(); };
    };
    const auto onRegions = [this](void (RegionCommands::*command)()) {
        return [this, command] { (m_regions->*command)(); };
    };
    const auto onWindow = [this](void (MapWindow::*command)()) {
        return [this, command] { (this->*command)(); };
    };
    SessionCommands& shared = m_session.commands();
    auto* scatter = new MapScatter(m_document, *m_view, this);
    // Brief on the line, a line a row of the dialog in its tooltip.
    connect(scatter, &MapScatter::message, m_status,
            [this](const QString& brief, const QString& whole) {
                m_status->pass(brief, whole, 20000);
            });
    // In toolbar and menu order. KeyReach::Map keys act while the map has the focus,
    // KeyReach::Window ones anywhere in this window (map_command.h); the menus show both.
    const MapCommand commands[] = {
        {.name = QStringLiteral("MapUndo"),
         .caption = QStringLiteral("Отменить"),
         .keys = {QStringLiteral("Ctrl+Z")},
         .reach = KeyReach::Window,
         .run = [this] { m_document.document()->undo(); }},
        {.name = QStringLiteral("MapRedo"),
         .caption = QStringLiteral("Повторить"),
         .keys = {QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")},
         .reach = KeyReach::Window,
         .run = [this] { m_document.document()->redo(); }},
        {.name = QStringLiteral("SelectAll"),
         .caption = QStringLiteral("Выделить всё"),
         .keys = {QStringLiteral("Ctrl+A")},
         .run = onRegions(&RegionCommands::selectAll),
         .bar = CommandBar::Edit,
         .separatorBefore = true},
        {.name = QStringLiteral("ClearSelection"),
         .caption = QStringLiteral("Снять выделение"),
         // Esc drops a block being pasted, or a drag, first (MapView::handleKey).
         .keys = {QStringLiteral("Esc"), QStringLiteral("Ctrl+Shift+A")},
         .run = onRegions(&RegionCommands::clearSelection),
         .bar = CommandBar::Edit},
        {.name = QStringLiteral("CopyCells"),
         .caption = QStringLiteral("Копировать"),
         .keys = {QStringLiteral("Ctrl+C")},
         .run = onRegions(&RegionCommands::copySelection),
         .bar = CommandBar::Edit,
         .separatorBefore = true},
        {.name = QStringLiteral("CutCells"),
         .caption = QStringLiteral("Вырезать"),
         .keys = {QStringLiteral("Ctrl+X")},
         .run = onRegions(&RegionCommands::cutSelection),
         .bar = CommandBar::Edit},
        {.name = QStringLiteral("PasteCells"),
         .caption = QStringLiteral("Вставить"),
         .keys = {QStringLiteral("Ctrl+V")},
         .run = onView(&MapView::startPaste),
         .bar = CommandBar::Edit,
         .keysNote = QStringLiteral("щелчок кладёт блок"),
         .runByKeys = onView(&MapView::pasteAtCursor)},
        {.name = QStringLiteral("DeleteCells"),
         .caption = QStringLiteral("Очистить"),
         .keys = {QStringLiteral("Delete")},
         .run = onRegions(&RegionCommands::deleteSelection),
         .bar = CommandBar::Edit},
        {.name = QStringLiteral("MirrorLeftRight"),
         .caption = QStringLiteral("Отразить ↔"),
         .keys = {QStringLiteral("X")},
         .run = onRegions(&RegionCommands::mirrorLeftRight),
         .bar = CommandBar::Edit,
         .separatorBefore = true},
        {.name = QStringLiteral("MirrorTopBottom"),
         .caption = QStringLiteral("Отразить ↕"),
         .keys = {QStringLiteral("Y")},
         .run = onRegions(&RegionCommands::mirrorTopBottom),
         .bar = CommandBar::Edit},
        {.name = QStringLiteral("ReplaceCode"),
         .caption = QStringLiteral("Заменить код…"),
         .keys = {QStringLiteral("Ctrl+H")},
         .run = onWindow(&MapWindow::askReplace),
         .bar = CommandBar::Edit,
         .tip = QStringLiteral("Заменить код")},
        {.name = QStringLiteral("ZoomIn"),
         .caption = QStringLiteral("Увеличить"),
         .keys = {QStringLiteral("Ctrl++"), QStringLiteral("Ctrl+=")},
         .reach = KeyReach::Window,
         .run = onView(&MapView::zoomIn),
         .menu = CommandMenu::View},
        {.name = QStringLiteral("ZoomOut"),
         .caption = QStringLiteral("Уменьшить"),
         .keys = {QStringLiteral("Ctrl+-")},
         .reach = KeyReach::Window,
         .run = onView(&MapView::zoomOut),
         .menu = CommandMenu::View},
        {.name = QStringLiteral("FitMap"),
         .caption = QStringLiteral("Целиком"),
         .keys = {QStringLiteral("Ctrl+0")},
         .reach = KeyReach::Window,
         .run = onView(&MapView::fitToWindow),
         .bar = CommandBar::View,
         .menu = CommandMenu::View,
         .keysInCaption = true},
        {.name = QStringLiteral("ZoomToGame"),
         .caption = QStringLiteral("Как в игре (17 px)"),
         .keys = {QStringLiteral("Ctrl+1")},
         .reach = KeyReach::Window,
         .run = onView(&MapView::zoomToGameCells),
         .menu = CommandMenu::View,
         .tip = QStringLiteral("Клетки по 17 пикселей, как их рисует игра")},
        {.name = QStringLiteral("GamePictures"),
         .caption = QStringLiteral("Картинки игры"),
         .keys = {QStringLiteral("G")},
         .run = [this] { pictures().setShown(m_picturesShown->isChecked()); },
         .bar = CommandBar::Level,
         .menu = CommandMenu::View,
         .separatorBefore = true,
         .tip = QStringLiteral("Клетки картинками игры из папки страницы, а не цветами"),
         .disabledTip = QStringLiteral("В папке картинок нет картинок игры (1.gif, 49.gif…): "
                                       "выберите другую («Папка картинок…»)"),
         .checkable = true,
         .made = &m_picturesShown},
        {.name = QStringLiteral("PictureFolder"),
         .caption = QStringLiteral("Папка картинок…"),
         .reach = KeyReach::Window,
         .run = [this] { pictures().chooseFolder(); },
         .menu = CommandMenu::View,
         .tip = QStringLiteral("Другая папка с картинками игры для этой страницы")},
        {.name = QStringLiteral("SavePicture"),
         .caption = QStringLiteral("Сохранить картинку…"),
         .keys = {QStringLiteral("Ctrl+Shift+E")},
         .reach = KeyReach::Window,
         .run = [this] { m_pictureSaver->save(); },
         .bar = CommandBar::Level,
         .menu = CommandMenu::Level,
         .separatorBefore = true},
        {.name = QStringLiteral("FieldSizeAction"),
         .caption = QStringLiteral("Размер поля…"),
         .keys = {QStringLiteral("Ctrl+Shift+R")},
         .reach = KeyReach::Window,
         .run = onWindow(&MapWindow::askFieldSize),
         .bar = CommandBar::Level,
         .menu = CommandMenu::Level,
         .separatorBefore = true,
         .tip = QStringLiteral("Изменит ширину и высоту поля")},
        {.name = QStringLiteral("WallShadows"),
         .caption = QStringLiteral("Тени стен"),
         .keys = {QStringLiteral("Ctrl+Shift+T")},
         .reach = KeyReach::Window,
         .run = onRegions(&RegionCommands::setWallShadows),
         .bar = CommandBar::Level,
         .menu = CommandMenu::Level,
         .tip = kShadowRule},
        {.name = QStringLiteral("ScatterAction"),
         .caption = QStringLiteral("Рассыпать…"),
         .keys = {QStringLiteral("Ctrl+Shift+K")},
         .reach = KeyReach::Window,
         .run = [scatter] { scatter->open(); },
         .bar = CommandBar::Level,
         .menu = CommandMenu::Level,
         .tip = QStringLiteral("Поставить на свободные клетки выделения, а без него всего поля, "
                               "ровно столько норок, еды, камней…, сколько сказано")},
        {.reach = KeyReach::Window,
         .bar = CommandBar::Level,
         .menu = CommandMenu::Level,
         .shared = &shared.action(SessionCommand::Play)},
        {.reach = KeyReach::Window,
         .menu = CommandMenu::Level,
         .shared = &shared.action(SessionCommand::ReloadOnSave)},
        {.reach = KeyReach::Window,
         .menu = CommandMenu::Level,
         .shared = &shared.action(SessionCommand::Versions)},
        {.reach = KeyReach::Window,
         .bar = CommandBar::Level,
         .menu = CommandMenu::Level,
         .separatorBefore = true,
         .shared = &shared.action(SessionCommand::LevelParameters)},
        {.reach = KeyReach::Window,
         .menu = CommandMenu::Level,
         .separatorBefore = true,
         .shared = &shared.action(SessionCommand::Levels)},
        {.name = QStringLiteral("ShowChanges"),
         .caption = QStringLiteral("Изменения"),
         .keys = {QStringLiteral("Ctrl+D")},
         .reach = KeyReach::Window,
         .run = onWindow(&MapWindow::changesToggled),
         .bar = CommandBar::Level,
         .menu = CommandMenu::View,
         .separatorBefore = true,
         .tip =
             QStringLiteral("Отметить клетки, изменённые после открытия или сохранения страницы"),
         .disabledTip = kOpenAPageFirst,
         .checkable = true,
         .made = &m_showChanges},
        {.name = QStringLiteral("NextChange"),
         .caption = QStringLiteral("Следующее изменение"),
         .keys = {QStringLiteral("F8")},
         .reach = KeyReach::Window,
         .run = [this] { moveToChange(true); },
         .menu = CommandMenu::View,
         .disabledTip = kOpenAPageFirst,
         .made = &m_nextChange},
        {.name = QStringLiteral("PreviousChange"),
         .caption = QStringLiteral("Предыдущее изменение"),
         .keys = {QStringLiteral("Shift+F8")},
         .reach = KeyReach::Window,
         .run = [this] { moveToChange(false); },
         .menu = CommandMenu::View,
         .disabledTip = kOpenAPageFirst,
         .made = &m_previousChange},
    };
    // The view's own bar beside the tools, then the editing and the level's commands each on a
    // row of its own, so that at the map's usual width none of the commands hides behind a
    // toolbar's »» (before, «Размер поля…» and «Играть» did).
    QToolBar* view = addBar(QStringLiteral("Вид"), QStringLiteral("MapViewBar"));
    // The view bar joins the tools' row created in createTools, and each break starts a new row
    // for the edit and level bars.
    addToolBarBreak();
    QToolBar* edit = addBar(QStringLiteral("Правка"), QStringLiteral("MapCommands"));
    addToolBarBreak();
    QToolBar* level = addBar(QStringLiteral("Уровень"), QStringLiteral("MapLevel"));
    // Indexed by CommandBar. The null at index 0 leaves rows with that bar out of every toolbar,
    // and View last means its value is 3.
    QToolBar* const bars[] = {nullptr, edit, level, view}; // by CommandBar
    for (const MapCommand& command : commands) {
        const CommandActions actions = makeCommandActions(command, this);
        if (command.made != nullptr) {
            *command.made = actions.button;
        }
        // Every row's keys go to the view. Window-reach rows are also added to the window, so
        // their shortcuts work anywhere in it.
        m_view->takeKeys(actions.keys, actions.keysAction);
        if (command.reach == KeyReach::Window) {
            addAction(actions.keysAction); // its shortcuts live wherever the focus is in here
        }
        const auto lineBefore = [&command](QWidget& where) {
            // A separator only when something is already there, so no bar or menu starts with a
            // line.
            return command.separatorBefore && !where.actions().isEmpty();
        };
        if (QToolBar* bar = bars[static_cast<int>(command.bar)]) {
            if (lineBefore(*bar)) {
                bar->addSeparator();
            }
            bar->addAction(actions.button);
        }
        QMenu& inMenu = menu(command.menu);
        if (lineBefore(inMenu)) {
            inMenu.addSeparator();
        }
        // What the button does, the first key beside it.
        addMenuEntry(inMenu, *actions.button,
                     command.shared != nullptr ? command.shared->text() : command.caption,
                     actions.keys.value(0));
    }
    // Ctrl+S and Ctrl+Shift+S save from the map as well.
    addAction(&shared.action(SessionCommand::Save));
    addAction(&shared.action(SessionCommand::SaveAs));
    // Connected last, after every .made pointer it uses has been set.
    connectChangeCommands();
}
