#!/usr/bin/env bash
# Builds the release packages and writes them to dist/:
#   deb   ferolant_VERSION_ARCH.deb     Debian and derivatives, built by dpkg-buildpackage
#   msi   Ferolant-VERSION-win64.msi    the Windows installer
#   zip   Ferolant-VERSION-win64.zip    Ferolant.exe, for use without installing
# and SHA256SUMS over the packages of this version in dist/. Without arguments all three.
# Each installs only the Debian packages it needs.
#
# The version is the resource script's. Every time stamp inside is the last commit's (or
# SOURCE_DATE_EPOCH's), and no build or source folder is named inside, so the same sources give
# the same bytes wherever they are checked out.
#
# FEROLANT_RELEASE_DIR and FEROLANT_WIN_RELEASE_DIR name the two build folders (build-release and
# build-win-release), FEROLANT_DIST the output folder (dist). DEB_BUILD_OPTIONS is handed to
# dpkg-buildpackage (nocheck: without the tests).
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=()
for art in "$@"; do
    case $art in
        deb | msi | zip) pakete+=("$art") ;;
        *)
            echo "usage: scripts/package.sh [deb|msi|zip]..." >&2
            exit 2
            ;;
    esac
done
[ ${#pakete[@]} -gt 0 ] || pakete=(deb msi zip)
gewuenscht() { [[ " ${pakete[*]} " == *" $1 "* ]]; }

listen=()
gewuenscht deb && listen+=(deb)
{ gewuenscht zip || gewuenscht msi; } && listen+=(windows)
gewuenscht msi && listen+=(msi)
scripts/install-deps.sh "${listen[@]}"

native=${FEROLANT_RELEASE_DIR:-build-release}
windows=${FEROLANT_WIN_RELEASE_DIR:-build-win-release}
dist=${FEROLANT_DIST:-dist}
jobs=${FEROLANT_JOBS:-$(nproc)}

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if ! SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null); then
        echo "package.sh: not a git checkout; set SOURCE_DATE_EPOCH to the sources' time" >&2
        exit 1
    fi
fi
export SOURCE_DATE_EPOCH
# zip stores local times, and file lists are sorted byte-wise.
export TZ=UTC LC_ALL=C.UTF-8
umask 022
datum() { date -u -d "@$SOURCE_DATE_EPOCH" "$@"; }
zeitstempel() { find "$@" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +; }

mkdir -p "$dist"
dist=$(cd "$dist" && pwd)
gebaut=()

# The version as the build reads it from the resource script.
cmake_version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"; }

if gewuenscht deb; then
    # --- Linux: dpkg-buildpackage on a copy of the sources (the files git knows, as they are
    # now), so that its output stays in the build folder. It builds without network.
    echo "== dpkg-buildpackage in $native/deb"
    paket=$native/deb
    rm -rf "$paket"
    mkdir -p "$paket/ferolant"
    scripts/quellen-kopieren.sh "$paket/ferolant"
    ohne_netz=()
    if unshare -n true 2>/dev/null; then
        ohne_netz=(unshare -n)
    elif unshare -r -n true 2>/dev/null; then
        ohne_netz=(unshare -r -n)
    else
        echo "package.sh: cannot leave the network (unshare); building with it" >&2
    fi
    (cd "$paket/ferolant" &&
        DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs" \
            "${ohne_netz[@]}" dpkg-buildpackage -us -uc -b) >"$paket/bau.log" 2>&1 || {
        tail -n 40 "$paket/bau.log" >&2
        echo "package.sh: dpkg-buildpackage failed (log: $paket/bau.log)" >&2
        exit 1
    }
    version=$(cd "$paket/ferolant" && dpkg-parsechangelog -S Version)
    gelesen=$(cmake_version "$(echo "$paket"/ferolant/obj-*)")
    if [ "$version" != "$gelesen" ]; then
        echo "package.sh: debian/changelog names $version, the resource script $gelesen" >&2
        exit 1
    fi
    deb=ferolant_${version}_$(dpkg --print-architecture).deb
    cp "$paket/$deb" "$dist/$deb"
    gebaut+=("$deb")
fi

if gewuenscht zip || gewuenscht msi; then
    # --- Windows: the cross build, linked stripped and without a link time in the header; the
    # link map (Ferolant.exe.map) shows the package tests what was linked of other authors.
    echo "== release build (Windows) in $windows"
    mkdir -p "$windows"
    cmake -S . -B "$windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DFEROLANT_TESTS=OFF -DFEROLANT_BENCH=OFF -DFEROLANT_FUZZ=OFF \
        -DFEROLANT_REPRODUCIBLE=ON \
        -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-s -Wl,--no-insert-timestamp -Wl,-Map=." >/dev/null
    # The replay tool is not packaged; the package tests drive the installed program with it.
    cmake --build "$windows" -j "$jobs" --target ferolant ferolant-replay
    version=$(cmake_version "$windows")

    # What goes beside Ferolant.exe, in the zip and in the MSI. Notepad and Explorer expect
    # CR LF; the byte order mark tells older Notepads it is UTF-8.
    stapel=$windows/zip
    rm -rf "$stapel"
    mkdir -p "$stapel"
    install -m 0755 "$windows/Ferolant.exe" "$stapel/"
    textdatei() {  # textdatei SOURCE TARGET
        {
            printf '\357\273\277'
            sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$1"
        } >"$2"
        chmod 0644 "$2"
    }
    textdatei packaging/windows/LIESMICH.txt "$stapel/LIESMICH.txt"
    textdatei LICENSE "$stapel/LICENSE.txt"
    textdatei THIRD-PARTY-NOTICES.txt "$stapel/THIRD-PARTY-NOTICES.txt"
    zeitstempel "$stapel"
fi

if gewuenscht zip; then
    echo "== Ferolant-$version-win64.zip"
    zip=Ferolant-$version-win64.zip
    rm -f "$dist/$zip"
    (cd "$stapel" && zip -X -D -9 -q "$dist/$zip" Ferolant.exe LIESMICH.txt LICENSE.txt \
        THIRD-PARTY-NOTICES.txt)
    gebaut+=("$zip")
fi

if gewuenscht msi; then
    echo "== Ferolant-$version-win64.msi"
    # Windows Installer compares only the first three fields of a version, the third up to
    # 65535: the installer's version is major.minor.(build*256+revision), so that every newer
    # program version is a newer installer version (README, "Building the packages").
    IFS=. read -r haupt neben bau revision <<<"$version"
    if [ "$haupt" -gt 255 ] || [ "$neben" -gt 255 ] || [ "$bau" -gt 255 ] || [ "$revision" -gt 255 ]; then
        echo "package.sh: version $version: the MSI takes fields of at most 255" >&2
        exit 1
    fi
    produktversion=$haupt.$neben.$((bau * 256 + revision))
    # The product code belongs to the version and the package code to these sources; both are
    # derived from the installer's upgrade code, not drawn at random, so that a rebuild gives
    # the same codes.
    wxs=packaging/windows/Ferolant.wxs
    upgradecode=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' "$wxs")
    read -r produktcode paketcode < <(python3 packaging/windows/codes.py "$upgradecode" \
        "$version" "$SOURCE_DATE_EPOCH")
    msi=Ferolant-$version-win64.msi
    rm -f "$dist/$msi"
    # The size of the installed files for the entry under installed programs, in KB.
    groesse=$(cd "$stapel" && cat Ferolant.exe LICENSE.txt THIRD-PARTY-NOTICES.txt | wc -c)
    groesse=$(((groesse + 1023) / 1024))
    # wixl stamps the summary with the clock and a random package code: the clock is set to the
    # sources' time, and the summary (package code, German as its language) is written anew.
    faketime -f "@$(datum '+%Y-%m-%d %H:%M:%S')" \
        wixl -a x64 -o "$dist/$msi" -D Version="$produktversion" -D ProductCode="$produktcode" \
        -D Stapel="$stapel" -D Groesse="$groesse" -D Icon="$windows/res/ferolant.ico" "$wxs"
    # wixl makes every custom action a deferred one (type 51 + 2048); the folder of the entry under
    # installed programs must be set at once, before the product is registered.
    tabellen=$windows/msi-tabellen
    rm -rf "$tabellen"
    mkdir -p "$tabellen"
    msiinfo export "$dist/$msi" CustomAction |
        sed 's/^\(Installationsort\t\)2099\t/\151\t/' >"$tabellen/CustomAction.idt"
    msibuild "$dist/$msi" -i "$tabellen/CustomAction.idt"
    msibuild "$dist/$msi" -s "Ferolant Zinsrechner" Brellmoor "x64;1031" "{$paketcode}"
    gebaut+=("$msi")
fi

# The checksums of every package of this version in dist/.
(cd "$dist" && sha256sum $(ls ferolant_"$version"_*.deb Ferolant-"$version"-win64.msi \
    Ferolant-"$version"-win64.zip 2>/dev/null) >SHA256SUMS)
echo "Packages in $dist:"
(cd "$dist" && ls -l "${gebaut[@]}" SHA256SUMS)
