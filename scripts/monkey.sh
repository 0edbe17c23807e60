#!/usr/bin/env bash
# Runs the random user (tests/monkey/) on the editor and its map for SECONDS (default 600),
# from SEED or a new seed it prints. A failure prints the seed and the shortest list of
# actions found that still fails, to be replayed with --only.
#
#   bash scripts/monkey.sh [SECONDS] [SEED]
#   KRIMBY_MONKEY_BUILD=build-asan bash scripts/monkey.sh 600    under the sanitizers
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
build=${KRIMBY_MONKEY_BUILD:-build}
if [ "$build" = build-asan ]; then
    # The sanitizers' options, as the asan test preset gives them.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
cmake --build "$build" --target monkey --parallel "${KRIMBY_JOBS:-2}"
args=(--seconds "$seconds" --shrink-seconds 900)
if [ -n "${2:-}" ]; then
    args+=(--seed "$2")
fi
QT_QPA_PLATFORM=offscreen "$build/bin/monkey" "${args[@]}"
