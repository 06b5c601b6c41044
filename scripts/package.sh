#!/usr/bin/env bash
# Builds the release binaries and writes the packages to dist/:
#   ferolant_VERSION_ARCH.deb     Debian and derivatives
#   Ferolant-VERSION-win64.msi    the Windows installer
#   Ferolant-VERSION-win64.zip    Ferolant.exe and LIESMICH.txt, for use without installing
#   SHA256SUMS                    over the three
# The version is the resource script's. Every time stamp inside is the last commit's (or
# SOURCE_DATE_EPOCH's), and no build folder is named inside, so the same sources give the same
# .deb and zip.
#
# FEROLANT_RELEASE_DIR and FEROLANT_WIN_RELEASE_DIR name the two build folders (build-release and
# build-win-release), FEROLANT_DIST the output folder (dist).
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD
scripts/install-deps.sh run test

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

# --- Linux: Debian's hardening flags; source and build folder mapped to fixed names
echo "== release build (Linux) in $native"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS | sed 's/\(^\| \)-g\( \|$\)/ /')"
mkdir -p "$native"
cxxflags="$cxxflags -ffile-prefix-map=$quelle=. -ffile-prefix-map=$(cd "$native" && pwd)=build"
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DFEROLANT_TESTS=OFF -DFEROLANT_BENCH=OFF -DFEROLANT_FUZZ=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    >/dev/null
cmake --build "$native" -j "$jobs" --target ferolant ferolant_icons
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$native/CMakeCache.txt")
arch=$(dpkg --print-architecture)

echo "== ferolant_${version}_$arch.deb"
paket=$native/deb
wurzel=$paket/root
rm -rf "$paket"
mkdir -p "$wurzel/DEBIAN" "$paket/debian"
DESTDIR=$PWD/$wurzel cmake --install "$native" >/dev/null
# As Debian's own packages are stripped: no symbols, no compiler notes.
strip --remove-section=.comment --remove-section=.note "$wurzel/usr/bin/ferolant"
doc=$wurzel/usr/share/doc/ferolant
mkdir -p "$doc" "$wurzel/usr/share/lintian/overrides"
cp packaging/debian/copyright "$doc/copyright"
# A package without a Debian revision is a native one, whose changelog is changelog.gz.
sed -e "s/@VERSION@/$version/g" -e "s/@DATE@/$(datum -R)/" packaging/debian/changelog \
    | gzip -9n >"$doc/changelog.gz"
cp packaging/debian/lintian-overrides "$wurzel/usr/share/lintian/overrides/ferolant"
gzip -9n "$wurzel/usr/share/man/de/man1/ferolant.1"

# dpkg-shlibdeps wants to run inside a source package; a minimal one will do.
printf 'Source: ferolant\n\nPackage: ferolant\nArchitecture: any\n' >"$paket/debian/control"
shlibs=$(cd "$paket" && dpkg-shlibdeps -O -e root/usr/bin/ferolant | sed -n 's/^shlibs:Depends=//p')
# The dialog font and the toolkit's German texts are loaded at run time, not linked.
depends="$shlibs, fonts-liberation, qt6-translations-l10n"
groesse=$(du -s -k --apparent-size --exclude=DEBIAN "$wurzel" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@INSTALLED_SIZE@/$groesse/" \
    -e "s/@DEPENDS@/$depends/" packaging/debian/control >"$wurzel/DEBIAN/control"
(cd "$wurzel" && find usr -type f | sort | xargs md5sum) >"$wurzel/DEBIAN/md5sums"
chmod 0644 "$wurzel/DEBIAN/control" "$wurzel/DEBIAN/md5sums"
zeitstempel "$wurzel"
deb=$dist/ferolant_${version}_$arch.deb
dpkg-deb --root-owner-group -Zxz --build "$wurzel" "$deb" >/dev/null

# --- Windows: the cross build, linked stripped and without a link time in the header
echo "== release build (Windows) in $windows"
mkdir -p "$windows"
cmake -S . -B "$windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DFEROLANT_TESTS=OFF -DFEROLANT_BENCH=OFF -DFEROLANT_FUZZ=OFF \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$quelle=. -ffile-prefix-map=$(cd "$windows" && pwd)=build" \
    -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-s -Wl,--no-insert-timestamp" >/dev/null
# The replay tool is not packaged; the package tests drive the installed program with it.
cmake --build "$windows" -j "$jobs" --target ferolant ferolant-replay

echo "== Ferolant-$version-win64.zip"
stapel=$windows/zip
rm -rf "$stapel"
mkdir -p "$stapel"
cp "$windows/Ferolant.exe" "$stapel/"
# Notepad and Explorer expect CR LF; the byte order mark tells older Notepads it is UTF-8.
{
    printf '\357\273\277'
    sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' packaging/windows/LIESMICH.txt
} >"$stapel/LIESMICH.txt"
zeitstempel "$stapel"
zip=$dist/Ferolant-$version-win64.zip
rm -f "$zip"
(cd "$stapel" && zip -X -D -9 -q "$zip" Ferolant.exe LIESMICH.txt)

echo "== Ferolant-$version-win64.msi"
# The product code belongs to the version and the package code to these sources; both are
# derived from the installer's upgrade code, not drawn at random, so that a rebuild gives the
# same codes.
wxs=packaging/windows/Ferolant.wxs
upgradecode=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' "$wxs")
read -r produktcode paketcode < <(python3 packaging/windows/codes.py "$upgradecode" "$version" \
    "$SOURCE_DATE_EPOCH")
msi=$dist/Ferolant-$version-win64.msi
rm -f "$msi"
# wixl stamps the summary with the clock and a random package code: the clock is set to the
# sources' time, and the summary (package code, German as its language) is written anew.
faketime -f "@$(datum '+%Y-%m-%d %H:%M:%S')" \
    wixl -a x64 -o "$msi" -D Version="$version" -D ProductCode="$produktcode" \
    -D Exe="$stapel/Ferolant.exe" -D Icon="$windows/res/ferolant.ico" "$wxs"
msibuild "$msi" -s "Ferolant Zinsrechner" Brellmoor "x64;1031" "{$paketcode}"

(cd "$dist" && sha256sum "$(basename "$deb")" "$(basename "$msi")" "$(basename "$zip")" >SHA256SUMS)
echo "Packages in $dist:"
(cd "$dist" && ls -l "$(basename "$deb")" "$(basename "$msi")" "$(basename "$zip")" SHA256SUMS)
