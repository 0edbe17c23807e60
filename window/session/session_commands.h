#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QAction;

// The commands more than one window offers.
enum class SessionCommand {
    Save,            // «Сохранить», Ctrl+S
    SaveAs,          // «Сохранить как…», Ctrl+Shift+S
    Play,            // «Играть», F5
    Versions,        // «Версии страницы…»
    LevelParameters, // «Параметры уровня…», Ctrl+Shift+P
    ReloadOnSave,    // «Обновлять игру при сохранении», a setting
    Levels,          // «Уровни игры», Ctrl+L
};

// Each command the windows share as one action, made here once: its caption, keys, tooltip,
// the tooltip that says what to do first while it is disabled, and whether it is enabled.
// Every window adds these same objects to its menus, toolbars and buttons, and to itself for
// the keys (a window shortcut acts in whichever of them is active).
class SessionCommands : public QObject {
    Q_OBJECT

public:
    struct Row {
        SessionCommand command;
        QString name; // the action's object name
        QString caption;
        QStringList keys; // in QKeySequence's portable text
        QString tip;      // what the tooltip says before the keys
        QString disabledTip;
        // On or off: a trigger turns the action over, then calls run, which reads which.
        bool checkable = false;
        std::function<void()> run;
    };

    explicit SessionCommands(QObject* parent);

    // Makes the row's action; once for each command, before any window asks for it.
    void add(const Row& row);
    [[nodiscard]] QAction& action(SessionCommand command) const;
    // The keys of the command as its row gives them, the first the one menus show.
    [[nodiscard]] const QStringList& keys(SessionCommand command) const;

signals:
    // A command is about to run, from whichever window: a half-typed size is given up first.
    void aboutToRun();

private:
    static constexpr std::size_t kCount = 7;
    std::array<QAction*, kCount> m_actions{};
    std::array<QStringList, kCount> m_keys{};
};
