#pragma once

class GameInBrowser;
class QLabel;
class QWidget;

// A label that says «Игра открыта в браузере: обновлена HH:MM:SS» while a tab shows the game,
// the page's address in its tooltip, and is hidden while it has nothing to say.
[[nodiscard]] QLabel* makeGameStatusLabel(GameInBrowser& game, QWidget* parent);
