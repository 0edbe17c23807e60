#!/usr/bin/env bash
# Makes the Debian package from a configured, built build directory and checks it as a user
# gets it: the files it holds, the dependencies it declares, and that the program unpacked
# from it (no install into the system) starts and answers --version with the version.
#
#   bash scripts/check-package.sh BUILD_DIR VERSION
set -euo pipefail

build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "package: $*" >&2
    exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack failed"
fi
arch=$(dpkg --print-architecture)
deb=$work/krimby-editor_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb") made; cpack made: $(ls "$work")"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort)
expected="./usr/bin/krimby-editor
./usr/share/applications/krimby-editor.desktop
./usr/share/icons/hicolor/scalable/apps/krimby-editor.svg"
[ "$files" = "$expected" ] || fail "holds:"$'\n'"$files"$'\n'"instead of:"$'\n'"$expected"

for field in Package:krimby-editor Version:"$version" Architecture:"$arch"; do
    actual=$(dpkg-deb -f "$deb" "${field%%:*}")
    [ "$actual" = "${field#*:}" ] || fail "${field%%:*} is «$actual», not «${field#*:}»"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "does not depend on $library: $depends"
done

dpkg -x "$deb" "$work/root"
answer=$(QT_QPA_PLATFORM=offscreen timeout 60 "$work/root/usr/bin/krimby-editor" --version 2>/dev/null) ||
    fail "the unpacked program did not answer --version"
[ "$answer" = "krimby-editor $version" ] || fail "the unpacked program answered «$answer»"

echo "package: $(basename "$deb") holds the program, its entry and icon; Depends: $depends"
