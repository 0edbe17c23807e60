#!/usr/bin/env bash
# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# and runs the whole test suite there: any sanitizer report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

# The sanitizers' options are the test preset's (CMakePresets.json).
cmake --preset asan
cmake --build --preset asan --parallel "${KRIMBY_JOBS:-2}"
ctest --preset asan --parallel "${KRIMBY_JOBS:-2}"
