#include "cli/picture_command.h"

#include "files/text_bridge.h"
#include "picture/picture_file.h"

#include <QFileInfo>

namespace {

constexpr int kSmallestCell = 2;
constexpr int kLargestCell = 64;

bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

int exportPicture(const TaskArguments& arguments, const QString& out, const QString& cell)
{
    bool isNumber = false;
    const int cellSize = cell.toInt(&isNumber);
    if (!isNumber || cellSize < kSmallestCell || cellSize > kLargestCell) {
        return usageError(QStringLiteral("--cell ждёт число от 2 до 64."));
    }
    const SizeOption size = sizeOption(arguments.size);
    if (!size.valid) {
        return usageError(badSizeOption());
    }
    if (arguments.files.size() != 1) {
        return usageError(QStringLiteral("--export-png рисует один FILE."));
    }
    const QString& file = arguments.files.front();
    if (out.isEmpty() || sameFile(out, file)) {
        return usageError(QStringLiteral("Картинка не пишется поверх самого FILE."));
    }
    auto read = readLevelFile(file, size.size);
    if (const auto* none = std::get_if<level::NoLevel>(&read)) {
        printUnusable(file, none->reason);
        return kExitUnusable;
    }
    const level::LevelInText& level = std::get<level::LevelInText>(read);
    if (const std::optional<QString> failed =
            writeLevelPicture(out, level.grid, level.text, cellSize)) {
        printUnusable(out, failed->toStdString());
        return kExitUnusable;
    }
    return kExitSound;
}
