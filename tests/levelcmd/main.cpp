// levelcmd: runs one command of the level core on a text read from standard input, so
// that whole-command cases can be checked from outside. A test driver, not part of the
// product.
//
//   levelcmd split|join|blank W H    levelcmd imgrow W    levelcmd codes|help
//   levelcmd posfrom SUBSTR OFFSET   levelcmd digits
//
// A changed text is written byte for byte, exit 0. A message is written as its text,
// exit 3 for a warning and 4 for an error. Wrong arguments: usage on stderr, exit 2.

#include "level/commands/blank_level.h"
#include "level/commands/image_row.h"
#include "level/commands/join.h"
#include "level/commands/outcome.h"
#include "level/commands/reference_texts.h"
#include "level/commands/split.h"
#include "strutil/strutil.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitWarning = 3;
constexpr int kExitError = 4;
constexpr int kMaxSize = 100000;

int usage()
{
    std::fputs("usage: levelcmd split|join|blank W H | imgrow W | codes | help | "
               "posfrom SUBSTR OFFSET | digits  (W, H: 1..100000; text on standard input)\n",
               stderr);
    return kExitUsage;
}

std::string readStandardInput()
{
    std::string text;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        text.append(buffer, got);
    }
    return text;
}

void write(std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

std::optional<std::int64_t> parseInteger(std::string_view arg)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
    if (arg.empty() || ec != std::errc() || end != arg.data() + arg.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parseSize(std::string_view arg)
{
    if (arg.empty() || arg.front() == '-') {
        return std::nullopt;
    }
    const auto value = parseInteger(arg);
    if (!value || *value < 1 || *value > kMaxSize) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// An offset beyond any text gives the same answer as the largest one.
std::optional<std::int64_t> parseOffset(std::string_view arg)
{
    if (!arg.empty() &&
        arg.find_first_not_of("0123456789", arg.front() == '-' ? 1 : 0) == std::string_view::npos &&
        arg != "-") {
        const auto value = parseInteger(arg);
        if (value) {
            return value;
        }
        return arg.front() == '-' ? std::int64_t{-1} : std::numeric_limits<std::int64_t>::max();
    }
    return std::nullopt;
}

int report(const level::Outcome& outcome)
{
    if (outcome.isChanged()) {
        write(outcome.text());
        return 0;
    }
    write(outcome.message().text);
    return outcome.message().kind == level::MessageKind::Warning ? kExitWarning : kExitError;
}

int run(const std::vector<std::string_view>& args)
{
    if (args.empty()) {
        return usage();
    }
    const std::string_view command = args[0];

    if (command == "split" || command == "join" || command == "blank") {
        if (args.size() != 3) {
            return usage();
        }
        const auto width = parseSize(args[1]);
        const auto height = parseSize(args[2]);
        if (!width || !height) {
            return usage();
        }
        const std::string text = readStandardInput();
        if (command == "split") {
            return report(level::splitLevel(text, *width, *height));
        }
        if (command == "join") {
            return report(level::joinLevel(text, *width, *height));
        }
        write(level::blankLevel(*width, *height));
        return 0;
    }
    if (command == "imgrow") {
        const auto width = args.size() == 2 ? parseSize(args[1]) : std::nullopt;
        if (!width) {
            return usage();
        }
        std::string text = readStandardInput();
        level::appendImageRow(text, *width);
        write(text);
        return 0;
    }
    if (command == "codes" || command == "help") {
        if (args.size() != 1) {
            return usage();
        }
        std::string text = readStandardInput();
        if (command == "codes") {
            level::appendCellCodesText(text);
        } else {
            level::appendHelpText(text);
        }
        write(text);
        return 0;
    }
    if (command == "posfrom") {
        const auto offset = args.size() == 3 ? parseOffset(args[2]) : std::nullopt;
        if (!offset) {
            return usage();
        }
        const std::string text = readStandardInput();
        write(std::to_string(strutil::PosFrom(args[1], text, *offset)) + "\n");
        return 0;
    }
    if (command == "digits") {
        if (args.size() != 1) {
            return usage();
        }
        write(strutil::IsAllDigits(readStandardInput()) ? "true\n" : "false\n");
        return 0;
    }
    return usage();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        // Sizes up to 100000 x 100000 are accepted; a blank level that large does not fit.
        std::fputs("levelcmd: out of memory\n", stderr);
        return 1;
    }
}
