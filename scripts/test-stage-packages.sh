#!/usr/bin/env bash
# The packages of scripts/package.sh, checked the way their users meet them: the .deb with
# lintian, installed with apt-get, started and ended through "Beenden", purged without a trace;
# the MSI installed, played, upgraded and uninstalled with msiexec under Wine; the zip's
# contents; the licences in each; and a second build from a clone made under umask 077 in a
# folder with a blank and a non-ASCII letter, which must give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD

scripts/package.sh
version=$(dpkg-parsechangelog -S Version)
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
    bash -c 'cd dist && sha256sum --quiet -c SHA256SUMS && [ "$(wc -l <SHA256SUMS)" -eq 3 ]'
# The README gives each package's size; it must stay within a tenth of the real one.
for datei in "$deb" "$msi" "$zip"; do
    name=$(basename "$datei")
    angabe=$(grep -o "\`$name\` (about [0-9]* KB)" README.md | grep -o '[0-9]* KB' | cut -d' ' -f1 || true)
    echt=$(($(stat -c %s "$datei") / 1024))
    pruefe "README gives $name as about ${angabe:-?} KB; it is $echt KB" \
        test -n "$angabe" -a "$((echt * 10))" -ge "$((angabe * 9))" -a "$((echt * 10))" -le "$((angabe * 11))"
done

echo "-- lintian --pedantic $deb"
# lintian leaves a cache file in the temporary folder; it goes with the work folder.
mkdir -p "$arbeit/tmp"
pruefe "lintian --pedantic finds nothing" \
    env TMPDIR="$PWD/$arbeit/tmp" lintian --pedantic -I -E --fail-on error,warning,info,pedantic "$deb"
inhalt=$arbeit/deb
dpkg-deb -x "$deb" "$inhalt"
# The tree's check also looks for the menu entry that the metainfo launches.
pruefe "appstreamcli validates the metainfo (pedantic) and finds the entry it launches" \
    appstreamcli validate-tree --pedantic --no-net "$inhalt"
pruefe "the metainfo's release is $version" \
    grep -q "<release version=\"$version\"" "$inhalt/usr/share/metainfo/de.brellmoor.ferolant.metainfo.xml"
pruefe "desktop-file-validate accepts the menu entry" \
    desktop-file-validate "$inhalt/usr/share/applications/ferolant.desktop"
pruefe "the English and the German manual page ferolant(1) are packaged" \
    bash -c 'zcat "$1/man1/ferolant.1.gz" | grep -q "^\.SH DESCRIPTION" &&
             zcat "$1/de/man1/ferolant.1.gz" | grep -q "^\.SH BESCHREIBUNG"' _ "$inhalt/usr/share/man"
pruefe "/usr/bin/ferolant is stripped" \
    bash -c 's=$(readelf -S "$1") && ! grep -q -E "\.(symtab|debug_)" <<<"$s"' _ "$inhalt/usr/bin/ferolant"
pruefe "the .deb depends on Qt and the dialog font and recommends the toolkit's German texts" \
    bash -c 'd=$(dpkg-deb -f "$1" Depends) && r=$(dpkg-deb -f "$1" Recommends) &&
             grep -q "fonts-liberation" <<<"$d" && grep -q "libqt6widgets6" <<<"$d" &&
             ! grep -q "qt6-translations-l10n" <<<"$d" && grep -q "qt6-translations-l10n" <<<"$r"' _ "$deb"
pruefe "the copyright file grants the MIT licence (DEP-5)" \
    bash -c 'grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$1" &&
             grep -q "^License: MIT$" "$1"' _ "$inhalt/usr/share/doc/ferolant/copyright"
pruefe "the .deb ships the other authors' notices" \
    bash -c 'zcmp -s "$1" THIRD-PARTY-NOTICES.txt' _ "$inhalt/usr/share/doc/ferolant/THIRD-PARTY-NOTICES.txt.gz"

# No build folder is named in what is shipped.
auspacken=$arbeit/zip
mkdir -p "$auspacken"
unzip -q "$zip" -d "$auspacken"
pruefe "no build path inside the packages" \
    bash -c '! grep -r -a -l -F "$1" "$2" "$3" "$4"' _ "$quelle" "$inhalt" "$auspacken" "$msi"

# --- the zip: the program with its licences, an executable that runs on any Windows
pruefe "the zip holds Ferolant.exe, LIESMICH.txt, LICENSE.txt and THIRD-PARTY-NOTICES.txt" \
    test "$(unzip -Z1 "$zip" | tr '\n' ' ')" = "Ferolant.exe LIESMICH.txt LICENSE.txt THIRD-PARTY-NOTICES.txt "
pruefe "the zip's files are readable by everyone, the program executable" \
    test "$(unzip -Z "$zip" | awk '/^-/ {print $1}' | tr '\n' ' ')" = "-rwxr-xr-x -rw-r--r-- -rw-r--r-- -rw-r--r-- "
pruefe "the zip's licence and notices are the sources' (CR LF)" \
    bash -c 'for n in LICENSE THIRD-PARTY-NOTICES; do
                 tail -c +4 "$1/$n"* | tr -d "\r" | cmp -s - $n* || exit 1
             done' _ "$auspacken"
pruefe "the MSI installs the licence and the notices beside Ferolant.exe" \
    bash -c 'f=$(msiinfo export "$1" File | tr -d "\r" | cut -f3) &&
             grep -qx LICENSE.txt <<<"$f" && grep -qx THIRD-PARTY-NOTICES.txt <<<"$f"' _ "$msi"
pruefe "Ferolant.exe imports only system DLLs" \
    cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DPROGRAMM="$auspacken/Ferolant.exe" \
    -P tests/win32/Importe.cmake
pruefe "Ferolant.exe is stripped" \
    bash -c 's=$(x86_64-w64-mingw32-objdump -h -t "$1") && grep -q "^no symbols" <<<"$s" &&
             ! grep -q "\.debug_" <<<"$s"' _ "$auspacken/Ferolant.exe"
# What the linker took from outside the build, by its link map: each library of other authors
# must have its part in the notices. Import libraries of Windows DLLs bring only stubs, whose
# code is the MinGW-w64 runtime's.
teile=$(sed -n '/^Archive member included/,/^Discarded input sections/p;/^LOAD /p' \
    build-win-release/Ferolant.exe.map | grep -o '^\(LOAD \)\?/usr/[^ (]*' | sed 's/^LOAD //' |
    xargs -r -n1 basename | sort -u)
ungenannt=""
for teil in $teile; do
    case $teil in
        libpthread.a) abschnitt="winpthreads (MinGW-w64)" ;;
        crt2.o | libmingw32.a | libmingwex.a | libmoldname.a | libmsvcrt.a) abschnitt="The MinGW-w64 runtime" ;;
        libstdc++.a | libgcc.a | libgcc_eh.a | crtbegin.o | crtend.o) abschnitt="The GCC runtime libraries" ;;
        lib*32.a | libcomctl32.a | libole*.a | libuuid.a | libwinspool.a | libshell32.a | libadvapi32.a | libcomdlg32.a | liboleacc.a)
            abschnitt="The MinGW-w64 runtime" ;;
        *) abschnitt="" ;;
    esac
    if [ -z "$abschnitt" ] || ! grep -q "^[0-9]\. $abschnitt" THIRD-PARTY-NOTICES.txt; then
        ungenannt="$ungenannt $teil"
    fi
done
pruefe "THIRD-PARTY-NOTICES.txt names all that Ferolant.exe links of others ($(wc -w <<<"$teile") parts)${ungenannt:+; not:$ungenannt}" \
    test -n "$teile" -a -z "$ungenannt"

# --- built again from a clone made under umask 077, in a folder whose name has a blank and a
# non-ASCII letter: the same bytes
klon="$PWD/build-release/Klon mit Blank und ä/ferolant"
echo "-- second build in $klon"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "note: the checkout has changes that are not committed; the clone has only the last commit"
fi
rm -rf "$PWD/build-release/Klon mit Blank und ä"
if (umask 077 && git clone -q --no-hardlinks "$quelle" "$klon" &&
    git -C "$klon" checkout -q --detach "$(git rev-parse HEAD)" &&
    cd "$klon" && DEB_BUILD_OPTIONS=nocheck scripts/package.sh) >"$arbeit/zweiter-bau.log" 2>&1; then
    pruefe "the clone's files are private (umask 077)" \
        test "$(stat -c %a "$klon/debian/copyright")" = 600
    for datei in "$deb" "$zip" "$msi"; do
        pruefe "$(basename "$datei") is the same when built from the clone" \
            cmp "$datei" "$klon/dist/$(basename "$datei")"
    done
else
    schlecht "the build from the clone (log: $arbeit/zweiter-bau.log)"
fi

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
        # man finds a page in every locale: the German one in German, the English one elsewhere.
        for sprache in C.UTF-8:/usr/share/man/man1 en_GB.UTF-8:/usr/share/man/man1 \
            fr_FR.UTF-8:/usr/share/man/man1 de_DE.UTF-8:/usr/share/man/de/man1; do
            seite=$(env -u LANGUAGE -u MANPATH LC_ALL=${sprache%%:*} man -w ferolant 2>/dev/null || true)
            pruefe "man ferolant in ${sprache%%:*} finds ${seite:-nothing}" \
                test "$seite" = "${sprache#*:}/ferolant.1.gz"
        done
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

# --- the MSI under Wine, each run in a prefix of its own whose home and temporary folders are
# in the build tree too
wine_lauf() {  # wine_lauf FOLDER SCRIPT ARGS...: the script's checks counted here
    local ort=$1
    shift
    rm -rf "$ort"
    mkdir -p "$ort/home" "$ort/tmp"
    WINEPREFIX=$ort/prefix HOME=$ort/home TMPDIR=$ort/tmp XDG_RUNTIME_DIR=$ort/tmp WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" \
        PYTHONPATH=tests /usr/bin/python3 -m sitzung.mit_x bash "$@" >"$ort/pruefung.log" 2>&1 || true
    cat "$ort/pruefung.log"
    passed=$((passed + $(grep -c '^ok: ' "$ort/pruefung.log" || true)))
    failed=$((failed + $(grep -c '^FAILED: ' "$ort/pruefung.log" || true)))
    grep -q "^$(basename "$1"): done$" "$ort/pruefung.log" || schlecht "$(basename "$1") ran to its end"
    rm -rf "$ort/tmp"
}
echo "-- msiexec under Wine"
wine_lauf "$PWD/build-win-release/msi-test" packaging/pruefen/msi.sh "$msi" \
    build-win-release/ferolant-replay.exe build-win-release/res/ferolant.ico \
    tools/replay/beispiel.txt tools/replay/beispiel.erwartet

# Two later versions, built one after the other in one copy of these sources with the version
# block changed (the second build only compiles the resources anew): each installer replaces the
# one before, and the one before the last is refused over the last.
echo "-- upgrades 1.0.0.1 -> 1.0.0.2 -> 1.0.1.0 under Wine"
versionen=$PWD/build-win-release/versionen
rm -rf "$versionen"
scripts/quellen-kopieren.sh "$versionen/quelle"
reihe=("$msi:$PWD/build-win-release/zip/Ferolant.exe")
alt=$version
for neu in 1.0.0.2 1.0.1.0; do
    sed -i -e "s/^\( *\(FILE\|PRODUCT\)VERSION \)${alt//./,}/\1${neu//./,}/" \
        -e "s/\(VALUE \"\(File\|Product\)Version\", \"\)$alt\"/\1$neu\"/" \
        "$versionen/quelle/res/Ferolant.rc"
    if (cd "$versionen/quelle" && SOURCE_DATE_EPOCH=$(git -C "$quelle" log -1 --format=%ct) \
        FEROLANT_DIST=../$neu scripts/package.sh msi) >"$versionen/bau-$neu.log" 2>&1; then
        cp "$versionen/quelle/build-win-release/zip/Ferolant.exe" "$versionen/$neu/"
        reihe+=("$versionen/$neu/Ferolant-$neu-win64.msi:$versionen/$neu/Ferolant.exe")
    else
        schlecht "the MSI of version $neu (log: $versionen/bau-$neu.log)"
    fi
    alt=$neu
done
wine_lauf "$PWD/build-win-release/upgrade-test" packaging/pruefen/aktualisieren.sh "${reihe[@]}"

echo "Packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
