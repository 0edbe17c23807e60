#pragma once

#include <QDialog>

class QSpinBox;

// «Заменить код»: which code to replace («Заменить») and by which («на»). Opened with
// open(), so that it does not hold up the map (nor a test driving it).
class ReplaceCodeDialog : public QDialog {
    Q_OBJECT

public:
    // Starts from replacing code from by code to.
    ReplaceCodeDialog(int from, int to, QWidget* parent);

    [[nodiscard]] int from() const;
    [[nodiscard]] int to() const;

private:
    QSpinBox* m_from;
    QSpinBox* m_to;
};
