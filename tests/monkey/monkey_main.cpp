// The random user: from a seed, a long sequence of actions on the real editor window and its
// map, every one drawn from a weighted table, and after each the checks of what must always
// hold. A failing run is run again in child processes with actions dropped while it still
// fails, and the shortest list found is printed, to be replayed with --only.
//
//   monkey [--seed N] [--actions N | --seconds S] [--only I,J,...] [--verbose]
#include "tests/monkey/monkey_actions.h"
#include "tests/monkey/monkey_checks.h"
#include "tests/monkey/monkey_world.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using monkey::Action;

// An action that takes longer than this fails the run. The failure text then begins with
// kSlowPrefix, so that runAndShrink can tell a failure that was only slow from every other kind.
constexpr qint64 kSlowestActionMs = 2000;
constexpr const char* kSlowPrefix = "took "; // what a slow action's failure says first
// An action still running after this long hangs: the run stops there.
constexpr int kHangSeconds = 30;
// After each run of this many completed actions, the undo round trip is checked in the middle of
// the run. One more check follows the last action.
constexpr int kActionsBetweenUndoChecks = 40;

// The parsed command line. With child set, main runs the actions in this process. Without it, this
// process only spawns children and shrinks what they report.
struct Options {
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<std::uint64_t> actions;
    std::optional<double> seconds;
    std::optional<std::vector<std::uint64_t>> only;
    std::string onlyFile;
    std::string trace; // where the child writes the number of the action it runs
    bool child = false;
    bool verbose = false;
    // This bounds only the chunk-dropping loop of Shrinker::shrink. The first loop there, which
    // keeps an end of the list, does not check the clock.
    double shrinkSeconds = 120;
};

// Splits on commas and skips empty pieces, so "3,,5," gives {3, 5}. A piece that is not a number
// makes std::stoull throw.
std::vector<std::uint64_t> parseList(const std::string& text)
{
    std::vector<std::uint64_t> list;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(',', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > at) {
            list.push_back(std::stoull(text.substr(at, end - at)));
        }
        // This steps past the comma. After the last piece, end equals the size, so at goes past it
        // and the loop ends.
        at = end + 1;
    }
    return list;
}

// The inverse of parseList, with no trailing comma: {0, 4, 7} gives "0,4,7".
std::string joined(const std::vector<std::uint64_t>& list)
{
    std::string text;
    for (std::uint64_t index : list) {
        text += (text.empty() ? "" : ",") + std::to_string(index);
    }
    return text;
}

Options parse(int argc, char** argv)
{
    Options options;
    for (int at = 1; at < argc; ++at) {
        const std::string arg = argv[at];
        // Takes the next argument as this one's value and advances at past it, so the loop does
        // not read the value as an option. A missing value ends the program with status 2.
        const auto value = [&]() -> std::string {
            if (at + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++at];
        };
        if (arg == "--seed") {
            options.seed = std::stoull(value());
            options.seedGiven = true;
        } else if (arg == "--actions") {
            options.actions = std::stoull(value());
        } else if (arg == "--seconds") {
            options.seconds = std::stod(value());
        } else if (arg == "--only") {
            options.only = parseList(value());
        } else if (arg == "--only-file") {
            std::ifstream file(value());
            std::string text((std::istreambuf_iterator<char>(file)), {});
            options.only = parseList(text);
        } else if (arg == "--trace") {
            options.trace = value();
        } else if (arg == "--shrink-seconds") {
            options.shrinkSeconds = std::stod(value());
        } else if (arg == "--child") {
            options.child = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
            std::exit(2);
        }
    }
    if (!options.seedGiven) {
        // Each draw of std::random_device fills one half of the 64-bit seed.
        options.seed = (std::uint64_t{std::random_device()()} << 32U) | std::random_device()();
    }
    // With no bound given, a run is 300 actions. With --only, the list's length bounds the run.
    if (!options.actions && !options.seconds && !options.only) {
        options.actions = 300;
    }
    return options;
}

// Stops the run when one action hangs: an action that never returns would never be timed.
class Watchdog {
public:
    // The thread polls every 200 ms. A start time of -1 means no action is running. std::_Exit
    // skips destructors, so a main thread stuck in an action cannot block the exit. Because it
    // also skips flushing stdio, stderr is flushed by hand first. Exit status 3 counts as a
    // failure in childFails.
    Watchdog()
        : m_thread([this] {
              while (!m_done) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  const long long started = m_started;
                  if (started >= 0 && now() - started > kHangSeconds * 1000LL) {
                      std::fprintf(stderr, "FAIL: action %lld hangs (over %d s)\n",
                                   static_cast<long long>(m_index), kHangSeconds);
                      std::fflush(stderr);
                      std::_Exit(3);
                  }
              }
          })
    {
    }
    // The thread sees m_done within one 200 ms poll, so the join waits at most about that long.
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }
    void start(std::uint64_t index)
    {
        // m_index is stored before m_started, and both are sequentially consistent atomics. So a
        // poll that sees the new start time also reads that action's index.
        m_index = index;
        m_started = now();
    }
    void stop() { m_started = -1; }

private:
    // The steady clock, so that a change to the wall clock cannot fake or hide a hang.
    static long long now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::atomic<bool> m_done{false};
    std::atomic<long long> m_started{-1};
    std::atomic<std::uint64_t> m_index{0};
    std::thread m_thread;
};

// Writes at offset 0 without truncating, so the file's first number is always the action now
// running. Old digits past the newline are harmless. For example, "9\n" written over "10\n" leaves
// "9\n\n", and lastTraced still reads 9.
void writeTrace(int traceFile, std::uint64_t index)
{
    if (traceFile >= 0) {
        const std::string text = std::to_string(index) + "\n";
        if (::pwrite(traceFile, text.data(), text.size(), 0) < 0) {
            std::perror("trace");
        }
    }
}

// Runs the actions in this process; 0 when every check held.
int runActions(const Options& options, int argc, char** argv)
{
    // The platform is chosen when QApplication is built, so the variable must be set first.
    // "offscreen" is used unless the caller named a platform.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    monkey::World world;
    monkey::Checks checks(world);
    Watchdog watchdog;
    // This is -1 without --trace or when the open fails, and writeTrace then writes nothing.
    const int traceFile = options.trace.empty()
                              ? -1
                              : ::open(options.trace.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    QElapsedTimer clock;
    clock.start();
    std::uint64_t done = 0;
    // Prints the failure and copies its text to the trace path plus ".failure". runAndShrink reads
    // that copy back for its report. The lambda's result, 1, becomes the child's exit status.
    const auto fail = [&](std::uint64_t index, const Action& action, const QString& what) {
        std::printf("FAIL: seed %llu, action %llu (%s): %s\n",
                    static_cast<unsigned long long>(options.seed),
                    static_cast<unsigned long long>(index), monkey::nameOf(action.kind),
                    qPrintable(what));
        std::fflush(stdout);
        if (!options.trace.empty()) {
            std::ofstream(options.trace + ".failure") << what.toStdString() << "\n";
        }
        return 1;
    };
    for (std::uint64_t step = 0;; ++step) {
        // step counts positions in the run, and index is the action's number. With --only, the
        // index comes from the list. actionAt depends only on the seed and the index, so any
        // sublist replays the same actions.
        std::uint64_t index = step;
        if (options.only) {
            if (step >= options.only->size()) {
                break;
            }
            index = (*options.only)[step];
        } else if ((options.actions && step >= *options.actions) ||
                   (options.seconds &&
                    static_cast<double>(clock.elapsed()) >= *options.seconds * 1000)) {
            break;
        }
        const Action action = monkey::actionAt(options.seed, index);
        if (options.verbose) {
            std::printf("%llu %s\n", static_cast<unsigned long long>(index),
                        monkey::nameOf(action.kind));
            std::fflush(stdout);
        }
        // The trace is written before the action runs. After a crash or a hang, it therefore names
        // the action that was running.
        writeTrace(traceFile, index);
        // The snapshot must be taken before perform, since after compares against it.
        checks.before(action);
        watchdog.start(index);
        QElapsedTimer took;
        took.start();
        monkey::perform(world, action);
        world.forgetWhatWasAsked();
        const qint64 ms = took.elapsed();
        watchdog.stop();
        // Slowness is judged before the checks, and the time includes forgetWhatWasAsked.
        if (ms > kSlowestActionMs) {
            return fail(index, action,
                        QString::fromLatin1(kSlowPrefix) + QStringLiteral("%1 ms").arg(ms));
        }
        if (auto failure = checks.after(action)) {
            return fail(index, action, *failure);
        }
        ++done;
        if (done % kActionsBetweenUndoChecks == 0) {
            if (auto failure = checks.undoRoundTrip()) {
                return fail(index, action, *failure);
            }
        }
    }
    // The final round trip is reported under the number of completed actions. For example, a
    // 300-action run reports it as action 300.
    if (auto failure = checks.undoRoundTrip()) {
        return fail(done, monkey::actionAt(options.seed, done), *failure);
    }
    const double seconds = static_cast<double>(clock.elapsed()) / 1000;
    // The rate is guarded against a run that took under a millisecond.
    std::printf("seed %llu: %llu actions in %.1f s, %.0f actions/s, every check held\n",
                static_cast<unsigned long long>(options.seed),
                static_cast<unsigned long long>(done), seconds,
                seconds > 0 ? static_cast<double>(done) / seconds : 0.0);
    return 0;
}

// Runs this program as a child with args; whether it failed (a failed check, a crash, a
// sanitizer report).
bool childFails(const std::vector<std::string>& args, bool quiet)
{
    // Forks and executes /proc/self/exe, so each run gets a fresh process of this same program.
    // args[0] becomes the child's argv[0]. Exit status 127 after a failed exec also counts as a
    // failure.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A quiet child's stdout and stderr go to /dev/null, so shrinking prints only its own
        // lines.
        if (quiet) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Any end other than a normal exit with status 0 is a failure: a signal, status 1 from a
    // check, 2 from arguments, or 3 from a hang.
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Returns nothing when the trace file is missing or holds no number. That happens when a child
// ended before its first action.
std::optional<std::uint64_t> lastTraced(const std::string& trace)
{
    std::ifstream file(trace);
    std::uint64_t index = 0;
    if (file >> index) {
        return index;
    }
    return std::nullopt;
}

// Runs candidate lists in quiet child processes. The lists travel only through files in the
// temporary folder: "only" carries the list and "trace" carries the failing index.
class Shrinker {
public:
    Shrinker(const Options& options, std::string program, std::string folder)
        : m_options(options), m_program(std::move(program)), m_folder(std::move(folder))
    {
    }

    // Whether the run of list fails; list is cut after the action the failure came in.
    bool fails(std::vector<std::uint64_t>& list)
    {
        // The list goes through a file rather than argv, since it can hold thousands of indices.
        const std::string onlyFile = m_folder + "/only";
        std::ofstream(onlyFile) << joined(list);
        const std::string trace = m_folder + "/trace";
        // Removing the trace first means an index left by an earlier child cannot be read when
        // this child fails before its first action.
        std::remove(trace.c_str());
        if (!childFails({m_program, "--child", "--seed", std::to_string(m_options.seed),
                         "--only-file", onlyFile, "--trace", trace},
                        true)) {
            return false;
        }
        if (const std::optional<std::uint64_t> last = lastTraced(trace)) {
            // Actions after the one that failed never ran, so dropping them keeps the failure. An
            // index not found in the list leaves the list whole.
            const auto end = std::find(list.begin(), list.end(), *last);
            if (end != list.end()) {
                list.erase(end + 1, list.end());
            }
        }
        return true;
    }

    // Keeps the shortest end of the list that still fails, then drops ever smaller runs of
    // actions while the rest still fails, for a bounded time.
    std::vector<std::uint64_t> shrink(std::vector<std::uint64_t> list)
    {
        QElapsedTimer clock;
        clock.start();
        // Tries ends of length 1, 2, 4 and so on, while the length stays under half the list. With
        // 100 actions it tries 1, 2, 4, 8, 16 and 32, and keeps the first end that fails.
        for (std::size_t kept = 1; kept < list.size() / 2; kept *= 2) {
            std::vector<std::uint64_t> end(list.end() - static_cast<std::ptrdiff_t>(kept),
                                           list.end());
            if (fails(end)) {
                list = std::move(end);
                break;
            }
        }
        // Chunks halve from half the list down to 1. For example, 10 actions are tried in chunks
        // of 5, 2 and 1.
        for (std::size_t chunk = std::max<std::size_t>(list.size() / 2, 1); chunk >= 1;
             chunk /= 2) {
            for (std::size_t start = 0; start < list.size();) {
                if (static_cast<double>(clock.elapsed()) > m_options.shrinkSeconds * 1000) {
                    std::printf("shrinking stopped after %.0f s\n", m_options.shrinkSeconds);
                    return list;
                }
                std::vector<std::uint64_t> tried = list;
                tried.erase(tried.begin() + static_cast<std::ptrdiff_t>(start),
                            tried.begin() +
                                static_cast<std::ptrdiff_t>(std::min(start + chunk, list.size())));
                // When a removal still fails, start stays put, because the next actions have moved
                // into the gap. fails may also have cut tried shorter. An empty list is never run.
                if (!tried.empty() && fails(tried)) {
                    list = std::move(tried);
                } else {
                    start += chunk;
                }
            }
            if (chunk == 1) {
                break;
            }
        }
        return list;
    }

private:
    const Options& m_options;
    std::string m_program;
    std::string m_folder;
};

// Runs the whole sequence in a child; on a failure, shrinks it and prints how to replay it.
int runAndShrink(const Options& options, char* program)
{
    // The first child runs loudly with the caller's bounds. The parent itself never builds a
    // window.
    std::printf("monkey seed %llu\n", static_cast<unsigned long long>(options.seed));
    std::fflush(stdout);
    char folderTemplate[] = "/tmp/krimby-monkey-XXXXXX";
    const std::string folder = ::mkdtemp(folderTemplate);
    const std::string trace = folder + "/trace";
    std::vector<std::string> args{program,   "--child", "--seed", std::to_string(options.seed),
                                  "--trace", trace};
    if (options.actions) {
        args.insert(args.end(), {"--actions", std::to_string(*options.actions)});
    }
    if (options.seconds) {
        args.insert(args.end(), {"--seconds", std::to_string(*options.seconds)});
    }
    if (options.only) {
        args.insert(args.end(), {"--only", joined(*options.only)});
    }
    if (options.verbose) {
        args.emplace_back("--verbose");
    }
    if (!childFails(args, false)) {
        std::filesystem::remove_all(folder);
        return 0;
    }
    // For a full run, the list is every action from 0 to the failing one. With --only, it is the
    // given list, which fails will cut down.
    const std::optional<std::uint64_t> last = lastTraced(trace);
    std::vector<std::uint64_t> list;
    if (options.only) {
        list = *options.only;
    } else {
        // With no traced index, the list stays empty.
        for (std::uint64_t index = 0; last && index <= *last; ++index) {
            list.push_back(index);
        }
    }
    std::printf("the run of seed %llu failed at action %s; shrinking the %zu actions\n",
                static_cast<unsigned long long>(options.seed),
                last ? std::to_string(*last).c_str() : "?", list.size());
    std::fflush(stdout);
    std::string failure = "a crash or a sanitizer report (above)";
    if (std::ifstream file(trace + ".failure"); file) {
        std::getline(file, failure);
    }
    Shrinker shrinker(options, program, folder);
    // The whole list is replayed first. If it does not fail again, the failure was not reproduced,
    // and only a slow one is forgiven.
    if (!shrinker.fails(list)) {
        std::filesystem::remove_all(folder);
        // A slow action that is quick when replayed measured the machine's load (other tests
        // run beside this one), not the editor. Any other failure stands.
        if (failure.starts_with(kSlowPrefix)) {
            std::printf("slow once (%s), not when replayed: the machine's load, no finding\n",
                        failure.c_str());
            return 0;
        }
        std::printf("FAIL: %s; replayed, the same actions did not fail again\n", failure.c_str());
        return 1;
    }
    list = shrinker.shrink(list);
    std::printf("FAIL: %s\nstill fails with %zu actions:\n", failure.c_str(), list.size());
    // Lists longer than this are printed only in part. Their folder is kept, so they can be
    // replayed through --only-file.
    constexpr std::size_t kListedAtMost = 200;
    for (std::size_t at = 0; at < list.size() && at < kListedAtMost; ++at) {
        std::printf("  %llu %s\n", static_cast<unsigned long long>(list[at]),
                    monkey::nameOf(monkey::actionAt(options.seed, list[at]).kind));
    }
    if (list.size() <= kListedAtMost) {
        std::printf("replay: %s --seed %llu --only %s\n", program,
                    static_cast<unsigned long long>(options.seed), joined(list).c_str());
        std::filesystem::remove_all(folder);
    } else {
        std::printf("replay: %s --seed %llu --only-file %s/only\n", program,
                    static_cast<unsigned long long>(options.seed), folder.c_str());
        // The last call to fails may have left a different candidate list in this file, so it is
        // rewritten with the shrunk list.
        std::ofstream(folder + "/only") << joined(list);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // --child runs the actions here. Otherwise this process supervises. argv[0] names the program
    // in the replay lines and in the children's argv.
    const Options options = parse(argc, argv);
    if (options.child) {
        return runActions(options, argc, argv);
    }
    return runAndShrink(options, argv[0]);
}
