#pragma once

#include "level/field/scatter.h"

#include <QDialog>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// «Рассыпать…»: a row for each code to scatter (which code, how many, at least how many
// cells apart), the seed of the layout, and the buttons. The dialog only reads what is typed:
// the map lays the layout out, previews it and tells here what it places or why it cannot.
// Not modal, so that the map can be looked at, selected on and painted while it is open.
class ScatterDialog : public QDialog {
    Q_OBJECT

public:
    // The most a row may ask for: the cells of the largest field the settings take. More than
    // the selection or the field holds is refused by the scatter itself, in words.
    static constexpr int kMostCount = 230 * 150;

    explicit ScatterDialog(QWidget* parent);

    [[nodiscard]] std::vector<level::ScatterRequest> requests() const;
    // Replaces the rows.
    void setRequests(std::span<const level::ScatterRequest> requests);
    // The seed typed; none where it is no whole number from 0 to 2^64 - 1.
    [[nodiscard]] std::optional<std::uint64_t> seed() const;
    void setSeed(std::uint64_t seed);
    // A seed of its own for the next layout («Другой вариант»).
    void rollSeed();

    // Where the codes go: the selection or the whole field, with its size.
    void setWhere(const QString& text);
    // What the layout places, line by line, or why there is none (refused: «Рассыпать» is
    // disabled then).
    void setVerdict(const QString& text, bool refused);

signals:
    // A row, a count, a spacing or the seed changed.
    void requestsChanged();
    // «Рассыпать» was pressed.
    void scatterRequested();

private:
    void addRow(const level::ScatterRequest& request);
    void addNewRow();
    void removeRow();
    [[nodiscard]] int rowOf(const QWidget* widget) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTableWidget* m_rows;
    QPushButton* m_add;
    QPushButton* m_remove;
    QLineEdit* m_seed;
    QLabel* m_where;
    QLabel* m_verdict;
    QPushButton* m_scatter;
};
