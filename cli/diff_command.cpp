#include "cli/diff_command.h"

#include "level/changes/level_diff.h"

#include <array>
#include <cstdio>
#include <optional>

namespace {

// The level of the file as the check reads it; none, its reason told, where there is none.
std::optional<level::LevelCodes> levelOf(const QString& file, std::optional<page::FieldSizes> size)
{
    const auto read = readLevelFile(file, size);
    if (const auto* none = std::get_if<level::NoLevel>(&read)) {
        printUnusable(file, none->reason);
        return std::nullopt;
    }
    const auto& found = std::get<level::LevelInText>(read);
    return level::levelCodes(found.grid, found.text);
}

} // namespace

int diffFiles(const TaskArguments& arguments)
{
    const SizeOption size = sizeOption(arguments.size);
    if (!size.valid) {
        return usageError(badSizeOption());
    }
    if (arguments.files.size() != 2) {
        return usageError(QStringLiteral("--diff ждёт два файла: OLD NEW."));
    }
    // Both are read, so that each one that cannot be compared is told.
    const std::array levels = {levelOf(arguments.files[0], size.size),
                               levelOf(arguments.files[1], size.size)};
    if (!levels[0] || !levels[1]) {
        return kExitUnusable;
    }
    const level::LevelDiff diff =
        level::diffLevels(arguments.files[1].toStdString(), *levels[0], *levels[1]);
    std::fwrite(diff.lines.data(), 1, diff.lines.size(), stdout);
    std::fflush(stdout);
    return diff.exitStatus();
}
