#pragma once

#include <QKeySequence>
#include <QList>
#include <vector>

class QAction;
class QKeyEvent;

// The keys of the map's commands that the map takes itself while it has the focus, before the
// window's shortcuts (map_command.h): a command's key, with the keypad's keys and, for a Ctrl
// key, with Shift added.
class CommandKeys {
public:
    // Has keys trigger command.
    void take(const QList<QKeySequence>& keys, QAction* command);
    // The enabled command whose key the event is; none for another key.
    [[nodiscard]] QAction* commandFor(const QKeyEvent& event) const;

private:
    struct CommandKey {
        QKeySequence key;
        QAction* action;
    };
    std::vector<CommandKey> m_keys;
};
