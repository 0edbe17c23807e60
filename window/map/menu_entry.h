#pragma once

class QAction;
class QKeySequence;
class QMenu;
class QString;

// Adds to menu an entry that triggers command: caption with key shown beside it, as a menu
// shows a shortcut. The entry is no shortcut itself, so that the key keeps acting only where
// the table of commands has it act (map_command.h). It follows command: enabled or not,
// checked or not, and its tooltip where it has one of its own.
QAction* addMenuEntry(QMenu& menu, QAction& command, const QString& caption,
                      const QKeySequence& key);
