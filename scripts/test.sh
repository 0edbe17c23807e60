#!/usr/bin/env bash
# Installs what is missing, makes the Debian package as the README does and checks it, then
# builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (every test and the
# fuzz targets, build-asan/, the program's libraries as unity builds), runs the whole suite
# there with CTest, any sanitizer report failing its test, and each fuzz target for a bounded
# time (60 s in CI, 5 s elsewhere, or KRIMBY_FUZZ_SECONDS). In CI it also builds the plain
# build, build/, file by file with the benchmarks, and runs the suite there once more. Ends
# with the time each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${KRIMBY_JOBS:-2}
if [ "${CI:-}" = true ]; then
    fuzzSeconds=60
    plain=true
else
    # Within five minutes on two cores: short fuzz runs, and the plain build (which only
    # adds the benchmarks, the optimiser's warnings and each file compiled alone) left to CI
    # and scripts/build.sh.
    fuzzSeconds=5
    plain=${KRIMBY_PLAIN_BUILD:-false}
fi

stages=()
# Runs one stage and keeps its time for the table at the end; a failure stops the script.
stage() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    stages+=("$(printf '%-18s %5d s' "$name" $((SECONDS - start)))")
}

stage packages bash scripts/install-deps.sh
# The Debian package as the README makes it, checked as a user gets it.
stage package bash -c 'bash scripts/package.sh && bash scripts/check-package.sh'
stage "sanitizer build" bash scripts/sanitize.sh build
stage tests bash scripts/sanitize.sh test
stage fuzz bash scripts/fuzz.sh run "${KRIMBY_FUZZ_SECONDS:-$fuzzSeconds}"
if [ "$plain" = true ]; then
    stage "plain build" bash scripts/build.sh
    stage "plain tests" ctest --preset release --parallel "$jobs"
fi

# Every stage above stops the script on a failure, so reaching here means all passed.
echo
printf '%s\n' "${stages[@]}"
printf '%-18s %5d s\n' total "$SECONDS"
testCount() { ctest --test-dir "$1" -N | sed -n 's/^Total Tests: *//p'; }
echo "tests: $(testCount build-asan) passed, 0 failed"
