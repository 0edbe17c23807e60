/*
 * Runs --scatter. scatterIntoFile checks --size, the request list, the seed and the single FILE
 * before opening anything. It then opens the page, refuses one with faults, finds its level and
 * asks level::scatter for a layout. Where the layout has edits, laidText applies them and joins a
 * split array back, and PageFile saves the result. The seed and one report line per request are
 * printed either way.
 */
#include "cli/scatter_command.h"

#include "cli/scatter_text.h"
#include "files/page_file.h"
#include "files/text_bridge.h"
#include "level/field/scatter.h"
#include "level/grid/cell_edits.h"
#include "level/page_level/save_join.h"
#include "page/page_messages.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <variant>

namespace {

// The text of the level in text with the layout laid, as a save writes it: an array split to
// be laid on is joined again. Each line break is one U+2029, as PageFile::save takes the
// text; none where the join refuses the grid (why told).
std::optional<QString> laidText(const QString& file, const level::LevelInText& found,
                                const level::ScatterLayout& layout)
{
    // applyEdits changes only the cells listed in the layout's edits; the rest of the text stays
    // as read.
    std::u16string text = level::applyEdits(found.text, layout.edits);
    // A level split to be laid on is joined back before saving. Any result other than Joined stops
    // the write, with the join's message as the error.
    if (found.split) {
        level::SaveJoin joined =
            level::joinForSave(text, found.settings.width, found.settings.height);
        if (joined.result != level::SaveJoin::Result::Joined) {
            printUnusable(file, joined.message.text);
            return std::nullopt;
        }
        text = std::move(joined.text);
    }
    std::replace(text.begin(), text.end(), u'\n', u'\u2029');
    return QString::fromStdU16String(text);
}

} // namespace

int scatterIntoFile(const TaskArguments& arguments, const QString& list,
                    const std::optional<QString>& seedText)
{
    const SizeOption size = sizeOption(arguments.size);
    if (!size.valid) {
        return usageError(badSizeOption());
    }
    const auto parsed = parseScatterList(utf8(list));
    if (const auto* why = std::get_if<std::string>(&parsed)) {
        return usageError(fromUtf8(*why));
    }
    const auto& requests = std::get<std::vector<level::ScatterRequest>>(parsed);
    if (const auto refusal = level::scatterRequestsRefusal(requests)) {
        return usageError(QStringLiteral("--scatter: ") + fromUtf8(*refusal));
    }
    // Without --seed, a random 64-bit seed is drawn. It is printed below, so the run can be
    // repeated with --seed.
    const std::optional<std::uint64_t> seed =
        seedText ? parseSeed(utf8(*seedText))
                 : std::optional<std::uint64_t>(QRandomGenerator::system()->generate64());
    if (!seed) {
        return usageError(fromUtf8(badSeed()));
    }
    if (arguments.files.size() != 1) {
        return usageError(QStringLiteral("--scatter ждёт один FILE."));
    }

    const QString& file = arguments.files.front();
    auto opened = PageFile::open(file);
    if (auto* failed = std::get_if<page::Failure>(&opened)) {
        printUnusable(file, failed->message);
        return kExitUnusable;
    }
    auto& [pageFile, page] = std::get<PageFile::Opened>(opened);
    // Written back, the rest of the page would change too.
    if (!page.faults.empty()) {
        printUnusable(file, "Файл не записан. " +
                                page::messages::notByteForByte(page.faults, page.format.lineBreak));
        return kExitUnusable;
    }
    const auto read = level::levelInText(std::move(page.text), size.size);
    if (const auto* none = std::get_if<level::NoLevel>(&read)) {
        printUnusable(file, none->reason);
        return kExitUnusable;
    }
    const auto& found = std::get<level::LevelInText>(read);
    // A refusal for this grid and these requests makes the file unusable; it is not reported as a
    // usage error.
    if (const auto refusal = level::scatterRefusal(found.grid, std::nullopt, requests)) {
        printUnusable(file, *refusal);
        return kExitUnusable;
    }

    const level::ScatterLayout layout =
        level::scatter(found.grid, found.text, std::nullopt, requests, *seed);
    // With no edits nothing is saved, so FILE and its .bak are left untouched. The seed and the
    // report are still printed.
    if (!layout.edits.empty()) {
        const std::optional<QString> text = laidText(file, found, layout);
        if (!text) {
            return kExitUnusable;
        }
        if (const auto failed = pageFile.save(*text)) {
            printUnusable(file, failed->message);
            return kExitUnusable;
        }
        // A save note, such as no backup having been kept, is only a warning: the page was saved.
        // stdout is flushed first so the lines keep their order.
        if (const auto note = pageFile.takeSaveNote()) {
            std::fflush(stdout);
            printLine(stderr, utf8(file) + ": warning: " + *note);
        }
    }
    // The seed line comes first even where the seed was given, and the report lines follow it in
    // the order of the requests.
    std::string lines = "Зерно: " + std::to_string(*seed);
    for (const std::string& line : level::scatterReport(requests, layout)) {
        lines += '\n' + line;
    }
    printLine(stdout, lines);
    std::fflush(stdout);
    return kExitSound;
}
