/*
 * Runs --export-png. exportPicture checks the options in turn: cell size, --pictures against
 * --colours, --size, a single FILE, and an output other than FILE. It then reads the level, loads
 * pictures through picturesFor unless --colours is given, and passes grid, text, cell size and
 * pictures to writeLevelPicture. A usage error returns before any file is read. A file without a
 * level, or a failed write, gives kExitUnusable.
 */
#include "cli/picture_command.h"

#include "files/text_bridge.h"
#include "picture/picture_file.h"
#include "picture/picture_folder.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

constexpr int kSmallestCell = 2;
constexpr int kLargestCell = 64;

bool sameFile(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a path that does not exist, so a new OUT never counts as
    // FILE. Links and relative paths to the same existing file do.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// The pictures of the folder source names, or of FILE's folder; none with --colours. A line
// on standard error for the pictures skipped and, where DIR was named, for a folder without
// any.
std::optional<LoadedPictures> picturesFor(const PictureSource& source, const QString& file)
{
    if (source.colours) {
        return std::nullopt;
    }
    const bool named = source.folder.has_value();
    // Without --pictures, the folder beside FILE is used.
    LoadedPictures loaded = loadGamePictures(named ? *source.folder : QFileInfo(file).path());
    const auto warn = [&loaded](const QString& text) {
        printLine(stderr, QDir::toNativeSeparators(loaded.folder).toStdString() +
                              ": warning: " + text.toStdString());
    };
    if (const QString skipped = picturesSkippedText(loaded); !skipped.isEmpty()) {
        warn(skipped);
    }
    // An empty folder is reported only where DIR was named. A folder problem is not warned about
    // here; the caller decides.
    if (named && loaded.folderProblem.isEmpty() && loaded.pictures.empty()) {
        warn(picturesFoundText(loaded));
    }
    return loaded;
}

} // namespace

int exportPicture(const TaskArguments& arguments, const QString& out,
                  const std::optional<QString>& cell, const PictureSource& source)
{
    std::optional<int> cellSize;
    if (cell) {
        bool isNumber = false;
        cellSize = cell->toInt(&isNumber);
        // toInt fails on empty or non-numeric text. For example, "1" and "65" are refused and "16"
        // is taken.
        if (!isNumber || *cellSize < kSmallestCell || *cellSize > kLargestCell) {
            return usageError(QStringLiteral("--cell ждёт число от 2 до 64."));
        }
    }
    if (source.colours && source.folder) {
        return usageError(QStringLiteral("--pictures и --colours не даются вместе."));
    }
    const SizeOption size = sizeOption(arguments.size);
    if (!size.valid) {
        return usageError(badSizeOption());
    }
    if (arguments.files.size() != 1) {
        return usageError(QStringLiteral("--export-png рисует один FILE."));
    }
    const QString& file = arguments.files.front();
    // An empty OUT is refused as well.
    if (out.isEmpty() || sameFile(out, file)) {
        return usageError(QStringLiteral("Картинка не пишется поверх самого FILE."));
    }
    auto read = readLevelFile(file, size.size);
    // The level is read before the pictures, so a file without a level loads no pictures.
    if (const auto* none = std::get_if<level::NoLevel>(&read)) {
        printUnusable(file, none->reason);
        return kExitUnusable;
    }
    const std::optional<LoadedPictures> pictures = picturesFor(source, file);
    // A folder problem ends the command only where DIR was named. A problem with the folder beside
    // FILE is not an error; the loaded result is still passed on.
    if (pictures && !pictures->folderProblem.isEmpty() && source.folder) {
        return usageError(pictures->folderProblem);
    }
    const level::LevelInText& level = std::get<level::LevelInText>(read);
    // Under --colours this is null, and both defaultPictureCellSize and writeLevelPicture receive
    // that null.
    const GamePictures* drawn = pictures ? &pictures->pictures : nullptr;
    if (const std::optional<QString> failed = writeLevelPicture(
            out, level.grid, level.text, cellSize.value_or(defaultPictureCellSize(drawn)), drawn)) {
        printUnusable(out, failed->toStdString());
        return kExitUnusable;
    }
    return kExitSound;
}
