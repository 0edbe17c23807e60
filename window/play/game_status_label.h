#pragma once

class GameInBrowser;
class QLabel;
class QStatusBar;
class QWidget;

// A label that says «Игра открыта в браузере: обновлена HH:MM:SS» while a tab shows the game,
// the page's address in its tooltip, and is hidden while it has nothing to say.
[[nodiscard]] QLabel* makeGameStatusLabel(GameInBrowser& game, QWidget* parent);

// That label in a window's status line; at each update the whole line says it for a while,
// however many other labels crowd it.
void addGameStatus(QStatusBar& statusBar, GameInBrowser& game);
