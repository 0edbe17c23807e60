#pragma once

#include <QFrame>

// The line in the window that says the open page was changed on disk by someone else, with
// «Перечитать» and «Оставить». It never opens a box and never touches the text area; it is
// hidden while there is nothing to say.
class PageChangedBar : public QFrame {
    Q_OBJECT

public:
    explicit PageChangedBar(QWidget* parent = nullptr);

signals:
    void rereadClicked();
    void keepClicked();
};
