#pragma once

class GameInBrowser;
class QLabel;
class QWidget;

// A label that says «Игра открыта в браузере: обновлена HH:MM:SS» while a tab shows the game,
// the page's address in its tooltip, and is hidden while it has nothing to say.
[[nodiscard]] QLabel* makeGameStatusLabel(GameInBrowser& game, QWidget* parent);

// The short form the map's status line shows of the game's status text («Игра: 12:34:56»);
// empty for none.
[[nodiscard]] QString gameStatusBrief(const QString& text);
