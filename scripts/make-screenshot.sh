#!/usr/bin/env bash
# Draws the README's two pictures, offscreen (no display needed), with the program's own
# window code: the editor's window holding a split level (docs/screenshot.png) and that
# level's map window (docs/map.png). Other paths: make-screenshot.sh WINDOW.png MAP.png.
set -euo pipefail
cd "$(dirname "$0")/.."

window_png=${1:-docs/screenshot.png}
map_png=${2:-docs/map.png}

bash scripts/install-deps.sh
bash scripts/build.sh
mkdir -p "$(dirname "$window_png")" "$(dirname "$map_png")"
QT_QPA_PLATFORM=offscreen build/bin/krimby-screenshot "$window_png" "$map_png"
# Smaller files where optipng is at hand; the pictures are the same without it.
if command -v optipng >/dev/null; then
    optipng -quiet -o2 "$window_png" "$map_png"
fi
echo "Wrote $window_png and $map_png"
