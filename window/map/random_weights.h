#pragma once

#include "level/field/random_paint.h"

#include <QTableWidget>
#include <vector>

// The codes «Случайно» paints with, one row each: the code in its colour and its weight in a
// spin box (1 to kMostWeight), the number of times as often as a code of weight 1 it comes.
class RandomWeights : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kMostWeight = 100;

    explicit RandomWeights(QWidget* parent = nullptr);

    // Shows codes, in their order, with their weights.
    void showCodes(const std::vector<level::WeightedCode>& codes);

signals:
    // The weight of code was changed in its spin box.
    void weightChanged(int code, int weight);
};
