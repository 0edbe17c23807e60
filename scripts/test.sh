#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest (the Debian package's
# check among them); then runs the whole suite again with AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a bounded time (60 s in CI, 20 s
# elsewhere, or KRIMBY_FUZZ_SECONDS).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh
ctest --preset release --parallel "${KRIMBY_JOBS:-2}"

bash scripts/sanitize.sh
if [ "${CI:-}" = true ]; then
    fuzzSeconds=60
else
    fuzzSeconds=20
fi
bash scripts/fuzz.sh "${KRIMBY_FUZZ_SECONDS:-$fuzzSeconds}"

# Every step above stops the script on a failure, so reaching here means all passed.
testCount() { ctest --test-dir "$1" -N | sed -n 's/^Total Tests: *//p'; }
echo "tests: $(($(testCount build) + $(testCount build-asan))) passed, 0 failed"
