#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Debian's Chromium as the browser tests run it: headless, in a profile of the test's own,
// with none of its background services (they reach for the network, which may be closed),
// and in a process group of its own, so that the helpers it starts end with it.
namespace headless_chromium {

// The installed browser; empty where there is none.
[[nodiscard]] QString program();

// Sets process up to run the browser in profile with arguments after its own (the page
// last); start() it next.
void prepare(QProcess& process, const QString& profile, const QStringList& arguments);

// Kills the browser and every helper it started, and waits for it to end.
void killAll(QProcess& process);

} // namespace headless_chromium

// In a Qt Test function: skips the test where Chromium is not installed, and fails it under
// CI, where it must be.
#define KRIMBY_REQUIRE_CHROMIUM()                                                                  \
    do {                                                                                           \
        if (headless_chromium::program().isEmpty()) {                                              \
            if (qEnvironmentVariable("CI") == QLatin1String("true")) {                             \
                QFAIL("chromium is not installed: bash scripts/install-deps.sh installs it");      \
            }                                                                                      \
            QSKIP("chromium is not installed (bash scripts/install-deps.sh installs it)");         \
        }                                                                                          \
    } while (false)
