#pragma once

#include <QFrame>
#include <QString>

struct RecoveryText;
class QLabel;
class QPushButton;

// The line in the window that offers back a text an earlier session left: what it is,
// «Восстановить текст прошлого сеанса» and «Отказаться». It never opens a box and never
// touches the text area; it is hidden while it has nothing to say.
class RecoveryBar : public QFrame {
    Q_OBJECT

public:
    explicit RecoveryBar(QWidget* parent = nullptr);

    // Offers recovery; more is how many other texts wait after it.
    void showOffer(const RecoveryText& recovery, qsizetype more);
    // Says that nothing is being kept, since folder cannot be written.
    void showRecoveryOff(const QString& folder);
    void hideOffer();
    // Adds note below whatever the bar says, and shows the bar.
    void showNote(const QString& note);

    [[nodiscard]] static QString offerText(const RecoveryText& recovery, qsizetype more);

signals:
    void restoreClicked();
    void declineClicked();

private:
    QLabel* m_label = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_decline = nullptr;
};
