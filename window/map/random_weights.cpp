/*
 * Table of the codes the random paint uses, with their weights. The constructor fixes two columns
 * and a height of three rows. showCodes() rebuilds the rows, each with a swatch item and a spin
 * box. The table keeps no weights of its own: each change in a spin box goes out as
 * weightChanged(code, weight).
 */
#include "window/map/random_weights.h"

#include "level/cells/cell_codes.h"
#include "window/map/code_swatch.h"

#include <QHeaderView>
#include <QSpinBox>

namespace {

constexpr int kShownRows = 3;

} // namespace

RandomWeights::RandomWeights(QWidget* parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("RandomWeights"));
    setAccessibleName(QStringLiteral("Коды «Случайно» и их веса"));
    setHorizontalHeaderLabels({QStringLiteral("Код"), QStringLiteral("Вес")});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // As wide as a spin box of the largest weight: the column has no items to size it by.
    QSpinBox sample;
    sample.setRange(1, kMostWeight);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    setColumnWidth(1, sample.sizeHint().width());
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setToolTip(QStringLiteral("Вес - во сколько раз чаще кода с весом 1 ляжет код"));
    const int rowHeight = verticalHeader()->defaultSectionSize();
    // The height is the header, plus kShownRows rows, plus the frame on both sides; any further
    // rows scroll.
    setFixedHeight(horizontalHeader()->sizeHint().height() + rowHeight * kShownRows +
                   2 * frameWidth());
}

void RandomWeights::showCodes(const std::vector<level::WeightedCode>& codes)
{
    // Rows past the new count are dropped. Rows that stay are overwritten, since setItem and
    // setCellWidget replace what a cell held before.
    setRowCount(static_cast<int>(codes.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const level::WeightedCode& code = codes[static_cast<std::size_t>(row)];
        auto* item = new QTableWidgetItem(codeSwatch(code.code),
                                          QString::fromStdString(level::gridDigits(code.code)));
        item->setToolTip(QString::fromUtf8(level::cellCodeMeaning(code.code)).trimmed());
        setItem(row, 0, item);
        auto* weight = new QSpinBox(this);
        weight->setObjectName(QStringLiteral("RandomWeight%1").arg(code.code));
        weight->setAccessibleName(QStringLiteral("Вес кода %1").arg(code.code));
        weight->setRange(1, kMostWeight);
        weight->setValue(code.weight);
        // The code is captured by value, so each spin box reports its own code and not the row it
        // sits in.
        connect(weight, &QSpinBox::valueChanged, this,
                [this, code = code.code](int value) { emit weightChanged(code, value); });
        setCellWidget(row, 1, weight);
    }
}
