#include "window/map/map_status.h"

#include "level/cells/cell_hint.h"
#include "window/document/grid_document.h"

namespace map_status {

QString noGrid()
{
    return QStringLiteral("Нет уровня в виде сетки");
}

QString cellHint(GridDocument& document, level::CellPosition cell)
{
    const std::u16string_view text = document.text();
    const std::u16string_view digits = level::cellDigits(document.grid(), cell, text);
    if (digits.empty()) {
        return {};
    }
    // Grid cells are digits: each UTF-16 unit is one ASCII byte.
    return QString::fromStdString(level::cellHint(static_cast<std::int64_t>(cell.row) + 1,
                                                  static_cast<std::int64_t>(cell.column) + 1,
                                                  std::string(digits.begin(), digits.end())));
}

QString cellText(GridDocument& document, level::CellPosition cell)
{
    return cellHint(document, cell).replace(QLatin1Char('\n'), QStringLiteral(" — "));
}

SizesText sizesText(const level::LocatedGrid& grid, int settingsWidth, int settingsHeight)
{
    const QString settings = QStringLiteral("%1 × %2").arg(settingsWidth).arg(settingsHeight);
    if (grid.empty()) {
        return {QStringLiteral("В настройках ") + settings, false};
    }
    const bool differ = grid.width() != static_cast<std::size_t>(settingsWidth) ||
                        grid.height() != static_cast<std::size_t>(settingsHeight);
    const QString field = QStringLiteral("Поле %1 × %2").arg(grid.width()).arg(grid.height());
    return {field +
                (differ ? QStringLiteral(" ≠ в настройках ") : QStringLiteral(" = в настройках ")) +
                settings,
            differ};
}

} // namespace map_status
