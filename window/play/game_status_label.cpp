/*
 * Makes a label that mirrors GameInBrowser's status text and hides itself while that text is
 * empty. Also shortens the text for the map's status line.
 */
#include "window/play/game_status_label.h"

#include "window/play/game_in_browser.h"

#include <QLabel>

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

QString gameStatusBrief(const QString& text)
{
    // section(' ', -1) keeps the last space-separated word, the time: a status ending in
    // "обновлена 12:34:56" gives "Игра: 12:34:56".
    return text.isEmpty() ? QString()
                          : QStringLiteral("Игра: ") + text.section(QLatin1Char(' '), -1);
}
