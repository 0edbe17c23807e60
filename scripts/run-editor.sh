#!/usr/bin/env bash
# Installs what building and running the program needs, builds the program alone in
# build-pkg/ (the preset `package`: no tests, no benchmarks), and starts it. A second run
# only checks that the program is up to date.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh editor
cmake --preset package >/dev/null
cmake --build --preset package --parallel "${KRIMBY_JOBS:-2}"
exec build-pkg/bin/krimby-editor "$@"
