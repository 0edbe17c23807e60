/*
 * Picks the default cell size for a saved picture and writes a level's picture as PNG, returning a
 * Russian message where drawing or writing fails and nothing where it succeeds.
 */
#include "picture/picture_file.h"

#include "files/atomic_write.h"
#include "picture/game_pictures.h"
#include "picture/level_picture.h"
#include "picture/picture_folder.h"

#include <QImage>
#include <QSaveFile>

int defaultPictureCellSize(const GamePictures* pictures) noexcept
{
    // An empty GamePictures falls back to the colours' size, since level_picture then draws
    // colours too.
    return pictures != nullptr && !pictures->empty() ? kGameCellSize : kColourCellSize;
}

std::optional<QString> writeLevelPicture(const QString& path, const level::LocatedGrid& grid,
                                         std::u16string_view text, int cellSize,
                                         const GamePictures* pictures)
{
    const QImage picture = level_picture::of(grid, text, cellSize, pictures);
    // A null image means an empty field or one past level_picture's pixel cap.
    if (picture.isNull()) {
        return QStringLiteral("Поле слишком велико для картинки (%1 x %2 клеток по %3 пикселей).")
            .arg(grid.width())
            .arg(grid.height())
            .arg(cellSize);
    }
    const auto reason =
        writeAtomically(path, [&picture](QSaveFile& file) { return picture.save(&file, "PNG"); });
    if (reason) {
        return QStringLiteral("Картинка не записана в %1: %2").arg(path, *reason);
    }
    return std::nullopt;
}
