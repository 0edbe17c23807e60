/*
 * Prints a tab-separated table of the levels in a folder. listLevels lists the folder's pages, and
 * readAll reads each page's summary on several threads into a vector in the same order. lineOf
 * then turns each summary that holds a level into a row. Rows are gathered in one string and
 * written in batches, each batch before a note on standard error. The status becomes kExitErrors
 * once any level has an error.
 */
#include "cli/levels_command.h"

#include "cli/task_input.h"
#include "files/page_folder.h"
#include "files/text_bridge.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::string_view kHeader =
    "file\ttitle\twidth\theight\tmaxbugs\tbugs_at_start\terrors\twarnings";

// Each page's summary, read on as many threads as the machine has cores: the pages are
// independent, and reading is most of the command's time. The levels themselves are not
// kept: a page's grid takes about a megabyte.
std::vector<level::PageSummary> readAll(const std::vector<FolderPage>& pages)
{
    // One slot per page, so each thread writes only to its own indices and no lock is needed. A
    // page with a listing problem keeps a default summary.
    std::vector<level::PageSummary> read(pages.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // next++ on the atomic hands each index to exactly one thread. A thread stops once the
        // counter passes the last page.
        for (std::size_t at = next++; at < pages.size(); at = next++) {
            if (pages[at].problem.isEmpty()) {
                read[at] = readPageSummary(pages[at].path).summary;
            }
        }
    };
    // hardware_concurrency may give 0, hence the max with 1. There are never more threads than
    // pages: with 8 cores and 3 pages, helpers is 3, meaning two new threads plus the calling one.
    // With no pages, helpers is 0 and only the calling thread runs, finding nothing to do.
    const std::size_t helpers =
        std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), pages.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < helpers; ++i) {
        threads.emplace_back(work);
    }
    // The calling thread does its share too, which is why the loop above starts at 1.
    work();
    // Every thread must finish before read is returned, or slots could still be unwritten.
    for (std::thread& thread : threads) {
        thread.join();
    }
    return read;
}

// A field of a line: its tabs and line breaks as spaces, so that the line stays one line of
// its columns.
std::string field(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string number(const std::optional<int>& value)
{
    // A setting the page lacks gives an empty column, not 0.
    return value ? std::to_string(*value) : std::string();
}

std::string lineOf(const QString& fileName, const level::PageSummary& summary)
{
    // Without a size, both the width and the height columns are empty.
    const std::optional<int> width =
        summary.size ? std::optional(summary.size->width) : std::nullopt;
    const std::optional<int> height =
        summary.size ? std::optional(summary.size->height) : std::nullopt;
    std::string line = field(utf8(fileName));
    for (const std::string& column :
         {field(summary.title), number(width), number(height), number(summary.mostBugs),
          number(summary.bugsAtStart), std::to_string(summary.errors),
          std::to_string(summary.warnings)}) {
        line += '\t';
        line += column;
    }
    return line;
}

} // namespace

int listLevels(const QString& folder)
{
    const PageFolder listed = listPageFolder(folder);
    if (!listed.problem.isEmpty()) {
        printUnusable(folder, utf8(listed.problem));
        return kExitUnusable;
    }
    const std::vector<level::PageSummary> summaries = readAll(listed.pages);
    std::string lines(kHeader);
    lines += '\n';
    int status = kExitSound;
    for (std::size_t at = 0; at < listed.pages.size(); ++at) {
        const FolderPage& page = listed.pages[at];
        const level::PageSummary& summary = summaries[at];
        // The rows gathered so far go out before the note, so rows and notes keep the folder's
        // order where both streams go to one place.
        if (!page.problem.isEmpty() || !summary.holdsLevel) {
            std::fwrite(lines.data(), 1, lines.size(), stdout);
            lines.clear();
            printPassedOver(page.path,
                            page.problem.isEmpty() ? summary.reason : utf8(page.problem));
            continue;
        }
        lines += lineOf(page.fileName, summary);
        lines += '\n';
        // Warnings alone leave the status at kExitSound.
        if (summary.errors > 0) {
            status = kExitErrors;
        }
    }
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    std::fflush(stdout);
    return status;
}
