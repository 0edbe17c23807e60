#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QObject;

// Where a command's keys act in the map window. Wherever they act, the map takes them itself
// while it has the focus (MapView::takeKeys), before the window's shortcuts.
enum class KeyReach {
    // While the map has the focus: the region commands, whose Ctrl keys the palette, the
    // check's list and the dialogs the map opens keep for themselves. A single key (a letter,
    // Delete, Esc) acts anywhere else in the window too, but in a field that takes text
    // (map_single_keys.h). They are no shortcuts of Qt's: Qt counts the map as focused until a
    // dialog it opened is active, and would take a key sent to the dialog (its Esc) for the
    // map's. Their menu entries only show them (menu_entry.h).
    Map,
    // Anywhere in the map window (a Qt::WindowShortcut), the palette and the check's list
    // too: undo, redo, the zoom and the level's commands.
    Window,
};

// The toolbar a command's button is on.
enum class CommandBar {
    None,  // keys alone
    Edit,  // «Правка»
    Level, // «Уровень»
    View,  // «Вид», beside the tools
};

// The menu a command is in: every command is in one, with its key.
enum class CommandMenu {
    Edit,  // «Правка»
    View,  // «Вид»
    Level, // «Уровень», after the tools
};

// A row of the map window's table of commands (map_window_commands.cpp): one action, its
// button, its keys and its tooltip, each key written here alone.
struct MapCommand {
    QString name = {};    // the action's object name
    QString caption = {}; // on its button, where it has one, and in its menu
    // As the tooltip names them ("Ctrl+A", "Delete"), in QKeySequence's portable text.
    QStringList keys = {};
    KeyReach reach = KeyReach::Map;
    std::function<void()> run = {};
    CommandBar bar = CommandBar::None;
    CommandMenu menu = CommandMenu::Edit;
    // A line before it on its toolbar and in its menu, where it is not the first there.
    bool separatorBefore = false;
    // The keys in the caption itself, «Целиком (Ctrl+0)», which is then the tooltip too.
    bool keysInCaption = false;
    // The tooltip's words before the keys, where they are not the caption's.
    QString tip = {};
    // Said after the keys in the tooltip.
    QString keysNote = {};
    // What the keys do where it is not what the button does: «Вставить»'s Ctrl+V lays the
    // block at the cell cursor, its button has the block follow the mouse.
    std::function<void()> runByKeys = {};
    // The tooltip while the command is disabled: what to do first.
    QString disabledTip = {};
    // A command that is on or off («Картинки игры», «Изменения»), its button held down while
    // on: its button, its menu entry and its keys turn the action over, then call run, which
    // reads which.
    bool checkable = false;
    // A command every window offers: the session's action (window/session/session_commands.h),
    // which holds its caption, keys, tooltips and state; the row only places it.
    QAction* shared = nullptr;
    // Where the window keeps the action made, for a command whose state it reads.
    QAction** made = nullptr;
};

// "caption (keys)": how the map's captions and tooltips show a key.
[[nodiscard]] QString withKeys(const QString& caption, const QString& keys);

// The actions made from a row.
struct CommandActions {
    QAction* button;          // for the toolbar
    QAction* keysAction;      // what the keys trigger: the button, or an action of keys alone
    QList<QKeySequence> keys; // the row's keys
};

// The command's actions, owned by parent, with its caption, tooltip and slot, and its keys as
// the window's shortcuts where it reaches the whole window. Where the keys run something else
// than the button, they trigger a second action of keys alone, named name + "Keys". A shared
// row gives its session's action as both.
[[nodiscard]] CommandActions makeCommandActions(const MapCommand& command, QObject* parent);
