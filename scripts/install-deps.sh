#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the editor needs, where they are missing.
# Safe to run again: it does nothing when all are there.
#
#   bash scripts/install-deps.sh          everything: building, running and testing
#   bash scripts/install-deps.sh editor   only building and running the program
set -euo pipefail

editor=(
    cmake ninja-build clang pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # the web server that shows the game in the browser; its CMake files need Qt WebSockets'
    qt6-httpserver-dev qt6-websockets-dev
    fonts-dejavu-core
)
tests=(
    libgtest-dev libgmock-dev libbenchmark-dev
    libclang-rt-14-dev # the sanitizers' and libFuzzer's runtimes
    lld # links the tests faster; any linker will do
    dpkg-dev file # cpack reads the Qt libraries the package depends on with these
    # the package's check validates its .desktop entry, AppStream file and manual page
    desktop-file-utils appstream groff-base man-db
    chromium # opens the preview F5 writes, headless
    python3  # the check of the unity builds' names, the benchmarks' table
)

case "${1:-all}" in
editor) packages=("${editor[@]}") ;;
all) packages=("${editor[@]}" "${tests[@]}") ;;
*)
    echo "usage: $0 [editor|all]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
