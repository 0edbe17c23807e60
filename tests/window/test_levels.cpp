#include "test_levels.h"

namespace testlevels {

std::vector<int> fieldCodes(int width, int height)
{
    std::vector<int> codes(static_cast<std::size_t>(width * height), 1);
    const auto at = [&](int row, int column) -> int& {
        return codes[static_cast<std::size_t>(row * width + column)];
    };
    for (int column = 0; column < width; ++column) {
        at(0, column) = 3;
        at(height - 1, column) = 5;
    }
    for (int row = 0; row < height; ++row) {
        at(row, 0) = 2;
        at(row, width - 1) = 4;
    }
    // A big stone and a big puddle of two by two cells each, repeated across the field.
    for (int row = 3; row + 1 < height - 2; row += 9) {
        for (int column = 4 + row % 7; column + 1 < width - 2; column += 13) {
            const int first = (column / 13) % 2 == 0 ? 7 : 12;
            at(row, column) = first;
            at(row, column + 1) = first + 1;
            at(row + 1, column) = first + 2;
            at(row + 1, column + 1) = first + 3;
        }
    }
    for (int row = 6; row < height - 2; row += 5) {
        for (int column = 2 + (row * 3) % 11; column < width - 2; column += 17) {
            at(row, column) = 24 + (row + column) % 3;
        }
    }
    for (int i = 0; i < 5; ++i) {
        at(2 + (i * 7) % (height - 4), 3 + (i * 23) % (width - 6)) = 30;
    }
    at(height / 2, width / 2) = 11;
    at(height / 2 + 2, width / 3) = 6;
    at(2, width - 8) = 20;
    at(height - 4, width - 10) = 45;
    // The big bug's top left cell, with free space two cells to its right and below.
    for (int row = height - 6; row < height - 3; ++row) {
        for (int column = 5; column < 8; ++column) {
            at(row, column) = 1;
        }
    }
    at(height - 6, 5) = 49;
    return codes;
}

QString arrayForm(const std::vector<int>& codes)
{
    QString text = QStringLiteral("urr=array (");
    for (int code : codes) {
        text += QString::number(code) + QLatin1Char(',');
    }
    return text + QStringLiteral("999)");
}

QStringList gridRows(const std::vector<int>& codes, int width)
{
    QStringList rows;
    QString row;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        row += QStringLiteral("%1,").arg(codes[i], 2, 10, QLatin1Char('0'));
        if ((i + 1) % static_cast<std::size_t>(width) == 0) {
            rows.append(row);
            row.clear();
        }
    }
    rows.last() += QStringLiteral("999");
    return rows;
}

} // namespace testlevels
