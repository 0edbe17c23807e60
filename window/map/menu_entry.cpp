#include "window/map/menu_entry.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace {

void follow(QAction& entry, const QAction& command)
{
    entry.setEnabled(command.isEnabled());
    entry.setCheckable(command.isCheckable());
    entry.setChecked(command.isChecked());
    // A tooltip QAction makes up from the button's caption says nothing the entry does not.
    entry.setToolTip(command.toolTip() == command.iconText() ? QString() : command.toolTip());
}

} // namespace

QAction* addMenuEntry(QMenu& menu, QAction& command, const QString& caption,
                      const QKeySequence& key)
{
    // A menu shows what follows a tab in an entry's text where it shows a shortcut.
    QAction* entry =
        menu.addAction(caption + QLatin1Char('\t') + key.toString(QKeySequence::NativeText));
    follow(*entry, command);
    QObject::connect(&command, &QAction::changed, entry,
                     [entry, &command] { follow(*entry, command); });
    QObject::connect(entry, &QAction::triggered, &command, [entry, &command] {
        command.trigger();
        // Triggering a checked entry unchecks it; the command decides.
        follow(*entry, command);
    });
    return entry;
}
