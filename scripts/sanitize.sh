#!/usr/bin/env bash
# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# and runs the whole test suite there: any sanitizer report fails its test.
#
#   bash scripts/sanitize.sh [build|test]   only the build, or only the tests; both by default
set -euo pipefail
cd "$(dirname "$0")/.."

step=${1:-all}
jobs=${KRIMBY_JOBS:-2}
if [ "$step" = all ] || [ "$step" = build ]; then
    cmake --preset asan
    cmake --build --preset asan --parallel "$jobs"
fi
if [ "$step" = all ] || [ "$step" = test ]; then
    # The sanitizers' options are the test preset's (CMakePresets.json).
    ctest --preset asan --parallel "$jobs"
fi
