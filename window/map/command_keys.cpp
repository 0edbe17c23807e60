/*
 * Maps key events to actions. take records each of a command's key sequences in order, and
 * commandFor matches an event against them without the keypad modifier, never with Alt or Meta,
 * and for Ctrl with Shift also as the key without Shift.
 */
#include "window/map/command_keys.h"

#include <QAction>
#include <QKeyEvent>

void CommandKeys::take(const QList<QKeySequence>& keys, QAction* command)
{
    for (const QKeySequence& key : keys) {
        m_keys.push_back({key, command});
    }
}

QAction* CommandKeys::commandFor(const QKeyEvent& event) const
{
    // Dropping the keypad modifier lets keypad keys match the same sequences as the main keys.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return nullptr;
    }
    const auto find = [this](QKeyCombination combination) -> QAction* {
        const QKeySequence key(combination);
        for (const CommandKey& command : m_keys) {
            // The first enabled action in the order taken wins; a disabled one lets a later one
            // match.
            if (command.key == key && command.action->isEnabled()) {
                return command.action;
            }
        }
        return nullptr;
    };
    const Qt::Key key = event.keyCombination().key();
    QAction* command = find(QKeyCombination(modifiers, key));
    // A Ctrl key with Shift added is the Ctrl key's, as the map has always taken it
    // (Ctrl+Shift+C copies, Ctrl+Shift+Y redoes).
    if (command == nullptr && (modifiers & Qt::ControlModifier) &&
        (modifiers & Qt::ShiftModifier)) {
        command = find(QKeyCombination(modifiers & ~Qt::ShiftModifier, key));
    }
    return command;
}
