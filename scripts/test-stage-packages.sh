#!/usr/bin/env bash
# The packages of scripts/package.sh, checked the way their users meet them: the .deb with
# lintian, installed with apt-get, started and ended through "Beenden", purged without a trace;
# the MSI installed, played and uninstalled with msiexec under Wine; the zip's contents; and a
# second build in other folders that must give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD

scripts/package.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-release/CMakeCache.txt)
arch=$(dpkg --print-architecture)
deb=dist/ferolant_${version}_$arch.deb
msi=dist/Ferolant-$version-win64.msi
zip=dist/Ferolant-$version-win64.zip

passed=0
failed=0
gut() {
    echo "ok: $*"
    passed=$((passed + 1))
}
schlecht() {
    echo "FAILED: $*"
    failed=$((failed + 1))
}
pruefe() {  # pruefe TEXT COMMAND...: TEXT passes when COMMAND succeeds
    local text=$1
    shift
    if "$@"; then gut "$text"; else schlecht "$text"; fi
}

arbeit=build-release/paketpruefung
rm -rf "$arbeit"
mkdir -p "$arbeit"

# --- the files, as built
pruefe "SHA256SUMS matches the three packages" \
    bash -c 'cd dist && sha256sum --quiet -c SHA256SUMS'

echo "-- lintian $deb"
# lintian leaves a cache file in the temporary folder; it goes with the work folder.
mkdir -p "$arbeit/tmp"
pruefe "lintian finds no error or warning" \
    env TMPDIR="$PWD/$arbeit/tmp" lintian --fail-on error,warning "$deb"
inhalt=$arbeit/deb
dpkg-deb -x "$deb" "$inhalt"
# The tree's check also looks for the menu entry that the metainfo launches.
pruefe "appstreamcli validates the metainfo and finds the entry it launches" \
    appstreamcli validate-tree --no-net "$inhalt"
pruefe "desktop-file-validate accepts the menu entry" \
    desktop-file-validate "$inhalt/usr/share/applications/ferolant.desktop"
pruefe "the German manual page ferolant(1) is packaged" \
    bash -c 'zcat "$1" | grep -q "^\.SH BESCHREIBUNG"' _ "$inhalt/usr/share/man/de/man1/ferolant.1.gz"
pruefe "/usr/bin/ferolant is stripped" \
    bash -c 's=$(readelf -S "$1") && ! grep -q -E "\.(symtab|debug_)" <<<"$s"' _ "$inhalt/usr/bin/ferolant"
pruefe "the .deb depends on the dialog font and the toolkit's German texts" \
    bash -c 'dpkg-deb -f "$1" Depends | grep -q "fonts-liberation" &&
             dpkg-deb -f "$1" Depends | grep -q "qt6-translations-l10n" &&
             dpkg-deb -f "$1" Depends | grep -q "libqt6widgets6"' _ "$deb"

# No build folder is named in what is shipped.
auspacken=$arbeit/zip
mkdir -p "$auspacken"
unzip -q "$zip" -d "$auspacken"
pruefe "no build path inside the packages" \
    bash -c '! grep -r -a -l -F "$1" "$2" "$3" "$4"' _ "$quelle" "$inhalt" "$auspacken" "$msi"

# --- the zip: two files, an executable that runs on any Windows
pruefe "the zip holds exactly Ferolant.exe and LIESMICH.txt" \
    test "$(unzip -Z1 "$zip" | tr '\n' ' ')" = "Ferolant.exe LIESMICH.txt "
system_dlls="kernel32.dll user32.dll gdi32.dll comctl32.dll msvcrt.dll"
importe=$(x86_64-w64-mingw32-objdump -p "$auspacken/Ferolant.exe" 2>/dev/null |
    awk '/DLL Name:/ {print tolower($3)}' || true)
fremd=""
for dll in $importe; do
    case " $system_dlls " in
        *" $dll "*) ;;
        *) fremd="$fremd $dll" ;;
    esac
done
pruefe "Ferolant.exe imports only system DLLs${fremd:+ (also:$fremd)}" \
    test -n "$importe" -a -z "$fremd"
pruefe "Ferolant.exe is stripped" \
    bash -c 's=$(x86_64-w64-mingw32-objdump -h -t "$1") && grep -q "^no symbols" <<<"$s" &&
             ! grep -q "\.debug_" <<<"$s"' _ "$auspacken/Ferolant.exe"

# --- built twice, in other folders: the same bytes
echo "-- second build in build-release-b/ and build-win-release-b/"
rm -rf build-release-b build-win-release-b
FEROLANT_RELEASE_DIR=build-release-b FEROLANT_WIN_RELEASE_DIR=build-win-release-b \
    FEROLANT_DIST=build-release-b/dist scripts/package.sh >"$arbeit/zweiter-bau.log" 2>&1 ||
    schlecht "the second build (log: $arbeit/zweiter-bau.log)"
for datei in "$deb" "$zip" "$msi"; do
    pruefe "$(basename "$datei") is the same when built again" \
        cmp "$datei" "build-release-b/dist/$(basename "$datei")"
done

# --- the .deb on this machine: installed, started, ended through "Beenden", purged
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
if dpkg-query -W -f='${Status}' ferolant 2>/dev/null | grep -q 'ok installed'; then
    schlecht "ferolant is installed on this machine already; remove it to test the package"
else
    echo "-- apt-get install ./$deb"
    trap '"${als_root[@]}" dpkg --purge ferolant >/dev/null 2>&1 || true' EXIT
    if "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        -o DPkg::Lock::Timeout=900 "./$deb" >"$arbeit/apt.log" 2>&1; then
        gut "apt-get installs the .deb"
        dpkg -L ferolant >"$arbeit/dateien"
        pruefe "dpkg lists /usr/bin/ferolant as the package's" grep -qx /usr/bin/ferolant "$arbeit/dateien"
        pruefe "the installed program starts and ends through \"Beenden\" with status 0" \
            env PYTHONPATH=tests /usr/bin/python3 packaging/pruefen/starten.py /usr/bin/ferolant
        "${als_root[@]}" dpkg --purge ferolant >"$arbeit/purge.log" 2>&1
        uebrig=$(while read -r pfad; do
            # Folders shared with other packages stay; everything of ferolant's own must go.
            if [ "$pfad" != /. ] && [ -e "$pfad" ] && ! { [ -d "$pfad" ] && dpkg -S "$pfad" >/dev/null 2>&1; }; then
                echo "$pfad"
            fi
        done <"$arbeit/dateien")
        pruefe "dpkg --purge leaves nothing of the package${uebrig:+ (left: $uebrig)}" test -z "$uebrig"
        pruefe "dpkg knows the package no more" \
            bash -c '! dpkg-query -W -f="\${Status}" ferolant 2>/dev/null | grep -q installed'
    else
        schlecht "apt-get installs the .deb (log: $arbeit/apt.log)"
    fi
    trap - EXIT
fi

# --- the MSI under Wine, in a prefix of its own whose home and temporary folders are in the
# build tree too
echo "-- msiexec under Wine"
wine_ort=$PWD/build-win-release/msi-test
rm -rf "$wine_ort"
mkdir -p "$wine_ort/home" "$wine_ort/tmp"
if WINEPREFIX=$wine_ort/prefix HOME=$wine_ort/home TMPDIR=$wine_ort/tmp \
    XDG_RUNTIME_DIR=$wine_ort/tmp WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" \
    xvfb-run -a -s "-screen 0 1024x768x24" bash packaging/pruefen/msi.sh "$msi" \
    build-win-release/ferolant-replay.exe build-win-release/res/ferolant.ico \
    tools/replay/beispiel.txt tools/replay/beispiel.erwartet >"$wine_ort/msi.log" 2>&1; then
    :
fi
cat "$wine_ort/msi.log"
passed=$((passed + $(grep -c '^ok: ' "$wine_ort/msi.log" || true)))
failed=$((failed + $(grep -c '^FAILED: ' "$wine_ort/msi.log" || true)))
grep -q '^msi.sh: done$' "$wine_ort/msi.log" || schlecht "the MSI checks ran to their end"
rm -rf "$wine_ort/tmp"

echo "Packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
