#include "window/play/game_status_label.h"

#include "window/play/game_in_browser.h"

#include <QLabel>
#include <QStatusBar>

namespace {

constexpr int kShownWholeMs = 5'000;

} // namespace

QLabel* makeGameStatusLabel(GameInBrowser& game, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("GameStatus"));
    const auto show = [label, &game](const QString& text) {
        label->setText(text);
        label->setToolTip(text.isEmpty() ? QString() : game.url().toString(QUrl::FullyEncoded));
        label->setVisible(!text.isEmpty());
    };
    show(game.statusText());
    QObject::connect(&game, &GameInBrowser::statusChanged, label, show);
    return label;
}

void addGameStatus(QStatusBar& statusBar, GameInBrowser& game)
{
    statusBar.addWidget(makeGameStatusLabel(game, &statusBar));
    QObject::connect(&game, &GameInBrowser::statusChanged, &statusBar,
                     [&statusBar](const QString& text) {
                         if (!text.isEmpty()) {
                             statusBar.showMessage(text, kShownWholeMs);
                         }
                     });
}
