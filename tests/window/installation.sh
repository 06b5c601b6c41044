#!/usr/bin/env bash
# What "cmake --install" puts where: the program in bin/, a valid menu entry whose Exec and
# Icon name what was installed, and the icon as a PNG of the right size in every size drawn.
#
#   installation.sh BUILD PREFIX "SIZES"     (SIZES: the icon sizes, e.g. "16;24;32")
set -euo pipefail
build=$1
prefix=$2
sizes=${3//;/ }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fehler=0
falsch() {
    echo "$*"
    fehler=1
}

eintrag=$prefix/share/applications/ferolant.desktop
if [ ! -f "$eintrag" ]; then
    echo "no menu entry $eintrag"
    exit 1
fi
desktop-file-validate "$eintrag" || falsch "desktop-file-validate rejects $eintrag"
wert() { sed -n "s/^$1=//p" "$eintrag"; }
programm=$(wert Exec)
programm=${programm%% *}
[ -x "$prefix/bin/$programm" ] || falsch "Exec=$programm, but $prefix/bin/$programm is no program"
[ "$(wert Terminal)" = false ] || falsch "the entry asks for a terminal"

symbol=$(wert Icon)
for n in $sizes; do
    png=$prefix/share/icons/hicolor/${n}x$n/apps/$symbol.png
    if [ ! -f "$png" ]; then
        falsch "Icon=$symbol, but $png is missing"
        continue
    fi
    groesse=$(identify -format '%m %wx%h' "$png")
    [ "$groesse" = "PNG ${n}x$n" ] || falsch "$png is $groesse, not PNG ${n}x$n"
done
andere=$(find "$prefix" -type f ! -path "$prefix/bin/$programm" ! -path "$eintrag" \
    ! -path "$prefix/share/icons/hicolor/*/apps/$symbol.png" \
    ! -path "$prefix/share/metainfo/de.brellmoor.ferolant.metainfo.xml" \
    ! -path "$prefix/share/man/man1/ferolant.1" ! -path "$prefix/share/man/de/man1/ferolant.1")
[ -z "$andere" ] || falsch "also installed: $andere"
exit $fehler
