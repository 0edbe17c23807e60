#include "cli/check_command.h"

#include "files/page_folder.h"
#include "files/text_bridge.h"
#include "level/check/diagnostic_line.h"
#include "page/page_messages.h"

#include <QFileInfo>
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

// One file checked: its findings and their count printed, or why it holds no level (in a
// folder, a page without a level is passed over with a note). Gives the file's status.
int checkFile(const QString& file, std::optional<page::FieldSizes> size, bool inFolder)
{
    const auto read = readLevelFile(file, size);
    const auto* none = std::get_if<level::NoLevel>(&read);
    if (none != nullptr && none->findings.empty()) {
        if (inFolder) {
            printPassedOver(file, none->reason);
            return kExitSound;
        }
        printUnusable(file, none->reason);
        return kExitUnusable;
    }
    // An array the split refuses for its cells is a level with errors.
    const bool errors = printFindings(
        file.toStdString(), none != nullptr
                                ? none->findings
                                : level::checkLevelInText(std::get<level::LevelInText>(read)));
    return errors ? kExitErrors : kExitSound;
}

// Every page of the folder in natural order, as each file is checked; kExitUnusable only where
// the folder itself cannot be read.
int checkFolder(const QString& folder, std::optional<page::FieldSizes> size)
{
    const PageFolder listed = listPageFolder(folder);
    if (!listed.problem.isEmpty()) {
        printUnusable(folder, utf8(listed.problem));
        return kExitUnusable;
    }
    if (listed.pages.empty()) {
        printPassedOver(folder, page::messages::noPagesInFolder());
    }
    int status = kExitSound;
    for (const FolderPage& page : listed.pages) {
        if (!page.problem.isEmpty()) {
            printPassedOver(page.path, utf8(page.problem));
            continue;
        }
        status = std::max(status, checkFile(page.path, size, true));
    }
    return status;
}

} // namespace

int checkFiles(const TaskArguments& arguments)
{
    const SizeOption size = sizeOption(arguments.size);
    if (!size.valid) {
        return usageError(badSizeOption());
    }
    if (arguments.files.isEmpty()) {
        return usageError(QStringLiteral("--check ждёт хотя бы один FILE или DIR."));
    }
    int status = kExitSound;
    for (const QString& file : arguments.files) {
        status = std::max(status, QFileInfo(file).isDir() ? checkFolder(file, size.size)
                                                          : checkFile(file, size.size, false));
    }
    std::fflush(stdout);
    return status;
}
