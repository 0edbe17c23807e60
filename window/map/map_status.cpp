/*
 * Builds the map window's status texts, each a short text and a longer tip, from the document, the
 * grid or the loaded pictures. Rows and columns are shown counting from 1, and long folder and
 * file names are cut in the middle. An empty result means the item has nothing to show.
 */
#include "window/map/map_status.h"

#include "level/cells/cell_hint.h"
#include "level/grid/cell_edits.h"
#include "window/document/grid_document.h"
#include "window/session/page_pictures.h"

#include <QDir>
#include <QFileInfo>

namespace map_status {
namespace {

// A folder's or a file's name in a status text is cut in the middle past this many characters;
// the tooltip holds it whole.
constexpr qsizetype kLongestName = 20;
// A folder before a file's name, shorter still.
constexpr qsizetype kLongestFolderBefore = 12;

// Keeps the first longest − tail − 1 characters, an ellipsis and the last tail = longest / 3. With
// 20, a 30-character name becomes 13 + «…» + 6 = 20 characters.
QString shortName(const QString& name, qsizetype longest = kLongestName)
{
    if (name.size() <= longest) {
        return name;
    }
    const qsizetype tail = longest / 3;
    return name.left(longest - tail - 1) + QStringLiteral("…") + name.right(tail);
}

QString sizeText(std::size_t width, std::size_t height)
{
    return QStringLiteral("%1 × %2").arg(width).arg(height);
}

} // namespace

QString noGrid()
{
    return QStringLiteral("Нет уровня в виде сетки");
}

QString cellHint(GridDocument& document, level::CellPosition cell)
{
    const std::u16string_view text = document.text();
    // Empty digits mean the grid has no such cell.
    const std::u16string_view digits = level::cellDigits(document.grid(), cell, text);
    if (digits.empty()) {
        return {};
    }
    // Grid cells are digits: each UTF-16 unit is one ASCII byte.
    return QString::fromStdString(level::cellHint(static_cast<std::int64_t>(cell.row) + 1,
                                                  static_cast<std::int64_t>(cell.column) + 1,
                                                  std::string(digits.begin(), digits.end())));
}

StatusText cellText(GridDocument& document, level::CellPosition cell)
{
    const std::u16string_view digits = level::cellDigits(document.grid(), cell, document.text());
    if (digits.empty()) {
        return {};
    }
    // Gives the one-line brief at the same 1-based place, with the full hint as its tip.
    return {QString::fromStdString(level::cellBrief(static_cast<std::int64_t>(cell.row) + 1,
                                                    static_cast<std::int64_t>(cell.column) + 1,
                                                    std::string(digits.begin(), digits.end()))),
            cellHint(document, cell)};
}

QStringList widestCellTexts(const level::LocatedGrid& grid)
{
    QStringList texts;
    // The last row and column give the largest numbers. Trying every code from 0 to 99 there
    // covers every brief the field can give.
    const auto row = static_cast<std::int64_t>(grid.height());
    const auto column = static_cast<std::int64_t>(grid.width());
    for (int code = 0; code <= 99; ++code) {
        texts.append(
            QString::fromStdString(level::cellBrief(row, column, level::gridDigits(code))));
    }
    return texts;
}

SizesText sizesText(const level::LocatedGrid& grid, int settingsWidth, int settingsHeight)
{
    const QString settings =
        sizeText(static_cast<std::size_t>(settingsWidth), static_cast<std::size_t>(settingsHeight));
    // With no grid, only the settings' size shows, with no tip and never flagged as differing.
    if (grid.empty()) {
        return {{QStringLiteral("В настройках ") + settings, {}}, false};
    }
    const bool differ = grid.width() != static_cast<std::size_t>(settingsWidth) ||
                        grid.height() != static_cast<std::size_t>(settingsHeight);
    const QString field = QStringLiteral("Поле ") + sizeText(grid.width(), grid.height());
    if (!differ) {
        // Matching sizes give the size alone, with a tip that says so.
        return {{field, field + QStringLiteral(", как в настройках")}, false};
    }
    // Differing sizes are flagged, and the tip says the settings' size is the one used.
    return {{field + QStringLiteral(" ≠ ") + settings,
             field + QStringLiteral(", а в настройках ") + settings +
                 QStringLiteral(": склейка и проверка берут размеры из настроек")},
            true};
}

StatusText picturesText(const PagePictures& pictures)
{
    const LoadedPictures& loaded = pictures.loaded();
    const QString found = pictures.foundText();
    // An empty found text leaves the status empty, even before any folder problem is looked at.
    if (found.isEmpty()) {
        return {};
    }
    const QString folder = QDir::toNativeSeparators(QFileInfo(loaded.folder).absoluteFilePath());
    if (!loaded.folderProblem.isEmpty()) {
        // Only the part before the first colon is shown; the whole problem is the tip.
        return {loaded.folderProblem.section(QLatin1Char(':'), 0, 0), loaded.folderProblem};
    }
    // Shows the folder's own name, shortened, and the number of pictures; the tip has the full
    // native path.
    return {QStringLiteral("Картинки: %1, %2")
                .arg(shortName(QDir(folder).dirName()))
                .arg(loaded.pictures.count()),
            found + QLatin1Char('\n') + folder};
}

StatusText skippedText(const PagePictures& pictures)
{
    const LoadedPictures& loaded = pictures.loaded();
    if (!loaded.firstSkipped) {
        return {};
    }
    // A single skipped file is named, and more are only counted.
    const QString text =
        loaded.skipped == 1
            ? QStringLiteral("Пропущен файл ") + shortName(loaded.firstSkipped->fileName)
            : QStringLiteral("Пропущено файлов: %1").arg(loaded.skipped);
    return {text, pictures.skippedText()};
}

StatusText pictureWritten(const QString& path)
{
    const QFileInfo written(path);
    // Cuts the folder's name at 12 characters and the file's at 20.
    const QString shown = shortName(written.absoluteDir().dirName(), kLongestFolderBefore) +
                          QLatin1Char('/') + shortName(written.fileName());
    return {QStringLiteral("Картинка записана: ") + QDir::toNativeSeparators(shown),
            QStringLiteral("Картинка записана: ") +
                QDir::toNativeSeparators(written.absoluteFilePath())};
}

} // namespace map_status
