#!/usr/bin/env bash
# Draws the editor's window holding a split level into docs/screenshot.png, offscreen
# (no display needed), with the program's own window code.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/bin/krimby-screenshot docs/screenshot.png
echo "Wrote docs/screenshot.png"
