/*
 * Makes one QAction for each shared command from its Row and files it, with the row's keys, at the
 * index of the command's enum value, which action() and keys() read back. A trigger first emits
 * aboutToRun, then calls the row's run.
 */
#include "window/session/session_commands.h"

#include <QAction>
#include <QKeySequence>

namespace {

// The seven enumerators, 0 to 6, index arrays of kCount entries.
std::size_t indexOf(SessionCommand command)
{
    return static_cast<std::size_t>(command);
}

} // namespace

SessionCommands::SessionCommands(QObject* parent) : QObject(parent) {}

void SessionCommands::add(const Row& row)
{
    auto* action = new QAction(row.caption, this);
    action->setObjectName(row.name);
    QList<QKeySequence> keys;
    for (const QString& key : row.keys) {
        keys.append(QKeySequence::fromString(key, QKeySequence::PortableText));
    }
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(row.checkable);
    // For example Save gets "Сохранит страницу игры (Ctrl+S)"; a row without a tip uses its
    // caption.
    QString tip = row.tip.isEmpty() ? row.caption : row.tip;
    if (!row.keys.isEmpty()) {
        tip += QStringLiteral(" (") + row.keys.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    action->setToolTip(tip);
    if (!row.disabledTip.isEmpty()) {
        // The tooltip is swapped only when enabled changes, so an action disabled after add()
        // shows disabledTip from then on.
        connect(action, &QAction::enabledChanged, action,
                [action, tip, disabledTip = row.disabledTip](bool enabled) {
                    action->setToolTip(enabled ? tip : disabledTip);
                });
    }
    connect(action, &QAction::triggered, this, [this, run = row.run] {
        emit aboutToRun();
        run();
    });
    m_actions[indexOf(row.command)] = action;
    m_keys[indexOf(row.command)] = row.keys;
}

QAction& SessionCommands::action(SessionCommand command) const
{
    // add() for command must have run first; until then the slot holds null.
    return *m_actions[indexOf(command)];
}

const QStringList& SessionCommands::keys(SessionCommand command) const
{
    return m_keys[indexOf(command)];
}
