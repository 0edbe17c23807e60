#!/usr/bin/env bash
# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# and runs the whole test suite there: any sanitizer report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-asan -G Ninja -DKRIMBY_SANITIZE=ON -DKRIMBY_BUILD_BENCHMARKS=OFF
cmake --build build-asan --parallel "${KRIMBY_JOBS:-2}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure --no-tests=error --parallel "${KRIMBY_JOBS:-2}"
