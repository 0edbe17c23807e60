#include "cli/check_command.h"

#include "level/check/diagnostic_line.h"

#include <algorithm>
#include <cstdio>

namespace {

// Prints the file's findings; gives whether one is an error.
bool printFindings(const std::string& file, const level::LevelInText& found)
{
    const std::vector<level::Finding> findings = level::checkLevel(
        found.grid, found.text, found.settings, level::pageFieldSizes(found.text));
    std::string lines;
    for (const level::Finding& finding : findings) {
        lines += level::diagnosticLine(file, finding);
        lines += '\n';
    }
    lines += level::diagnosticSummary(file, findings);
    printLine(stdout, lines);
    return std::any_of(findings.begin(), findings.end(), [](const level::Finding& finding) {
        return finding.severity == level::Severity::Error;
    });
}

} // namespace

int checkFiles(const TaskArguments& arguments)
{
    const SizeOption size = sizeOption(arguments.size);
    if (!size.valid) {
        return usageError(badSizeOption());
    }
    if (arguments.files.isEmpty()) {
        return usageError(QStringLiteral("--check ждёт хотя бы один FILE."));
    }
    int status = kExitSound;
    for (const QString& file : arguments.files) {
        auto read = readLevelFile(file, size.size);
        if (const auto* reason = std::get_if<std::string>(&read)) {
            printUnusable(file, *reason);
            status = kExitUnusable;
        } else if (printFindings(file.toStdString(), std::get<level::LevelInText>(read))) {
            status = std::max(status, kExitErrors);
        }
    }
    std::fflush(stdout);
    return status;
}
