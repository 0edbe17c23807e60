#!/usr/bin/env bash
# Configures and builds the project in build/ (the preset `release`; two jobs at most by
# default, KRIMBY_JOBS overrides). Arguments go to the configure step, e.g.
# -DKRIMBY_BUILD_BENCHMARKS=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release "$@"
cmake --build --preset release --parallel "${KRIMBY_JOBS:-2}"
