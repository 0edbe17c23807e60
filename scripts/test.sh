#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest (the Debian package's
# check among them); then runs the whole suite again with AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a bounded time (60 s in CI, 5 s
# elsewhere, or KRIMBY_FUZZ_SECONDS). Ends with the time each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${KRIMBY_JOBS:-2}
if [ "${CI:-}" = true ]; then
    fuzzSeconds=60
    benchmarks=ON
else
    # Within ten minutes on two cores: short fuzz runs, and the benchmarks (which no test
    # runs) are compiled by CI and by scripts/build.sh, not here.
    fuzzSeconds=5
    benchmarks=OFF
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
stage build bash scripts/build.sh -DKRIMBY_BUILD_BENCHMARKS="${KRIMBY_BENCHMARKS:-$benchmarks}"
stage tests ctest --preset release --parallel "$jobs"
# The Debian package as the README makes it, checked as a user gets it.
stage package bash -c 'bash scripts/package.sh && bash scripts/check-package.sh'
stage "sanitizer build" bash scripts/sanitize.sh build
stage "sanitizer tests" bash scripts/sanitize.sh test
stage "fuzz build" bash scripts/fuzz.sh build
stage fuzz bash scripts/fuzz.sh run "${KRIMBY_FUZZ_SECONDS:-$fuzzSeconds}"

# Every stage above stops the script on a failure, so reaching here means all passed.
echo
printf '%s\n' "${stages[@]}"
printf '%-18s %5d s\n' total "$SECONDS"
testCount() { ctest --test-dir "$1" -N | sed -n 's/^Total Tests: *//p'; }
echo "tests: $(($(testCount build) + $(testCount build-asan))) passed, 0 failed"
