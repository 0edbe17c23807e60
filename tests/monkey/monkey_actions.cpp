/*
 * Turns a seed and a step number into one random user action and plays it against the editor and
 * map windows as synthetic Qt events. actionAt chooses an ActionKind from kTable in proportion to
 * its weight and gives the action a seed of its own. perform passes that seed to the World, runs
 * the matching helper, then lets the World answer any dialogs that opened and drains pending
 * events. Every choice the helpers make comes from world.random(). editsTheMap and savesThePage
 * sort kinds for callers that treat map edits and page saves apart.
 */
#include "tests/monkey/monkey_actions.h"

#include "testkit/hostile_texts.h"
#include "testkit/level_texts.h"
#include "tests/monkey/monkey_world.h"
#include "window/map/map_view.h"
#include "window/map/map_window.h"
#include "window/recovery/recovery_session.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <array>
#include <span>
#include <string>
#include <utility>

namespace monkey {

namespace {

// One row of kTable: the kind, the name nameOf reports for it, and its share of the draw in
// actionAt.
struct Weighted {
    ActionKind kind;
    const char* name;
    int weight;
};

// How often a user does each thing: typing and painting most, the files now and then.
constexpr std::array kTable{
    Weighted{ActionKind::TypeInText, "type in the text", 10},
    Weighted{ActionKind::KeyInText, "key in the text", 10},
    Weighted{ActionKind::PasteInText, "paste in the text", 5},
    Weighted{ActionKind::DropOnText, "drop on the text", 2},
    Weighted{ActionKind::SelectInText, "select with the mouse in the text", 3},
    Weighted{ActionKind::EditorButton, "editor's button", 6},
    Weighted{ActionKind::EditorCommand, "editor's command", 2},
    Weighted{ActionKind::SizeSetting, "size setting", 4},
    Weighted{ActionKind::MapTool, "map tool pressed or dragged", 12},
    Weighted{ActionKind::MapKey, "key in the map", 10},
    Weighted{ActionKind::MapCommand, "map command", 6},
    Weighted{ActionKind::UndoRedo, "undo or redo", 8},
    Weighted{ActionKind::OpenPage, "open a page", 2},
    Weighted{ActionKind::SavePage, "save the page", 2},
    Weighted{ActionKind::SavePageAs, "save the page as", 1},
    Weighted{ActionKind::PageChangedOnDisk, "page changed on disk", 1},
    Weighted{ActionKind::Play, "F5", 1},
    Weighted{ActionKind::RecoveryTick, "recovery writer's tick", 1},
    Weighted{ActionKind::CloseMap, "close the map", 1},
    Weighted{ActionKind::OpenMap, "open the map", 2},
};

// splitmix64: a well mixed number from any other.
std::uint64_t mixed(std::uint64_t value)
{
    // Each step is needed for the mixing: without the inner mixed() in actionAt, seed 1 at index 0
    // and seed 0 at index 1 would both XOR to 1 and draw the same action.
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}

// Works only on real arrays, so N is known at compile time; every table below goes through this
// overload.
template <typename T, std::size_t N> const T& pick(std::mt19937_64& random, const T (&items)[N])
{
    return items[randomBelow(random, static_cast<int>(N))];
}

template <typename T> T* pick(std::mt19937_64& random, const QList<T*>& items)
{
    // An empty list gives nullptr rather than an index, and the callers' usability checks skip a
    // null.
    return items.isEmpty() ? nullptr
                           : items.at(randomBelow(random, static_cast<int>(items.size())));
}

using Key = std::pair<Qt::Key, Qt::KeyboardModifiers>;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
// Not constexpr like the others, since it is built with operator| on two flags.
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Keys a user might press in the text: deleting, moving with and without Shift, clipboard
// shortcuts, and F5.
const Key kTextKeys[] = {
    {Qt::Key_Backspace, kNone}, {Qt::Key_Delete, kNone},    {Qt::Key_Return, kNone},
    {Qt::Key_Left, kShift},     {Qt::Key_Right, kShift},    {Qt::Key_Down, kShift},
    {Qt::Key_Up, kNone},        {Qt::Key_Home, kNone},      {Qt::Key_End, kShift},
    {Qt::Key_Home, kCtrl},      {Qt::Key_End, kCtrlShift},  {Qt::Key_A, kCtrl},
    {Qt::Key_C, kCtrl},         {Qt::Key_X, kCtrl},         {Qt::Key_V, kCtrl},
    {Qt::Key_Tab, kNone},       {Qt::Key_Escape, kNone},    {Qt::Key_Insert, kShift},
    {Qt::Key_Delete, kShift},   {Qt::Key_PageDown, kShift}, {Qt::Key_F5, kNone},
};

// Keys for the map view: digits, letters, arrows, clipboard shortcuts including Ctrl+Shift+V, zoom
// keys and F5.
const Key kMapKeys[] = {
    {Qt::Key_0, kNone},        {Qt::Key_1, kNone},        {Qt::Key_9, kNone},
    {Qt::Key_G, kNone},        {Qt::Key_F, kNone},        {Qt::Key_B, kNone},
    {Qt::Key_H, kNone},        {Qt::Key_X, kNone},        {Qt::Key_Left, kNone},
    {Qt::Key_Right, kShift},   {Qt::Key_Down, kShift},    {Qt::Key_Up, kNone},
    {Qt::Key_Home, kCtrl},     {Qt::Key_End, kCtrlShift}, {Qt::Key_A, kCtrl},
    {Qt::Key_X, kCtrl},        {Qt::Key_C, kCtrl},        {Qt::Key_V, kCtrl},
    {Qt::Key_V, kCtrlShift},   {Qt::Key_Delete, kNone},   {Qt::Key_Escape, kNone},
    {Qt::Key_Return, kNone},   {Qt::Key_Space, kNone},    {Qt::Key_D, kCtrl},
    {Qt::Key_1, kCtrl},        {Qt::Key_P, kCtrlShift},   {Qt::Key_H, kCtrl},
    {Qt::Key_Plus, kNone},     {Qt::Key_Minus, kNone},    {Qt::Key_Tab, kNone},
    {Qt::Key_PageDown, kNone}, {Qt::Key_M, kCtrl},        {Qt::Key_F5, kNone},
};

// Alt+Backspace is among the undo keys next to Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z.
const Key kUndoKeys[] = {{Qt::Key_Z, kCtrl},
                         {Qt::Key_Y, kCtrl},
                         {Qt::Key_Z, kCtrlShift},
                         {Qt::Key_Backspace, Qt::AltModifier}};

// Pieces typed into the text: single digits, separators, line breaks, fragments of the page's
// array syntax, and one non-Latin letter that typeKeys sends as Key_unknown.
const char* const kTyped[] = {"0",        "1",       "2",   "4",   "9",   ",",
                              "\n",       " ",       "02,", "04,", "999", "urr=array (",
                              "poleLen=", "poleVs=", "//",  "ф",   "\t",  "7,7,"};

QString gridOf(int width, int height, const char* lineBreak)
{
    // The codes are kept in a named vector so the span handed to gridForm points at live storage.
    const std::vector<int> codes = testkit::fieldCodes(width, height);
    return QString::fromStdString(testkit::gridForm(std::span<const int>(codes), width, lineBreak));
}

// What a user or another program may have left on the clipboard or drag.
QMimeData* hostileData(std::mt19937_64& random)
{
    // The caller owns the returned object: pasteInText hands it to the clipboard, which takes
    // ownership, and dropOnText holds it in a unique_ptr.
    auto* data = new QMimeData;
    switch (randomBelow(random, 10)) {
    case 0:
        break; // no formats at all: a clipboard nobody owns
    case 1:
        // A well-formed grid 10 to 13 cells wide and 8 high, with either Windows or Unix line
        // breaks.
        data->setText(
            gridOf(10 + randomBelow(random, 4), 8, randomBelow(random, 2) ? "\r\n" : "\n"));
        break;
    case 2:
        // A whole page of random length, up to about 4000 in the size passed to pageText.
        data->setText(QString::fromStdString(
            testkit::pageText(static_cast<std::size_t>(1 + randomBelow(random, 4000)))));
        break;
    case 3: {
        const std::vector<std::string> cells = testkit::sameCells(12, 8, "7");
        data->setText(
            QString::fromStdString(testkit::gridForm(std::span<const std::string>(cells), 12)));
        break;
    }
    case 4:
        data->setHtml(QStringLiteral("<b>07</b>,"));
        break;
    case 5:
        // The markdown format comes with a plain-text copy, so a paste that only reads text still
        // gets something.
        data->setData(QStringLiteral("text/markdown"), "**07**,");
        data->setText(QStringLiteral("**07**,"));
        break;
    case 6: {
        // Lone surrogates, a NUL, line and paragraph separators.
        const char16_t odd[] = {u'0', 0xD800, u'2', 0, u',', 0x2028, 0xDC00, 0x2029, u'\r'};
        // Built from the raw UTF-16 units so that the NUL and the lone surrogates survive, which a
        // conversion from UTF-8 would not allow.
        data->setText(QString(reinterpret_cast<const QChar*>(odd), std::size(odd)));
        break;
    }
    case 7:
        // Only the signature bytes of a PNG, with no text format at all.
        data->setData(QStringLiteral("image/png"), "\x89PNG");
        break;
    case 8:
        data->setText(QString::fromStdString(
            testkit::arrayForm(std::span<const int>(testkit::fieldCodes(12, 8)))));
        break;
    default:
        // A short two-row grid with no header, used for rolls 9 and above.
        data->setText(QStringLiteral("02,01,\n01,04,"));
        break;
    }
    return data;
}

QPoint pointIn(std::mt19937_64& random, const QWidget& widget, int outside)
{
    // The point may fall up to outside pixels beyond each edge; for a width of 100 and outside 60
    // the x is randomBelow(random, 220) - 60, from -60 up to 159.
    return {randomBelow(random, widget.width() + 2 * outside) - outside,
            randomBelow(random, widget.height() + 2 * outside) - outside};
}

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // The global position is mapped from the widget so that handlers reading globalPosition see a
    // consistent point.
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(&widget, &event);
}

// A press, a few moves and a release, anywhere in and around the widget.
void dragAround(std::mt19937_64& random, QWidget& widget, int outside)
{
    // One in five drags uses the right button; the modifiers array lists kNone twice, so two in
    // five drags have no modifier.
    const Qt::MouseButton button = randomBelow(random, 5) == 0 ? Qt::RightButton : Qt::LeftButton;
    const Qt::KeyboardModifiers modifiers[] = {kNone, kNone, kCtrl, kShift, Qt::AltModifier};
    const Qt::KeyboardModifiers modifier = pick(random, modifiers);
    QPoint at = pointIn(random, widget, outside);
    // The held button goes in both button and buttons on the press, only in buttons on the moves,
    // and only in button on the release, as a real mouse reports them.
    sendMouse(widget, QEvent::MouseButtonPress, at, button, button, modifier);
    for (int moves = randomBelow(random, 6); moves > 0; --moves) {
        at = pointIn(random, widget, outside);
        sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, button, modifier);
    }
    // The release happens where the last move ended, or at the press point when there were no
    // moves.
    sendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifier);
}

void clickIfUsable(QAbstractButton* button)
{
    // Hidden or disabled buttons are skipped, so a random pick can land on one and do nothing.
    if (button != nullptr && button->isVisible() && button->isEnabled()) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

void triggerIfUsable(QAction* action)
{
    // Actions that only hold a submenu are skipped along with disabled ones and nulls.
    if (action != nullptr && action->isEnabled() && action->menu() == nullptr) {
        action->trigger();
    }
}

// Types text as keys: QTest's own typing knows Latin letters alone.
void typeKeys(QWidget& widget, const QString& text)
{
    for (const QChar character : text) {
        // For ASCII the key code is the upper-case character: 'a' gives 0x41, which is Qt::Key_A,
        // and ',' gives 0x2C, Qt::Key_Comma. Other characters go out as Key_unknown carrying their
        // text.
        const int key = character == u'\n'           ? Qt::Key_Return
                        : character == u'\t'         ? Qt::Key_Tab
                        : character.unicode() < 0x80 ? character.toUpper().unicode()
                                                     : Qt::Key_unknown;
        // A typed line break sends "\r" as its text, the text a real Return key produces.
        const QString typed = character == u'\n' ? QStringLiteral("\r") : QString(character);
        QKeyEvent press(QEvent::KeyPress, key, kNone, typed);
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, kNone, typed);
        QApplication::sendEvent(&widget, &release);
    }
}

void typeInText(World& world)
{
    QPlainTextEdit& memo = world.memo();
    QTextCursor cursor = memo.textCursor();
    // The caret is placed at a random character position before typing, so input lands anywhere in
    // the document.
    cursor.setPosition(randomBelow(world.random(), world.document().characterCount()));
    memo.setTextCursor(cursor);
    memo.setFocus();
    for (int pieces = 1 + randomBelow(world.random(), 4); pieces > 0; --pieces) {
        typeKeys(memo, QString::fromUtf8(pick(world.random(), kTyped)));
    }
}

void keyInText(World& world)
{
    world.memo().setFocus();
    const auto& [key, modifiers] = pick(world.random(), kTextKeys);
    QTest::keyClick(&world.memo(), key, modifiers);
}

void pasteInText(World& world)
{
    // Either what the map copied or a text from elsewhere.
    if (MapWindow* map = world.map(); map != nullptr && randomBelow(world.random(), 3) == 0) {
        // Selects the whole map and then copies or cuts it; a cut also changes the map before the
        // paste.
        QTest::keyClick(&map->view(), Qt::Key_A, kCtrl);
        QTest::keyClick(&map->view(), randomBelow(world.random(), 2) ? Qt::Key_C : Qt::Key_X,
                        kCtrl);
    } else {
        // The clipboard takes ownership of the new QMimeData.
        QGuiApplication::clipboard()->setMimeData(hostileData(world.random()));
    }
    world.memo().setFocus();
    QTest::keyClick(&world.memo(), Qt::Key_V, kCtrl);
}

void dropOnText(World& world)
{
    // Enter, move and drop all go to the viewport, in the order a real drag delivers them, and
    // share this one data object.
    const std::unique_ptr<QMimeData> data(hostileData(world.random()));
    QWidget* viewport = world.memo().viewport();
    const QPoint at = pointIn(world.random(), *viewport, 0);
    const Qt::DropAction action = randomBelow(world.random(), 2) ? Qt::CopyAction : Qt::MoveAction;
    QDragEnterEvent enter(at, action, data.get(), Qt::LeftButton, kNone);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, action, data.get(), Qt::LeftButton, kNone);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, action, data.get(), Qt::LeftButton, kNone);
    QApplication::sendEvent(viewport, &drop);
}

void selectInText(World& world)
{
    QPlainTextEdit& memo = world.memo();
    // With nothing selected a press never starts a drag, whose loop waits for a real mouse.
    QTextCursor cursor = memo.textCursor();
    cursor.clearSelection();
    memo.setTextCursor(cursor);
    QWidget& viewport = *memo.viewport();
    const QPoint from = pointIn(world.random(), viewport, 0);
    sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, kNone);
    const QPoint to = pointIn(world.random(), viewport, 20);
    sendMouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, kNone);
    sendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, kNone);
}

void editorButton(World& world)
{
    // Picks one of Button1 to Button7; Button9 and Button10 are reached only through OpenPage and
    // SavePage in perform.
    const int number = 1 + randomBelow(world.random(), 7);
    clickIfUsable(&world.editor().button(QStringLiteral("Button%1").arg(number)));
}

void editorCommand(World& world)
{
    TForm1& form = world.editor().form();
    QList<QAction*> actions;
    for (QAction* action : form.findChildren<QAction*>()) {
        // Opening and saving are actions of their own in the table.
        if (!action->objectName().isEmpty() && action->objectName() != QStringLiteral("SaveAs")) {
            actions.append(action);
        }
    }
    // The page menu's actions sit on a tool button, not among the form's named actions, so they
    // are added separately.
    if (auto* menuButton = form.findChild<QToolButton*>(QStringLiteral("PageMenuButton"));
        menuButton != nullptr && menuButton->menu() != nullptr) {
        actions.append(menuButton->menu()->actions());
    }
    // With no candidates pick returns nullptr and nothing is triggered.
    triggerIfUsable(pick(world.random(), actions));
}

void sizeSetting(World& world)
{
    QSpinBox& box = world.editor().upDown(
        randomBelow(world.random(), 2) ? QStringLiteral("UpDown1") : QStringLiteral("UpDown2"));
    box.setFocus();
    switch (randomBelow(world.random(), 4)) {
    case 0:
        // Any value across the box's whole range, minimum and maximum included.
        box.setValue(box.minimum() +
                     randomBelow(world.random(), box.maximum() - box.minimum() + 1));
        break;
    case 1: {
        const Key keys[] = {{Qt::Key_Up, kNone},     {Qt::Key_Down, kNone},
                            {Qt::Key_PageUp, kNone}, {Qt::Key_PageDown, kNone},
                            {Qt::Key_Z, kCtrl},      {Qt::Key_Y, kCtrl}};
        const auto& [key, modifiers] = pick(world.random(), keys);
        QTest::keyClick(&box, key, modifiers);
        break;
    }
    case 2:
        box.selectAll();
        // The typed number runs from 0 to 299 and may lie outside the box's range.
        typeKeys(box, QString::number(randomBelow(world.random(), 300)));
        QTest::keyClick(&box, Qt::Key_Return);
        break;
    default:
        // Jumps straight to 12 or 10, values the other cases reach only by chance.
        box.setValue(randomBelow(world.random(), 2) ? 12 : 10);
        break;
    }
}

void mapTool(World& world)
{
    // Opens the map window if it is not open, so map actions always have a view to work on.
    MapWindow& map = world.openMap();
    if (auto* tools = map.findChild<QToolBar*>(QStringLiteral("MapTools"));
        tools != nullptr && randomBelow(world.random(), 2) == 0) {
        triggerIfUsable(pick(world.random(), tools->actions()));
    }
    if (auto* palette = map.findChild<QListView*>();
        palette != nullptr && palette->model() != nullptr && randomBelow(world.random(), 3) == 0) {
        const int rows = palette->model()->rowCount();
        // Chooses a palette row half the time or less, before the drag that may paint with it.
        palette->setCurrentIndex(palette->model()->index(randomBelow(world.random(), rows), 0));
    }
    // The drag runs on the view's viewport and may go 60 pixels past its edges.
    dragAround(world.random(), *map.view().viewport(), 60);
}

void mapKey(World& world)
{
    MapView& view = world.openMap().view();
    view.setFocus();
    const auto& [key, modifiers] = pick(world.random(), kMapKeys);
    QTest::keyClick(&view, key, modifiers);
}

void mapCommand(World& world)
{
    MapWindow& map = world.openMap();
    QList<QAction*> actions = map.findChildren<QAction*>();
    // Undo and redo are actions of their own in the table: a map edit keeps a whole grid
    // whole, an undo puts back what was.
    actions.removeIf([](const QAction* action) {
        return action->objectName() == QStringLiteral("MapUndo") ||
               action->objectName() == QStringLiteral("MapRedo");
    });
    triggerIfUsable(pick(world.random(), actions));
}

void undoRedo(World& world)
{
    QWidget* target = &world.memo();
    // Half the time when a map is open the undo keys go to the map view; otherwise to the text.
    if (MapWindow* map = world.map(); map != nullptr && randomBelow(world.random(), 2) == 0) {
        target = &map->view();
    }
    target->setFocus();
    for (int times = 1 + randomBelow(world.random(), 3); times > 0; --times) {
        const auto& [key, modifiers] = pick(world.random(), kUndoKeys);
        QTest::keyClick(target, key, modifiers);
    }
}

void changePageOnDisk(World& world)
{
    // An empty path means no page is open, and nothing is changed.
    const QString path = world.editor().form().pageActions().path();
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QByteArray bytes = file.readAll();
    file.close();
    // Either changes the value to 9 or only adds a space after 8; if the text is absent nothing is
    // replaced.
    bytes.replace("poleVs = 8", randomBelow(world.random(), 2) ? "poleVs = 9" : "poleVs = 8 ");
    // The appended comment makes the file differ from what was read, whether or not the replace
    // found a match.
    bytes.append("<!-- -->");
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    file.close();
    QTest::qWait(30); // the watcher's notice comes through the event loop
}

} // namespace

Action actionAt(std::uint64_t seed, std::uint64_t index)
{
    // The weights add up to 89; the sum is computed once on the first call.
    static const int total = [] {
        int sum = 0;
        for (const Weighted& row : kTable) {
            sum += row.weight;
        }
        return sum;
    }();
    // The drawn number depends only on seed and index, so any single step of a run can be drawn
    // again without replaying the steps before it.
    const std::uint64_t drawn = mixed(mixed(seed) ^ index);
    // The rows are walked, taking off each weight until left falls below one: for left 27,
    // TypeInText takes 10 (17 left), KeyInText 10 (7), PasteInText 5 (2), DropOnText needs left
    // below 2 and takes 2 (0), and SelectInText is chosen.
    int left = static_cast<int>(drawn % static_cast<std::uint64_t>(total));
    for (const Weighted& row : kTable) {
        if (left < row.weight) {
            // The action's seed is mixed once more, so it differs from the number that chose its
            // kind.
            return {row.kind, mixed(drawn)};
        }
        left -= row.weight;
    }
    // left starts below the sum of all weights, so the loop returns before this line.
    return {ActionKind::TypeInText, mixed(drawn)};
}

const char* nameOf(ActionKind kind)
{
    for (const Weighted& row : kTable) {
        if (row.kind == kind) {
            return row.name;
        }
    }
    // Only a kind missing from kTable gets "?".
    return "?";
}

bool editsTheMap(ActionKind kind)
{
    return kind == ActionKind::MapTool || kind == ActionKind::MapKey ||
           kind == ActionKind::MapCommand;
}

bool savesThePage(ActionKind kind)
{
    return kind == ActionKind::SavePage || kind == ActionKind::SavePageAs;
}

void perform(World& world, const Action& action)
{
    // Runs before any helper draws from world.random(), passing the seed actionAt gave this
    // action.
    world.startAction(action.seed);
    switch (action.kind) {
    case ActionKind::TypeInText:
        typeInText(world);
        break;
    case ActionKind::KeyInText:
        keyInText(world);
        break;
    case ActionKind::PasteInText:
        pasteInText(world);
        break;
    case ActionKind::DropOnText:
        dropOnText(world);
        break;
    case ActionKind::SelectInText:
        selectInText(world);
        break;
    case ActionKind::EditorButton:
        editorButton(world);
        break;
    case ActionKind::EditorCommand:
        editorCommand(world);
        break;
    case ActionKind::SizeSetting:
        sizeSetting(world);
        break;
    case ActionKind::MapTool:
        mapTool(world);
        break;
    case ActionKind::MapKey:
        mapKey(world);
        break;
    case ActionKind::MapCommand:
        mapCommand(world);
        break;
    case ActionKind::UndoRedo:
        undoRedo(world);
        break;
    case ActionKind::OpenPage:
        clickIfUsable(&world.editor().button(QStringLiteral("Button9")));
        break;
    case ActionKind::SavePage:
        clickIfUsable(&world.editor().button(QStringLiteral("Button10")));
        break;
    case ActionKind::SavePageAs:
        // Save As is reached only by its Ctrl+Shift+S shortcut on the form; editorCommand leaves
        // the SaveAs action out.
        QTest::keyClick(&world.editor().form(), Qt::Key_S, kCtrlShift);
        break;
    case ActionKind::PageChangedOnDisk:
        changePageOnDisk(world);
        break;
    case ActionKind::Play:
        QTest::keyClick(&world.editor().form(), Qt::Key_F5);
        break;
    case ActionKind::RecoveryTick:
        if (auto* recovery = world.editor().form().findChild<RecoverySession*>()) {
            recovery->keepNow();
        }
        break;
    case ActionKind::CloseMap:
        if (MapWindow* map = world.map()) {
            map->close();
        }
        break;
    case ActionKind::OpenMap:
        world.openMap();
        break;
    }
    // Runs after every kind, since opening, saving and F5 may leave a dialog waiting for an
    // answer.
    world.answerOpenDialogs();
    QCoreApplication::processEvents();
}

} // namespace monkey
