/*
 * Builds QActions from rows of the map window's command table, giving each its caption or caption
 * with keys, tooltip, checkable state, triggered slot and shortcuts. A shared row returns the
 * session's action for both roles. Otherwise a new action is made under parent, plus a second
 * action of keys alone when runByKeys is set. Keys are parsed from portable text and returned in
 * every case, but only rows that reach the whole window get them as Qt shortcuts.
 */
#include "window/map/map_command.h"

#include <QAction>
#include <QKeySequence>

namespace {

// The keys as the tooltip names them, with what is said after them.
QString keysText(const MapCommand& command)
{
    QString text = command.keys.join(QStringLiteral(", "));
    if (!command.keysNote.isEmpty()) {
        text += QStringLiteral("; ") + command.keysNote;
    }
    return text;
}

QList<QKeySequence> keySequences(const QStringList& keys)
{
    QList<QKeySequence> sequences;
    for (const QString& key : keys) {
        // PortableText reads the names as written in the table ("Ctrl+A"), not in the system's
        // native wording.
        sequences.append(QKeySequence::fromString(key, QKeySequence::PortableText));
    }
    return sequences;
}

void connectRun(QAction* action, std::function<void()> run)
{
    // The action is the connection's context, so the slot goes away with the action. run is moved
    // into the lambda, which owns it from then on.
    QObject::connect(action, &QAction::triggered, action, [run = std::move(run)] { run(); });
}

} // namespace

QString withKeys(const QString& caption, const QString& keys)
{
    // For example, "Целиком" and "Ctrl+0" give "Целиком (Ctrl+0)".
    return caption + QStringLiteral(" (") + keys + QLatin1Char(')');
}

CommandActions makeCommandActions(const MapCommand& command, QObject* parent)
{
    if (command.shared != nullptr) {
        // The session's action already carries its own shortcuts, and those are reported as the
        // row's keys.
        return {command.shared, command.shared, command.shared->shortcuts()};
    }
    auto* button = new QAction(parent);
    button->setObjectName(command.name);
    button->setCheckable(command.checkable);
    if (command.keysInCaption) {
        button->setText(withKeys(command.caption, keysText(command)));
    } else {
        button->setText(command.caption);
        // A row without keys, or without a caption, keeps Qt's default tooltip.
        if (!command.caption.isEmpty() && !command.keys.isEmpty()) {
            button->setToolTip(
                withKeys(command.tip.isEmpty() ? command.caption : command.tip, keysText(command)));
        }
    }
    if (!command.disabledTip.isEmpty()) {
        // The enabled tooltip is captured here, after the text and tooltip above are set. Each
        // later change of the enabled state swaps between that and disabledTip.
        QObject::connect(button, &QAction::enabledChanged, button,
                         [button, enabledTip = button->toolTip(),
                          disabledTip = command.disabledTip](bool enabled) {
                             button->setToolTip(enabled ? enabledTip : disabledTip);
                         });
    }
    connectRun(button, command.run);
    QAction* keysAction = button;
    if (command.runByKeys) {
        keysAction = new QAction(parent);
        keysAction->setObjectName(command.name + QStringLiteral("Keys"));
        connectRun(keysAction, command.runByKeys);
    }
    const QList<QKeySequence> keys = keySequences(command.keys);
    // Map-reach keys get no shortcut here, and the keys-only action then has no keys set on it.
    if (command.reach == KeyReach::Window) {
        keysAction->setShortcuts(keys);
        keysAction->setShortcutContext(Qt::WindowShortcut);
    }
    return {button, keysAction, keys};
}
