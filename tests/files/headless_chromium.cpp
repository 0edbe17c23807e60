/*
 * Runs the installed browser for tests: prepare() gives a QProcess the program, headless flags,
 * the profile as its home and a session of its own, and killAll() then kills that session's
 * process group, so prepare() must come before start().
 */
#include "tests/files/headless_chromium.h"

#include <QProcessEnvironment>
#include <QStandardPaths>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace headless_chromium {

QString program()
{
    // Searches PATH; an empty result is what KRIMBY_REQUIRE_CHROMIUM() skips on.
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

void prepare(QProcess& process, const QString& profile, const QStringList& arguments)
{
    process.setProgram(program());
    process.setArguments(
        QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                    QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
                    QStringLiteral("--no-first-run"),
                    QStringLiteral("--disable-background-networking"),
                    QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                    QStringLiteral("--user-data-dir=") + profile} +
        arguments);
    // Nothing of the browser's lands in the user's home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {QStringLiteral("HOME"), QStringLiteral("XDG_CONFIG_HOME"),
                                QStringLiteral("XDG_CACHE_HOME")}) {
        environment.insert(name, profile);
    }
    process.setProcessEnvironment(environment);
    // setsid() makes the child lead a process group whose id is its pid, which killAll() signals.
    process.setChildProcessModifier([] { ::setsid(); });
}

void killAll(QProcess& process)
{
    // kill() with 0 would signal this test's own group, so a process not running is only waited
    // for.
    if (process.processId() > 0) {
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
    }
    process.waitForFinished(5'000);
}

} // namespace headless_chromium
