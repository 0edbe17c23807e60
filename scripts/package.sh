#!/usr/bin/env bash
# Installs what is missing, builds the program alone in build-pkg/ and makes its Debian
# package there: build-pkg/krimby-editor_<version>_<arch>.deb, for `apt install ./…deb`.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset package
cmake --build --preset package --parallel "${KRIMBY_JOBS:-2}"
cpack --preset deb
