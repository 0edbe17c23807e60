#!/usr/bin/env bash
# Configures and builds the project in build/ (Ninja, two jobs at most by default).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja "$@"
cmake --build build --parallel "${KRIMBY_JOBS:-2}"
