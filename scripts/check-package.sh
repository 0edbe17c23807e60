#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made, as a user gets it: the files it
# holds, the dependencies it declares, that the program unpacked from it (no install into the
# system) starts and answers --version with the package's version, and that its .desktop
# entry, AppStream file and manual page pass their validators.
#
#   bash scripts/check-package.sh [DEB]     default: the one package.sh made in build-pkg/
set -euo pipefail
cd "$(dirname "$0")/.."

arch=$(dpkg --print-architecture)
version=$(sed -n 's/^project(krimby-editor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=$(realpath "${1:-build-pkg/krimby-editor_${version}_${arch}.deb}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "package: $*" >&2
    exit 1
}
[ -f "$deb" ] || fail "no $deb: make it with scripts/package.sh"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort)
expected="./usr/bin/krimby-editor
./usr/share/applications/krimby-editor.desktop
./usr/share/icons/hicolor/scalable/apps/krimby-editor.svg
./usr/share/man/man1/krimby-editor.1.gz
./usr/share/metainfo/io.github.krimby.editor.metainfo.xml"
[ "$files" = "$expected" ] || fail "holds:"$'\n'"$files"$'\n'"instead of:"$'\n'"$expected"

for field in Package:krimby-editor Version:"$version" Architecture:"$arch"; do
    actual=$(dpkg-deb -f "$deb" "${field%%:*}")
    [ "$actual" = "${field#*:}" ] || fail "${field%%:*} is «$actual», not «${field#*:}»"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6httpserver6 \
    libqt6websockets6; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "does not depend on $library: $depends"
done

dpkg -x "$deb" "$work/root"
answer=$(QT_QPA_PLATFORM=offscreen timeout 60 "$work/root/usr/bin/krimby-editor" --version 2>/dev/null) ||
    fail "the unpacked program did not answer --version"
[ "$answer" = "krimby-editor $version" ] || fail "the unpacked program answered «$answer»"

share=$work/root/usr/share
desktop-file-validate "$share/applications/krimby-editor.desktop" >"$work/desktop.log" 2>&1 ||
    fail "the .desktop entry is not valid:"$'\n'"$(cat "$work/desktop.log")"
appstreamcli validate --no-net "$share/metainfo/io.github.krimby.editor.metainfo.xml" \
    >"$work/appstream.log" 2>&1 ||
    fail "the AppStream file is not valid:"$'\n'"$(cat "$work/appstream.log")"
# groff prints every warning of the manual page's markup; a clean page prints nothing.
zcat "$share/man/man1/krimby-editor.1.gz" >"$work/krimby-editor.1"
manual=$(LC_ALL=C.UTF-8 groff -man -ww -z "$work/krimby-editor.1" 2>&1) &&
    [ -z "$manual" ] || fail "the manual page has faults:"$'\n'"$manual"
manual=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$work/krimby-editor.1" 2>&1 >/dev/null) &&
    [ -z "$manual" ] || fail "man warns of the manual page:"$'\n'"$manual"

echo "package: $(basename "$deb") holds the program, its entry, icon, AppStream file and manual page; Depends: $depends"
