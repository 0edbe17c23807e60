#include "cli/check_command.h"

#include "level/check/diagnostic_line.h"

#include <algorithm>
#include <cstdio>

namespace {

// Prints the findings of file and the line counting them; gives whether one is an error.
bool printFindings(const std::string& file, const std::vector<level::Finding>& findings)
{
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
        const auto read = readLevelFile(file, size.size);
        const auto* none = std::get_if<level::NoLevel>(&read);
        if (none != nullptr && none->findings.empty()) {
            printUnusable(file, none->reason);
            status = kExitUnusable;
            continue;
        }
        // An array the split refuses for its cells is a level with errors.
        const bool errors = printFindings(
            file.toStdString(), none != nullptr
                                    ? none->findings
                                    : level::checkLevelInText(std::get<level::LevelInText>(read)));
        if (errors) {
            status = std::max(status, kExitErrors);
        }
    }
    std::fflush(stdout);
    return status;
}
