/*
 * Holds the helpers the command-line tasks share. They write lines to standard error as "FILE:
 * severity: reason" after flushing standard output, read --size through parseFieldSize, and open a
 * file as a page to find its level. usageError returns kExitUnusable, so callers can return its
 * result directly.
 */
#include "cli/task_input.h"

#include "cli/field_size_text.h"
#include "files/page_file.h"

#include <cstdio>

int usageError(const QString& text)
{
    // Output already printed comes out before the error line where both streams go to one place.
    std::fflush(stdout);
    printLine(stderr, "krimby-editor: " + text.toStdString());
    return kExitUnusable;
}

void printLine(std::FILE* stream, std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
}

namespace {

void printReason(const QString& file, std::string_view severity, std::string_view reason)
{
    std::string line = file.toStdString() + ": ";
    line += severity;
    line += ": ";
    // Each '\n' becomes a space, so a reason of several lines stays one line; '\r' is kept as it
    // is.
    for (const char c : reason) {
        line += c == '\n' ? ' ' : c;
    }
    std::fflush(stdout); // keeps the lines in order where both go to one place
    printLine(stderr, line);
}

} // namespace

void printUnusable(const QString& file, std::string_view reason)
{
    printReason(file, "error", reason);
}

void printPassedOver(const QString& file, std::string_view reason)
{
    printReason(file, "note", reason);
}

SizeOption sizeOption(const QString& given)
{
    if (given.isEmpty()) {
        // An empty --size means it was not given: no size, and valid stays true.
        return {};
    }
    const std::optional<page::FieldSizes> size = parseFieldSize(given.toStdString());
    // valid is false only when text was given and did not parse.
    return {.size = size, .valid = size.has_value()};
}

QString badSizeOption()
{
    return QStringLiteral("--size ждёт ширину и высоту поля, например 230x150.");
}

std::variant<level::LevelInText, level::NoLevel> readLevelFile(const QString& path,
                                                               std::optional<page::FieldSizes> size)
{
    auto opened = PageFile::open(path);
    if (auto* failed = std::get_if<page::Failure>(&opened)) {
        // An unreadable file and a page that cannot be decoded both become NoLevel, carrying the
        // open's message.
        return level::NoLevel{std::move(failed->message)};
    }
    return level::levelInText(std::move(std::get<PageFile::Opened>(opened).page.text), size);
}
